#pragma once

#include <cstdint>
#include <vector>

#include <QWidget>

#include "model/ItemCatalog.h"

class QLineEdit;
class QListWidget;
class QPushButton;

namespace ui {

// The kept and excluded items of a search, chosen by name: a search box over every
// item (its name, serial number, shop "商店3" or a figure it raises, "敏捷"), the items
// found, and the two lists. A double click or Delete takes an item off its list.
class ItemPicker : public QWidget {
  public:
    explicit ItemPicker(QWidget* parent = nullptr);

    // The items to choose from; the chosen ones stay chosen.
    void setCatalog(std::vector<builds::CatalogItem> catalog);
    void setSearch(const QString& text);

    std::vector<std::int32_t> kept() const;
    std::vector<std::int32_t> excluded() const;
    void setChosen(const std::vector<std::int32_t>& kept,
                   const std::vector<std::int32_t>& excluded);

    // Adds the item found in `row` of the items found to the kept (or excluded) items.
    void keepFound(int row);
    void excludeFound(int row);

  private:
    void showFound();
    void add(QListWidget* list, int foundRow);
    void fill(QListWidget* list, const std::vector<std::int32_t>& serials);
    QString label(std::int32_t serial) const;

    std::vector<builds::CatalogItem> catalog_;
    QLineEdit* search_ = nullptr;
    QListWidget* found_ = nullptr;
    QListWidget* kept_ = nullptr;
    QListWidget* excluded_ = nullptr;
};

}  // namespace ui
