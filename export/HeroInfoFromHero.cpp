#include "export/HeroInfoFromHero.h"

#include "display/StaticPanel.h"
#include "model/CommonHero.h"

namespace hero_export {

HeroInfoInput heroInfoInput(const CHero& hero, const StaticPanel& detailCaptions,
                            const std::string& pop1no2Caption, const std::string& dateTimeText) {
    HeroInfoInput in;
    in.strHeroTitlCN = hero.strHeroTitlCN;
    in.strHeroTitlEN = hero.strHeroTitlEN;
    in.strHeroNameCN = hero.strHeroNameCN;
    in.strHeroNameEN = hero.strHeroNameEN;

    in.strHeroSkill1Name = hero.strHeroSkill1Name;
    in.strHeroSkill1Introduce = hero.strHeroSkill1Introduce;
    in.strHeroSkill1Note = hero.strHeroSkill1Note;
    in.strHeroSkill1Lv1 = hero.strHeroSkill1Lv1;
    in.strHeroSkill1Lv2 = hero.strHeroSkill1Lv2;
    in.strHeroSkill1Lv3 = hero.strHeroSkill1Lv3;
    in.strHeroSkill1Lv4 = hero.strHeroSkill1Lv4;
    in.strHeroSkill2Name = hero.strHeroSkill2Name;
    in.strHeroSkill2Introduce = hero.strHeroSkill2Introduce;
    in.strHeroSkill2Note = hero.strHeroSkill2Note;
    in.strHeroSkill2Lv1 = hero.strHeroSkill2Lv1;
    in.strHeroSkill2Lv2 = hero.strHeroSkill2Lv2;
    in.strHeroSkill2Lv3 = hero.strHeroSkill2Lv3;
    in.strHeroSkill2Lv4 = hero.strHeroSkill2Lv4;
    in.strHeroSkill3Name = hero.strHeroSkill3Name;
    in.strHeroSkill3Introduce = hero.strHeroSkill3Introduce;
    in.strHeroSkill3Note = hero.strHeroSkill3Note;
    in.strHeroSkill3Lv1 = hero.strHeroSkill3Lv1;
    in.strHeroSkill3Lv2 = hero.strHeroSkill3Lv2;
    in.strHeroSkill3Lv3 = hero.strHeroSkill3Lv3;
    in.strHeroSkill3Lv4 = hero.strHeroSkill3Lv4;
    in.strHeroSkill4Name = hero.strHeroSkill4Name;
    in.strHeroSkill4Introduce = hero.strHeroSkill4Introduce;
    in.strHeroSkill4Note = hero.strHeroSkill4Note;
    in.strHeroSkill4Lv1 = hero.strHeroSkill4Lv1;
    in.strHeroSkill4Lv2 = hero.strHeroSkill4Lv2;
    in.strHeroSkill4Lv3 = hero.strHeroSkill4Lv3;

    in.stxtAtak2 = detailCaptions.stxtAtak2Caption;
    in.stxtArmr01 = detailCaptions.stxtArmr01Caption;
    in.stxtAtakAnim = detailCaptions.stxtAtakAnimCaption;
    in.stxtStre2 = detailCaptions.stxtStre2Caption;
    in.stxtMoveSped = detailCaptions.stxtMoveSpedCaption;
    in.stxtCastAnim = detailCaptions.stxtCastAnimCaption;
    in.stxtAgil2 = detailCaptions.stxtAgil2Caption;
    in.stxtAtakRnge2 = detailCaptions.stxtAtakRnge2Caption;
    in.stxtsigh = detailCaptions.stxtsighCaption;
    in.stxtInte2 = detailCaptions.stxtInte2Caption;
    in.stxtAtakTime0 = detailCaptions.stxtAtakTime0Caption;
    in.stxtMislSped = detailCaptions.stxtMislSpedCaption;

    in.pop1no2Caption = pop1no2Caption;
    in.dateTimeText = dateTimeText;
    return in;
}

}  // namespace hero_export
