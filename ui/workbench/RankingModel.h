#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include <QAbstractTableModel>
#include <QIcon>
#include <QSortFilterProxyModel>

#include "display/ItemSearch.h"
#include "model/BuildFigures.h"
#include "model/ItemRanking.h"

namespace ui {

// The item ranking the workbench holds, as a table: the item with its picture, its
// serial number, its shop, price, the figure with the item, the gain and the gain per
// 1000 gold. Each cell gives its text, and under kSortRole the number it sorts by
// (an undefined figure below every number).
class RankingModel : public QAbstractTableModel {
  public:
    enum Column { Name, Serial, Shop, Price, Value, Gain, GainPer1000, ColumnCount };
    static constexpr int kSortRole = Qt::UserRole;

    struct Items {
        std::function<std::string(std::int32_t)> name;
        std::function<QIcon(std::int32_t)> icon;
        // The words besides its name an item is found by (display::itemSearchWords).
        std::function<std::vector<std::string>(std::int32_t)> searchWords;
    };

    RankingModel(const std::vector<builds::ItemGain>& ranking, Items items,
                 QObject* parent = nullptr);

    // The ranking changed: every row is read again, the values and gains written as
    // `figure` writes them, the gains per 1000 gold with two decimals, all with
    // `separator`.
    void reset(builds::Figure figure, const std::string& separator);
    // The serial number of the item of `row`.
    std::int32_t serialAt(int row) const;
    // The words besides its name the item of `row` is found by.
    std::vector<std::string> searchWordsAt(int row) const;

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

  private:
    const std::vector<builds::ItemGain>& ranking_;
    Items items_;
    builds::Figure figure_ = builds::Figure::EffectiveHp;
    std::string separator_ = ".";
};

// The ranking sorted by kSortRole and searched as display::ItemSearch reads a search:
// by serial number, or by text in the name, the shop ("商店3") or a figure the item
// raises.
class RankingSearch : public QSortFilterProxyModel {
  public:
    explicit RankingSearch(RankingModel* ranking, QObject* parent = nullptr);
    void setSearch(const QString& text);

  protected:
    bool filterAcceptsRow(int row, const QModelIndex& parent) const override;

  private:
    RankingModel* ranking_;
    display::ItemSearch search_{""};
};

}  // namespace ui
