#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "display/NumberText.h"
#include "model/TotalArmour.h"

class CHero;
class CItem;

namespace display {

enum class LabelColour { Red, Black };

// Everything HeroShowData writes, in the order it is written. Tooltip lines are
// separated by one carriage return. The tooltips of the three attribute labels and
// of the attack and armour icons are switched on whenever they are written; the
// switch of imgHeroAttr2's tooltip is never touched. An empty optional leaves the
// control as it was.
struct LivePanel {
    std::string gboxItemCaption;  // "物品栏(2450)"
    std::string stxtHPXCaption;
    std::string stxtMPXCaption;
    std::string stxtLvlCaption;
    std::string stxtAtakCaption;  // "46-52+12"
    std::string stxtArmrCaption;  // "1+ 5.8"
    std::string stxtAgilXCaption;
    std::string stxtInteXCaption;
    std::string stxtStreXCaption;
    std::string staticText26Hint;  // strength label: hit point regeneration
    std::string staticText28Hint;  // intelligence label: mana regeneration
    std::string staticText30Hint;  // agility label: attack interval
    std::string imgGongjiliHint;   // attack icon, seven lines
    // The figures of the three hints above, without their words.
    std::string hpRegenText;         // "1.25"
    std::string mpRegenText;         // "0.96"
    std::string attackIntervalText;  // "1.48"
    // Armour icon, three lines; left as it was only when the damage reduction has
    // no value, which happens only for a total armour that is not a finite number.
    std::optional<std::string> imgHujiaHint;
    // Primary attribute: set only for attribute codes 1 to 3.
    std::optional<std::string> imgHeroAttr2Hint;
    std::optional<LabelColour> staticText26Colour;  // strength
    std::optional<LabelColour> staticText30Colour;  // agility
    std::optional<LabelColour> staticText28Colour;  // intelligence
    // The total armour the armour tooltip is computed from; HeroShowData keeps it
    // in the hero record (dblHeroArmrS).
    double totalArmour = 0.0;
};

// The live texts of a hero whose statistics are computed, and its total armour.
// `atakRnge2Caption` is the attack range text the detail tab shows, which the
// attack tooltip quotes.
LivePanel computeLivePanel(const CHero& hero, const CItem& item, std::string_view atakRnge2Caption,
                           std::string_view separator = display::userDecimalSeparator());

// Base armour of the tooltip: agility x 0.14 + fixed armour - 1, unrounded.
extended::Real baseArmour(const CHero& hero);

// Damage reduction in percent: round(S x 6 / (0.06 x S + 1)), ties to even, for
// every S; none when the quotient is not finite or outside the 64-bit range. For a
// finite double S the divisor never comes closer to 0 than about 7e-17, so only an
// infinite or not-a-number S has no result.
std::optional<std::int64_t> damageReduction(double totalArmour);

// The primary attribute tooltip for codes 1 to 3 (twelve lines); none otherwise.
std::optional<std::string> primaryAttributeText(int attributeCode);

}  // namespace display
