/*
 * Matches an item by serial number when the search reads as a number, otherwise by text contained
 * in its name or words.
 */
#include "ui/workbench/ItemSearch.h"

namespace ui {

bool itemMatches(const QString& search, std::int32_t serial, const QString& name,
                 const QStringList& words) {
    const QString text = search.trimmed();
    if (text.isEmpty()) {
        return true;
    }
    bool isNumber = false;
    const int number = (text.startsWith(QLatin1Char('#')) ? text.mid(1) : text).toInt(&isNumber);
    // A number decides alone: "98" or "#98" does not find a name containing 98.
    if (isNumber) {
        return serial == number;
    }
    if (name.contains(text, Qt::CaseInsensitive)) {
        return true;
    }
    for (const QString& word : words) {
        if (word.contains(text, Qt::CaseInsensitive)) {
            return true;
        }
    }
    return false;
}

}  // namespace ui
