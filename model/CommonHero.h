#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "model/AppShell.h"
#include "model/SkillTextsEN.h"
#include "platform/jet/Table.h"

class CItem;

// The record of the one hero on show: its stored data (read from HeroData), the
// user's level and extra bonuses, and the statistics derived from both and from
// the item bonuses.
class CHero {
  public:
    std::int32_t intHeroSN = 0;
    std::int32_t intHeroLvl = 1;
    std::string strHeroTitlCN;
    std::string strHeroTitlEN;
    std::string strHeroNameEN;
    std::string strHeroNameCN;
    std::int32_t intHeroAttr = 0;
    std::string strHeroStory;
    std::int32_t intHeroStre0 = 0;
    std::int32_t intHeroAgil0 = 0;
    std::int32_t intHeroInte0 = 0;
    double dblHeroStreG = 0.0;
    double dblHeroAgilG = 0.0;
    double dblHeroInteG = 0.0;
    double dblHeroStreX = 0.0;
    double dblHeroAgilX = 0.0;
    double dblHeroInteX = 0.0;
    std::int32_t intHeroStreX = 0;
    std::int32_t intHeroAgilX = 0;
    std::int32_t intHeroInteX = 0;
    std::int32_t intHeroInteE = 0;
    std::int32_t intHeroStreE = 0;
    std::int32_t intHeroAgilE = 0;
    std::int32_t intHeroHP0 = 0;
    std::int32_t intHeroMP0 = 0;
    std::int32_t intHeroHPX = 0;
    std::int32_t intHeroMPX = 0;
    float sngHeroArmr0 = 0.0f;
    std::int32_t intHeroArmrX = 0;
    float sngHeroArmrE = 0.0f;
    double dblHeroArmrS = 0.0;  // total armour, kept by HeroShowData
    std::int32_t intHeroDef = 0;
    std::int32_t intHeroAtak0 = 0;
    std::int32_t intHeroAtak1 = 0;
    std::int32_t intHeroAtakX = 0;
    std::int32_t intHeroAtakY = 0;
    std::int32_t intHeroAtakE = 0;
    std::int32_t intHeroMoveSped = 0;
    std::int32_t intHeroMoveSpedX = 0;
    float sngHeroAtakTime = 0.0f;
    float sngHeroAtakTimeX = 0.0f;
    std::int32_t intHeroAtakTimeY = 0;
    std::int32_t intHeroAtakRnge = 0;
    std::int32_t intHeroMislSped = 0;
    std::string strHeroAtakAnim;
    std::string strHeroCastAnim;
    std::string strHeroSigh;
    float sngHeroHpRegn0 = 0.0f;
    float sngHeroHpRegnX = 0.0f;
    float sngHeroMpRegn0 = 0.0f;
    float sngHeroMpRegnX = 0.0f;
    std::string strHeroSkill1Name;
    std::string strHeroSkill1Introduce;
    std::string strHeroSkill1Note;
    std::string strHeroSkill1Lv1;
    std::string strHeroSkill1Lv2;
    std::string strHeroSkill1Lv3;
    std::string strHeroSkill1Lv4;
    std::string strHeroSkill2Name;
    std::string strHeroSkill2Introduce;
    std::string strHeroSkill2Note;
    std::string strHeroSkill2Lv1;
    std::string strHeroSkill2Lv2;
    std::string strHeroSkill2Lv3;
    std::string strHeroSkill2Lv4;
    std::string strHeroSkill3Name;
    std::string strHeroSkill3Introduce;
    std::string strHeroSkill3Note;
    std::string strHeroSkill3Lv1;
    std::string strHeroSkill3Lv2;
    std::string strHeroSkill3Lv3;
    std::string strHeroSkill3Lv4;
    std::string strHeroSkill4Name;
    std::string strHeroSkill4Introduce;
    std::string strHeroSkill4Note;
    std::string strHeroSkill4Lv1;
    std::string strHeroSkill4Lv2;
    std::string strHeroSkill4Lv3;
    std::int32_t intHeroExtraStre = 0;
    std::int32_t intHeroExtraAgil = 0;
    std::int32_t intHeroExtraInte = 0;
    std::int32_t intHeroExtraArmr = 0;
    std::int32_t intHeroExtraAtak = 0;
    std::int32_t intHeroExtraAtakB = 0;
    // Reserved for saved item sets: element 6 * g + s is the item of slot s (1 to 6)
    // of set g (0 to 2). Indexed 1 to 19 as written; element 0 is unused.
    std::array<std::int32_t, 20> intHeroItem{};
    // The English texts of the four skills, from the optional columns of the data
    // (model/SkillTextsEN.h); empty where the data has none.
    std::array<model::SkillTextEN, 4> heroSkillsEN{};

    // The statistics from level, attributes, extras and objItem.
    void HeroCalcData();
    // Replaces the stored fields from the HeroData row whose HeroSN is intHeroSN.
    void HeroReadData();
    // Writes the live statistics panel and its tooltips (defined by the display).
    void HeroShowData();
    // Writes the static hero tabs once per selection (defined by the display).
    void HeroShowDataStatic();
};

extern CHero objHero;

// The field of `hero` that extra-bonus edit 1 to 6 sets (strength, agility,
// intelligence, armour, attack, bonus attack); null for any other number.
std::int32_t* extraBonusField(CHero& hero, int edit);

// The working forms behind the methods, with their inputs as parameters.
void HeroCalcData(CHero& hero, const CItem& item);
// Never throws: a failure hides the main window, shows the database message and
// asks the program to end; the fields read before the failing column are new.
void HeroReadData(CHero& hero, jet::Cursor* heroData, model::AppShell& shell);
