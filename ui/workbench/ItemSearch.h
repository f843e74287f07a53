#pragma once

#include <cstdint>

#include <QString>
#include <QStringList>

namespace ui {

// Whether an item answers a player's search: a number (with or without "#") finds the
// item of that serial number, other text the items whose name or one of `words` (its
// shop "商店3", the figures it raises) holds it, in either case. An empty search finds
// every item.
bool itemMatches(const QString& search, std::int32_t serial, const QString& name,
                 const QStringList& words);

}  // namespace ui
