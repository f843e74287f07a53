// The hero and item records as JSON, every field by its declared name.
#include <variant>

#include "model/CommonHero.h"
#include "model/CommonItem.h"
#include "model/HeroFields.h"
#include "ui/script/StateJson.h"
#include "ui/script/StateJsonWriter.h"

namespace ui {

// One member per item field: the macro keeps each name and its field from drifting
// apart. The hero's fields come from the hero field table.
#define VEXA_FIELD(record, name) \
    json.key(#name);             \
    json.value(record.name)

void writeHero(JsonWriter& json, const CHero& hero) {
    json.beginObject();
    for (const model::HeroField& field : model::heroFields()) {
        json.key(field.name);
        std::visit([&](auto member) { json.value(hero.*member); }, field.member);
    }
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
