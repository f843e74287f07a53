// The hero and item records as JSON, every field by its declared name.
#include "model/CommonHero.h"
#include "model/CommonItem.h"
#include "ui/script/StateJson.h"
#include "ui/script/StateJsonWriter.h"

namespace ui {

// One member per field: the macro keeps each name and its field from drifting apart.
#define VEXA_FIELD(record, name) \
    json.key(#name);             \
    json.value(record.name)

void writeHero(JsonWriter& json, const CHero& hero) {
    json.beginObject();
    VEXA_FIELD(hero, intHeroSN);
    VEXA_FIELD(hero, intHeroLvl);
    VEXA_FIELD(hero, strHeroTitlCN);
    VEXA_FIELD(hero, strHeroTitlEN);
    VEXA_FIELD(hero, strHeroNameEN);
    VEXA_FIELD(hero, strHeroNameCN);
    VEXA_FIELD(hero, intHeroAttr);
    VEXA_FIELD(hero, strHeroStory);
    VEXA_FIELD(hero, intHeroStre0);
    VEXA_FIELD(hero, intHeroAgil0);
    VEXA_FIELD(hero, intHeroInte0);
    VEXA_FIELD(hero, dblHeroStreG);
    VEXA_FIELD(hero, dblHeroAgilG);
    VEXA_FIELD(hero, dblHeroInteG);
    VEXA_FIELD(hero, dblHeroStreX);
    VEXA_FIELD(hero, dblHeroAgilX);
    VEXA_FIELD(hero, dblHeroInteX);
    VEXA_FIELD(hero, intHeroStreX);
    VEXA_FIELD(hero, intHeroAgilX);
    VEXA_FIELD(hero, intHeroInteX);
    VEXA_FIELD(hero, intHeroInteE);
    VEXA_FIELD(hero, intHeroStreE);
    VEXA_FIELD(hero, intHeroAgilE);
    VEXA_FIELD(hero, intHeroHP0);
    VEXA_FIELD(hero, intHeroMP0);
    VEXA_FIELD(hero, intHeroHPX);
    VEXA_FIELD(hero, intHeroMPX);
    VEXA_FIELD(hero, sngHeroArmr0);
    VEXA_FIELD(hero, intHeroArmrX);
    VEXA_FIELD(hero, sngHeroArmrE);
    VEXA_FIELD(hero, dblHeroArmrS);
    VEXA_FIELD(hero, intHeroDef);
    VEXA_FIELD(hero, intHeroAtak0);
    VEXA_FIELD(hero, intHeroAtak1);
    VEXA_FIELD(hero, intHeroAtakX);
    VEXA_FIELD(hero, intHeroAtakY);
    VEXA_FIELD(hero, intHeroAtakE);
    VEXA_FIELD(hero, intHeroMoveSped);
    VEXA_FIELD(hero, intHeroMoveSpedX);
    VEXA_FIELD(hero, sngHeroAtakTime);
    VEXA_FIELD(hero, sngHeroAtakTimeX);
    VEXA_FIELD(hero, intHeroAtakTimeY);
    VEXA_FIELD(hero, intHeroAtakRnge);
    VEXA_FIELD(hero, intHeroMislSped);
    VEXA_FIELD(hero, strHeroAtakAnim);
    VEXA_FIELD(hero, strHeroCastAnim);
    VEXA_FIELD(hero, strHeroSigh);
    VEXA_FIELD(hero, sngHeroHpRegn0);
    VEXA_FIELD(hero, sngHeroHpRegnX);
    VEXA_FIELD(hero, sngHeroMpRegn0);
    VEXA_FIELD(hero, sngHeroMpRegnX);
    VEXA_FIELD(hero, strHeroSkill1Name);
    VEXA_FIELD(hero, strHeroSkill1Introduce);
    VEXA_FIELD(hero, strHeroSkill1Note);
    VEXA_FIELD(hero, strHeroSkill1Lv1);
    VEXA_FIELD(hero, strHeroSkill1Lv2);
    VEXA_FIELD(hero, strHeroSkill1Lv3);
    VEXA_FIELD(hero, strHeroSkill1Lv4);
    VEXA_FIELD(hero, strHeroSkill2Name);
    VEXA_FIELD(hero, strHeroSkill2Introduce);
    VEXA_FIELD(hero, strHeroSkill2Note);
    VEXA_FIELD(hero, strHeroSkill2Lv1);
    VEXA_FIELD(hero, strHeroSkill2Lv2);
    VEXA_FIELD(hero, strHeroSkill2Lv3);
    VEXA_FIELD(hero, strHeroSkill2Lv4);
    VEXA_FIELD(hero, strHeroSkill3Name);
    VEXA_FIELD(hero, strHeroSkill3Introduce);
    VEXA_FIELD(hero, strHeroSkill3Note);
    VEXA_FIELD(hero, strHeroSkill3Lv1);
    VEXA_FIELD(hero, strHeroSkill3Lv2);
    VEXA_FIELD(hero, strHeroSkill3Lv3);
    VEXA_FIELD(hero, strHeroSkill3Lv4);
    VEXA_FIELD(hero, strHeroSkill4Name);
    VEXA_FIELD(hero, strHeroSkill4Introduce);
    VEXA_FIELD(hero, strHeroSkill4Note);
    VEXA_FIELD(hero, strHeroSkill4Lv1);
    VEXA_FIELD(hero, strHeroSkill4Lv2);
    VEXA_FIELD(hero, strHeroSkill4Lv3);
    VEXA_FIELD(hero, intHeroExtraStre);
    VEXA_FIELD(hero, intHeroExtraAgil);
    VEXA_FIELD(hero, intHeroExtraInte);
    VEXA_FIELD(hero, intHeroExtraArmr);
    VEXA_FIELD(hero, intHeroExtraAtak);
    VEXA_FIELD(hero, intHeroExtraAtakB);
    json.key("intHeroItem");
    json.beginArray();
    for (const std::int32_t item : hero.intHeroItem) {
        json.value(item);
    }
    json.endArray();
    json.endObject();
}

void writeItem(JsonWriter& json, const CItem& item) {
    json.beginObject();
    VEXA_FIELD(item, intItemStreP);
    VEXA_FIELD(item, intItemAgilP);
    VEXA_FIELD(item, intItemInteP);
    VEXA_FIELD(item, intItemAtakP);
    VEXA_FIELD(item, intItemAtakQ);
    VEXA_FIELD(item, intItemHPP);
    VEXA_FIELD(item, intItemMPP);
    VEXA_FIELD(item, sngItemArmrP);
    VEXA_FIELD(item, intItemMoveSpedAddA);
    VEXA_FIELD(item, intItemMoveSpedAddB);
    VEXA_FIELD(item, intItemSumMoney);
    VEXA_FIELD(item, intItemAtakSpedAdd);
    VEXA_FIELD(item, intItemHpRegnA);
    VEXA_FIELD(item, intItemHpRegnB);
    VEXA_FIELD(item, intItemMpRegnA);
    VEXA_FIELD(item, sngItemMpRegnB);
    json.endObject();
}

#undef VEXA_FIELD

std::string heroJson(const CHero& hero) {
    JsonWriter json;
    writeHero(json, hero);
    return json.text();
}

std::string itemJson(const CItem& item) {
    JsonWriter json;
    writeItem(json, item);
    return json.text();
}

}  // namespace ui
