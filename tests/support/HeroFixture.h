/*
 * Pairs one filled-in hero export input with the exact lines expected from it, so that a test can
 * compare what is produced with a fixed answer. frostSpeaker() returns a fresh object by value on
 * each call, so a test may alter its own without touching another. The two functions spell out the
 * same texts separately rather than deriving one from the other; a changed field has to be changed
 * in both, or the comparison fails.
 */
#pragma once

#include <string>
#include <vector>

#include "export/HeroInfo.h"

namespace test_support {

// A ranged intelligence hero of our own sample data, with the captions the
// detail tab shows for it.
inline heroinfo::HeroInfoInput frostSpeaker() {
    heroinfo::HeroInfoInput in;
    in.hero.strHeroTitlCN = "霜语者";
    in.hero.strHeroTitlEN = "Frostspeaker";
    in.hero.strHeroNameCN = "艾琳·冬岚";
    in.hero.strHeroNameEN = "Eilin Winterridge";
    in.hero.strHeroSkill1Name = "冰霜新星";
    in.hero.strHeroSkill1Introduce = "召唤冰环冻结周围的敌人。";
    in.hero.strHeroSkill1Note = "注意：冻结可被驱散。";
    in.hero.strHeroSkill1Lv1 = "等级1：75点伤害。";
    in.hero.strHeroSkill1Lv2 = "等级2：150点伤害。";
    in.hero.strHeroSkill1Lv3 = "等级3：225点伤害。";
    in.hero.strHeroSkill1Lv4 = "等级4：300点伤害。";
    in.hero.strHeroSkill2Name = "寒风";
    in.hero.strHeroSkill2Introduce = "减慢目标的移动速度。";
    // An empty note still takes up a line: frostSpeakerLines() has an empty string between the
    // introduction and level 1 of this skill.
    in.hero.strHeroSkill2Note = "";
    in.hero.strHeroSkill2Lv1 = "等级1：减速10%。";
    in.hero.strHeroSkill2Lv2 = "等级2：减速20%。";
    in.hero.strHeroSkill2Lv3 = "等级3：减速30%。";
    in.hero.strHeroSkill2Lv4 = "等级4：减速40%。";
    in.hero.strHeroSkill3Name = "冰晶护盾";
    in.hero.strHeroSkill3Introduce = "吸收伤害的护盾。";
    in.hero.strHeroSkill3Note = "持续15秒。";
    in.hero.strHeroSkill3Lv1 = "等级1：吸收100点。";
    in.hero.strHeroSkill3Lv2 = "等级2：吸收200点。";
    in.hero.strHeroSkill3Lv3 = "等级3：吸收300点。";
    in.hero.strHeroSkill3Lv4 = "等级4：吸收400点。";
    in.hero.strHeroSkill4Name = "永冬";
    in.hero.strHeroSkill4Introduce = "冰封整片区域。";
    in.hero.strHeroSkill4Note = "需要引导。";
    // The fourth skill has three levels where the others have four, so its block is one line
    // shorter.
    in.hero.strHeroSkill4Lv1 = "等级1：持续4秒。";
    in.hero.strHeroSkill4Lv2 = "等级2：持续6秒。";
    in.hero.strHeroSkill4Lv3 = "等级3：持续8秒。";
    in.detail.stxtAtak2 = "38 - 44";
    in.detail.stxtArmr01 = "1.3";
    in.detail.stxtAtakAnim = "0.3/0.5";
    in.detail.stxtStre2 = "16 + 1.5";
    in.detail.stxtMoveSped = "300";
    in.detail.stxtCastAnim = "0.5/0.5";
    in.detail.stxtAgil2 = "18 + 1.85";
    in.detail.stxtAtakRnge2 = "600";
    in.detail.stxtsigh = "1800/800";
    in.detail.stxtInte2 = "22 + 2";
    in.detail.stxtAtakTime0 = "1.70";
    in.detail.stxtMislSped = "900";
    // The three leading spaces belong to the caption and reappear after the colon in the version
    // line.
    in.pop1no2Caption = "   Vexa 6.72F";
    in.dateTimeText = "2026-12-15 23:05:07";
    return in;
}

// The file's lines for frostSpeaker(), as UTF-8.
inline std::vector<std::string> frostSpeakerLines() {
    // The tab counts between columns differ from line to line and are part of what is compared. An
    // empty string closes each of the first three skills, and none follows the fourth.
    return {
        "----------O.R.L.M----------",
        "VEXA版本:   Vexa 6.72F",
        "2026-12-15 23:05:07",
        "---------------------------",
        "霜语者\t\tFrostspeaker",
        "艾琳·冬岚\t\tEilin Winterridge",
        "初始攻击力: 38 - 44\t\t|初始护甲:1.3\t\t\t\t|攻击前/后摇:0.3/0.5",
        "力量:16 + 1.5\t\t\t\t|移动速度:300\t\t\t\t|施法前/后摇摆:0.5/0.5",
        "敏捷:18 + 1.85\t\t\t\t|射程:600\t\t\t\t\t\t|白天/夜间视野:1800/800",
        "智力:22 + 2\t\t\t\t|基础攻击间隔:1.70\t|射速:900",
        "",
        "【技能】",
        "冰霜新星",
        "召唤冰环冻结周围的敌人。",
        "注意：冻结可被驱散。",
        "等级1：75点伤害。",
        "等级2：150点伤害。",
        "等级3：225点伤害。",
        "等级4：300点伤害。",
        "",
        "寒风",
        "减慢目标的移动速度。",
        "",
        "等级1：减速10%。",
        "等级2：减速20%。",
        "等级3：减速30%。",
        "等级4：减速40%。",
        "",
        "冰晶护盾",
        "吸收伤害的护盾。",
        "持续15秒。",
        "等级1：吸收100点。",
        "等级2：吸收200点。",
        "等级3：吸收300点。",
        "等级4：吸收400点。",
        "",
        "永冬",
        "冰封整片区域。",
        "需要引导。",
        "等级1：持续4秒。",
        "等级2：持续6秒。",
        "等级3：持续8秒。",
    };
}

}  // namespace test_support
