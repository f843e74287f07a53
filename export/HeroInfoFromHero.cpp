/*
 * Gathers a hero record, its captions and two texts into one value by copying, so the export holds
 * its own data and recalculates nothing.
 */
#include "export/HeroInfoFromHero.h"

#include "display/DetailCaptions.h"
#include "model/CommonHero.h"

namespace heroinfo {

HeroInfoInput heroInfoInput(const CHero& hero, const display::DetailCaptions& detailCaptions,
                            const std::string& pop1no2Caption, const std::string& dateTimeText) {
    HeroInfoInput in;
    in.hero = hero;

    in.detail = detailCaptions;

    in.pop1no2Caption = pop1no2Caption;
    in.dateTimeText = dateTimeText;
    return in;
}

}  // namespace heroinfo
