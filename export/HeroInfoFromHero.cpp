#include "export/HeroInfoFromHero.h"

#include "display/StaticPanel.h"
#include "model/CommonHero.h"

namespace hero_export {

HeroInfoInput heroInfoInput(const CHero& hero, const StaticPanel& detailCaptions,
                            const std::string& pop1no2Caption, const std::string& dateTimeText) {
    HeroInfoInput in;
    in.hero = hero;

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
