/*
 * Lays out the hero info text file in three stages. logicalLines joins labels, captions and hero
 * fields in file order, heroInfoLines splits any embedded line breaks, and heroInfoFileBytes adds
 * line ends and converts the encoding. The captions arrive already formatted, so no number is
 * calculated or rounded here.
 */
#include "export/HeroInfo.h"

#include "platform/CodePage.h"
#include "platform/TextFile.h"

namespace heroinfo {

namespace {

const std::string kTab = "\t";

// The count must not be negative: the cast would turn it into a huge size and the string
// constructor would throw.
std::string tabs(int count) {
    return std::string(static_cast<std::size_t>(count), '\t');
}

// The lines as the file lists them, before any text's own line breaks split them.
std::vector<std::string> logicalLines(const HeroInfoInput& in) {
    // The order and the tab counts are the file's layout. Empty fields keep their line, so each
    // skill has a fixed place; the fourth has one line fewer, with three levels.
    return {
        "----------O.R.L.M----------",
        "VEXA版本:" + in.pop1no2Caption,
        in.dateTimeText,
        "---------------------------",
        in.hero.strHeroTitlCN + tabs(2) + in.hero.strHeroTitlEN,
        in.hero.strHeroNameCN + tabs(2) + in.hero.strHeroNameEN,
        "初始攻击力: " + in.detail.stxtAtak2 + tabs(2) + "|初始护甲:" + in.detail.stxtArmr01 +
            tabs(4) + "|攻击前/后摇:" + in.detail.stxtAtakAnim,
        "力量:" + in.detail.stxtStre2 + tabs(4) + "|移动速度:" + in.detail.stxtMoveSped + tabs(4) +
            "|施法前/后摇摆:" + in.detail.stxtCastAnim,
        "敏捷:" + in.detail.stxtAgil2 + tabs(4) + "|射程:" + in.detail.stxtAtakRnge2 + tabs(6) +
            "|白天/夜间视野:" + in.detail.stxtsigh,
        "智力:" + in.detail.stxtInte2 + tabs(4) + "|基础攻击间隔:" + in.detail.stxtAtakTime0 +
            kTab + "|射速:" + in.detail.stxtMislSped,
        "",
        "【技能】",
        in.hero.strHeroSkill1Name,
        in.hero.strHeroSkill1Introduce,
        in.hero.strHeroSkill1Note,
        in.hero.strHeroSkill1Lv1,
        in.hero.strHeroSkill1Lv2,
        in.hero.strHeroSkill1Lv3,
        in.hero.strHeroSkill1Lv4,
        "",
        in.hero.strHeroSkill2Name,
        in.hero.strHeroSkill2Introduce,
        in.hero.strHeroSkill2Note,
        in.hero.strHeroSkill2Lv1,
        in.hero.strHeroSkill2Lv2,
        in.hero.strHeroSkill2Lv3,
        in.hero.strHeroSkill2Lv4,
        "",
        in.hero.strHeroSkill3Name,
        in.hero.strHeroSkill3Introduce,
        in.hero.strHeroSkill3Note,
        in.hero.strHeroSkill3Lv1,
        in.hero.strHeroSkill3Lv2,
        in.hero.strHeroSkill3Lv3,
        in.hero.strHeroSkill3Lv4,
        "",
        in.hero.strHeroSkill4Name,
        in.hero.strHeroSkill4Introduce,
        in.hero.strHeroSkill4Note,
        in.hero.strHeroSkill4Lv1,
        in.hero.strHeroSkill4Lv2,
        in.hero.strHeroSkill4Lv3,
    };
}

}  // namespace

std::vector<std::string> heroInfoLines(const HeroInfoInput& input) {
    std::vector<std::string> lines;
    for (const std::string& line : logicalLines(input)) {
        // Splitting happens after joining, so a break inside a field also moves what follows it: a
        // Chinese title "A\nB" with the English title "C" gives "A" and then "B\t\tC".
        for (std::string& physical : platform::splitLines(line)) {
            lines.push_back(std::move(physical));
        }
    }
    return lines;
}

std::string heroInfoFileBytes(const HeroInfoInput& input) {
    std::string text;
    for (const std::string& line : heroInfoLines(input)) {
        text += line;
        // The lines hold no breaks of their own by now, so CR LF is the only line end in the file.
        text += "\r\n";
    }
    // Converted last and in one go, so everything before this works on UTF-8.
    return platform::utf8ToGbk(text);
}

}  // namespace heroinfo
