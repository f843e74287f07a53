#include "model/GoodsHint.h"

#include "platform/jet/Value.h"

namespace model {

std::string goodsHint(const jet::Cursor& items) {
    const std::string key = jet::toText(items.field("ItemSKey"));
    std::string hint = jet::toText(items.field("ItenNameCN"));
    hint += key == "-" ? " " : "(" + key + ")";
    hint += "\r" + jet::toText(items.field("ItemNameEN"));
    hint += "\r\xEF\xBF\xA5" + std::to_string(jet::toInteger(items.field("ItemPrice")));
    hint += "\r" + jet::toText(items.field("ItemFunction"));
    hint += "\r" + jet::toText(items.field("ItemBuilt"));
    return hint;
}

}  // namespace model
