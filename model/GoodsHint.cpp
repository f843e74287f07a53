/*
 * Composes one item's shop hint by joining fields of the cursor's row with carriage returns, the
 * caller's language choice deciding which name leads.
 */
#include "model/GoodsHint.h"

#include "platform/jet/Value.h"

namespace model {

std::string goodsHint(const jet::Cursor& items, bool englishFirst) {
    const std::string key = jet::toText(items.field("ItemSKey"));
    const std::string chinese = jet::toText(items.field("ItenNameCN"));
    const std::string english = jet::toText(items.field("ItemNameEN"));
    std::string hint = englishFirst ? english : chinese;
    // A key of exactly "-" leaves just a space after the name; the key "Q" gives "(Q)".
    hint += key == "-" ? " " : "(" + key + ")";
    hint += "\r" + (englishFirst ? chinese : english);
    hint += "\r\xEF\xBF\xA5" + std::to_string(jet::toInteger(items.field("ItemPrice")));
    hint += "\r" + jet::toText(items.field("ItemFunction"));
    hint += "\r" + jet::toText(items.field("ItemBuilt"));
    return hint;
}

}  // namespace model
