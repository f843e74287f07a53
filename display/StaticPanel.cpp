/*
 * Composes the texts that depend only on the chosen hero: captions, detail tab, skill tabs and
 * skill memos. computeStaticPanel reads the hero record and fills one StaticPanel, choosing
 * between stored and English data texts through dataText and translating the fixed texts. Skill
 * texts pass through skillMemo, which splits each field into display lines with memoLines. The
 * result is a snapshot: after a change of language or hero it has to be computed again.
 */
#include "display/StaticPanel.h"

#include "display/Language.h"
#include "model/CommonHero.h"

namespace display {

namespace {

using display::decimalText;
using display::fixedText;
using display::generalRealText;

std::string meleeText() {
    return translate("StaticPanel", kMeleeText);
}

// Appends a field as one memo line, or as several when it holds line breaks.
void appendLines(std::vector<std::string>& memo, std::string_view field) {
    // An empty field still adds one empty line, because memoLines returns at least one.
    for (std::string& line : memoLines(field)) {
        memo.push_back(std::move(line));
    }
}

// A skill's memos: the name in full-width brackets, introduction and note on the
// left; one line per level text on the right.
SkillMemoLines skillMemo(const std::string& name, const std::string& introduce,
                         const std::string& note, std::initializer_list<std::string_view> levels) {
    SkillMemoLines memo;
    appendLines(memo.left, "【" + name + "】");
    appendLines(memo.left, introduce);
    appendLines(memo.left, note);
    // The levels are views into the caller's strings; appendLines copies them, so the memo does
    // not depend on them afterwards.
    for (const std::string_view level : levels) {
        appendLines(memo.right, level);
    }
    return memo;
}

}  // namespace

std::string classicDetailText(const std::string& shown) {
    // Turns the translated melee word back into the fixed kMeleeText, and leaves a number or other
    // text as it is. The comparison uses the current language, so `shown` must have been composed
    // in that same language.
    return shown == meleeText() ? std::string(kMeleeText) : shown;
}

std::vector<std::string> memoLines(std::string_view field) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    for (std::size_t i = 0; i < field.size(); ++i) {
        // Carriage return, line feed and the pair of both each end one line. The pair is skipped
        // as a whole, or it would add an empty line: "a\r\nb" gives "a" and "b".
        if (field[i] == '\r' || field[i] == '\n') {
            lines.emplace_back(field.substr(start, i - start));
            if (field[i] == '\r' && i + 1 < field.size() && field[i + 1] == '\n') {
                ++i;
            }
            start = i + 1;
        }
    }
    // The rest after the last break is a line even when empty: "a\n" gives "a" and "", and an
    // empty field gives one empty line.
    lines.emplace_back(field.substr(start));
    return lines;
}

StaticPanel computeStaticPanel(const CHero& hero, std::string_view separator) {
    StaticPanel p;
    p.stxtHpMpCaption = decimalText(hero.intHeroHP0) + "/" + decimalText(hero.intHeroMP0);
    // The title and name in the interface's language; their hints give the other one.
    const std::string& title = dataText(hero.strHeroTitlCN, hero.strHeroTitlEN);
    // A reference to one of the hero's two strings, not a copy; the hints below need its address.
    const std::string& name = dataText(hero.strHeroNameCN, hero.strHeroNameEN);
    p.tabSheet1Caption = title;
    p.stxtTitle1Caption = title;
    p.stxtTitle3Caption = title;
    p.stxtName2Caption = name;
    // The address tells which form dataText chose, so the hint takes the other one. In the English
    // interface a hero without an English title shows the stored title, and its hint is then
    // empty.
    p.stxtTitle1Hint = &title == &hero.strHeroTitlCN ? hero.strHeroTitlEN : hero.strHeroTitlCN;
    p.stxtName2Hint = &name == &hero.strHeroNameCN ? hero.strHeroNameEN : hero.strHeroNameCN;
    p.imgHeroFaceHint = hero.strHeroStory;
    p.stxtStre1Caption = decimalText(hero.intHeroStre0);
    p.stxtAgil1Caption = decimalText(hero.intHeroAgil0);
    p.stxtInte1Caption = decimalText(hero.intHeroInte0);
    p.stxtAtak1Caption = decimalText(hero.intHeroAtak0) + "-" + decimalText(hero.intHeroAtak1);
    // A range of 0 stands for melee and is shown as a word instead of a number.
    p.stxtAtakRnge1Caption =
        hero.intHeroAtakRnge == 0 ? meleeText() : decimalText(hero.intHeroAtakRnge);
    // One decimal at all times, so 2 reads "2.0". Any such text has at least three characters, so
    // the width of 2 adds no spaces.
    p.stxtArmr00Caption = fixedText("%2.1f", hero.sngHeroArmr0, separator);
    p.detail.stxtAtak2 = decimalText(hero.intHeroAtak0) + " - " + decimalText(hero.intHeroAtak1);
    // Base value and growth per level are joined as text, not summed. The growth drops trailing
    // zeros: base 22 with 2.0 reads "22 + 2", with 1.5 "22 + 1.5".
    p.detail.stxtStre2 =
        decimalText(hero.intHeroStre0) + " + " + generalRealText(hero.dblHeroStreG, separator);
    p.detail.stxtAgil2 =
        decimalText(hero.intHeroAgil0) + " + " + generalRealText(hero.dblHeroAgilG, separator);
    p.detail.stxtInte2 =
        decimalText(hero.intHeroInte0) + " + " + generalRealText(hero.dblHeroInteG, separator);
    p.detail.stxtArmr01 = fixedText("%2.1f", hero.sngHeroArmr0, separator);
    p.detail.stxtMoveSped = decimalText(hero.intHeroMoveSped);
    p.detail.stxtAtakRnge2 = decimalText(hero.intHeroAtakRnge);
    // A missile speed of 0 likewise reads as melee.
    p.detail.stxtMislSped =
        hero.intHeroMislSped == 0 ? meleeText() : decimalText(hero.intHeroMislSped);
    p.detail.stxtAtakAnim = hero.strHeroAtakAnim;
    p.detail.stxtCastAnim = hero.strHeroCastAnim;
    // Two decimals, so 1.7 reads "1.70".
    p.detail.stxtAtakTime0 = fixedText("%3.2f", hero.sngHeroAtakTime, separator);
    p.detail.stxtsigh = hero.strHeroSigh;
    // The English texts where the interface speaks English and the data has them.
    const auto text = [&](int skill, const std::string& stored,
                          std::string model::SkillTextEN::*english) -> const std::string& {
        // Skills are counted from 1 as in the field names, the array from 0. Each text is chosen
        // on its own, so a skill with an English name but no English note shows the stored note.
        return dataText(stored, hero.heroSkillsEN[static_cast<std::size_t>(skill - 1)].*english);
    };
    // Level n of a skill is entry n - 1: skill 4, level 3 reads heroSkillsEN[3].levels[2]. The
    // numbers are not checked, so callers must stay within skills 1 to 4 and the levels that
    // exist. The reference points into the hero or its English texts and stays valid while the
    // hero lives unchanged.
    const auto level = [&](int skill, int n, const std::string& stored) -> const std::string& {
        return dataText(stored, hero.heroSkillsEN[static_cast<std::size_t>(skill - 1)]
                                    .levels[static_cast<std::size_t>(n - 1)]);
    };
    using model::SkillTextEN;
    // Skill order here must match skillMemos below, so that tab and memo of one position belong
    // together.
    p.skillTabCaptions = {text(1, hero.strHeroSkill1Name, &SkillTextEN::name),
                          text(2, hero.strHeroSkill2Name, &SkillTextEN::name),
                          text(3, hero.strHeroSkill3Name, &SkillTextEN::name),
                          text(4, hero.strHeroSkill4Name, &SkillTextEN::name)};
    // In each entry the skill number passed to text and level must agree with the number in the
    // field name; a mismatch would pair a stored text with another skill's English one and show
    // only in the English interface.
    p.skillMemos = {
        skillMemo(text(1, hero.strHeroSkill1Name, &SkillTextEN::name),
                  text(1, hero.strHeroSkill1Introduce, &SkillTextEN::introduce),
                  text(1, hero.strHeroSkill1Note, &SkillTextEN::note),
                  {level(1, 1, hero.strHeroSkill1Lv1), level(1, 2, hero.strHeroSkill1Lv2),
                   level(1, 3, hero.strHeroSkill1Lv3), level(1, 4, hero.strHeroSkill1Lv4)}),
        skillMemo(text(2, hero.strHeroSkill2Name, &SkillTextEN::name),
                  text(2, hero.strHeroSkill2Introduce, &SkillTextEN::introduce),
                  text(2, hero.strHeroSkill2Note, &SkillTextEN::note),
                  {level(2, 1, hero.strHeroSkill2Lv1), level(2, 2, hero.strHeroSkill2Lv2),
                   level(2, 3, hero.strHeroSkill2Lv3), level(2, 4, hero.strHeroSkill2Lv4)}),
        skillMemo(text(3, hero.strHeroSkill3Name, &SkillTextEN::name),
                  text(3, hero.strHeroSkill3Introduce, &SkillTextEN::introduce),
                  text(3, hero.strHeroSkill3Note, &SkillTextEN::note),
                  {level(3, 1, hero.strHeroSkill3Lv1), level(3, 2, hero.strHeroSkill3Lv2),
                   level(3, 3, hero.strHeroSkill3Lv3), level(3, 4, hero.strHeroSkill3Lv4)}),
        // The fourth skill has three levels.
        skillMemo(text(4, hero.strHeroSkill4Name, &SkillTextEN::name),
                  text(4, hero.strHeroSkill4Introduce, &SkillTextEN::introduce),
                  text(4, hero.strHeroSkill4Note, &SkillTextEN::note),
                  {level(4, 1, hero.strHeroSkill4Lv1), level(4, 2, hero.strHeroSkill4Lv2),
                   level(4, 3, hero.strHeroSkill4Lv3)}),
    };
    return p;
}

}  // namespace display
