/*
 * Serves a vector of item gains to Qt views as a read-only table, with a proxy on top that
 * searches and sorts it. The model keeps a reference to the vector, so the vector must outlive it,
 * and reset() has to follow each change of the vector or the views go on showing old rows. The
 * same data() call answers with text for display and with plain values for sorting. The proxy asks
 * the model for an item's serial and words to decide whether its row stays.
 */
#include "ui/workbench/RankingModel.h"

#include <array>
#include <limits>

#include <QCoreApplication>

#include "display/NumberText.h"
#include "model/ItemCatalog.h"

namespace ui {

namespace {

// Where a cell has no number, it sorts below all others.
QVariant sortValue(const std::optional<extended::Real>& value) {
    // Minus infinity compares below every finite figure, so in descending order the cells without
    // a figure come last.
    return value ? static_cast<double>(*value) : -std::numeric_limits<double>::infinity();
}

}  // namespace

RankingModel::RankingModel(const std::vector<builds::ItemGain>& ranking, Items items,
                           QObject* parent)
    : QAbstractTableModel(parent), ranking_(ranking), items_(std::move(items)) {}

// Figure and separator change between the two reset calls, so whatever reads the cells again at
// the end of the reset gets the new format. The rows come straight from the shared vector.
void RankingModel::reset(builds::Figure figure, const std::string& separator) {
    beginResetModel();
    figure_ = figure;
    separator_ = separator;
    endResetModel();
}

// The row is one of this model, not of the sorted proxy. at() throws for a row outside the
// ranking.
std::int32_t RankingModel::serialAt(int row) const {
    return ranking_.at(static_cast<std::size_t>(row)).serial;
}

std::vector<std::string> RankingModel::searchWordsAt(int row) const {
    return items_.searchWords(serialAt(row));
}

int RankingModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(ranking_.size());
}

int RankingModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : ColumnCount;
}

QVariant RankingModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= rowCount()) {
        return {};
    }
    const builds::ItemGain& gain = ranking_[static_cast<std::size_t>(index.row())];
    const auto column = static_cast<Column>(index.column());
    // Picks one of the three optional figures by column. It is meant for the default branches
    // below: for Name or Price it would return the gain per 1000 gold.
    const auto figure = [&]() -> const std::optional<extended::Real>& {
        return column == Value ? gain.value : column == Gain ? gain.gain : gain.gainPer1000;
    };
    switch (role) {
        case Qt::DisplayRole:
            switch (column) {
                case Name:
                    return QString::fromStdString(items_.name(gain.serial));
                case Serial:
                    return QString::number(gain.serial);
                case Shop:
                    return QCoreApplication::translate("RankingModel", "商店%1")
                        .arg(builds::shopOf(gain.serial));
                case Price:
                    return QString::number(gain.price);
                default:
                    if (!figure()) {
                        return QStringLiteral("—");
                    }
                    return QString::fromStdString(
                        column == GainPer1000 ? display::fixedText(*figure(), 0, 2, separator_)
                                              : builds::figureText(figure_, *figure(), separator_));
            }
        case kSortRole:
            switch (column) {
                case Name:
                    return QString::fromStdString(items_.name(gain.serial));
                case Serial:
                    return gain.serial;
                case Shop:
                    // Orders by shop first and by serial within a shop: serial 45 in shop 3 would
                    // give 3045, ahead of serial 1 in shop 4 with 4001. This holds while serials
                    // stay below 1000.
                    return builds::shopOf(gain.serial) * 1000 + gain.serial;
                case Price:
                    return gain.price;
                default:
                    return sortValue(figure());
            }
        case Qt::DecorationRole:
            return column == Name ? items_.icon(gain.serial) : QVariant();
        case Qt::TextAlignmentRole:
            return column == Name ? QVariant()
                                  : QVariant(static_cast<int>(Qt::AlignRight | Qt::AlignVCenter));
        default:
            return {};
    }
}

QVariant RankingModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole) {
        return {};
    }
    // Translated at each call: the language may change between two windows.
    static constexpr std::array<const char*, 7> kHeadings{
        QT_TRANSLATE_NOOP("RankingModel", "物品"),        QT_TRANSLATE_NOOP("RankingModel", "编号"),
        QT_TRANSLATE_NOOP("RankingModel", "商店"),        QT_TRANSLATE_NOOP("RankingModel", "价格"),
        QT_TRANSLATE_NOOP("RankingModel", "数值"),        QT_TRANSLATE_NOOP("RankingModel", "增益"),
        QT_TRANSLATE_NOOP("RankingModel", "每1000金增益")};
    // The headings stand in the order of Column, so a new column needs its heading at the same
    // place.
    if (section < 0 || section >= static_cast<int>(kHeadings.size())) {
        return {};
    }
    return QCoreApplication::translate("RankingModel",
                                       kHeadings[static_cast<std::size_t>(section)]);
}

RankingSearch::RankingSearch(RankingModel* ranking, QObject* parent)
    : QSortFilterProxyModel(parent), ranking_(ranking) {
    setSourceModel(ranking);
    setSortRole(RankingModel::kSortRole);
}

// The text is parsed once here; invalidateFilter() then has the rows tested again by
// filterAcceptsRow().
void RankingSearch::setSearch(const QString& text) {
    search_ = display::ItemSearch(text.toStdString());
    invalidateFilter();
}

// The row counts in the source model, so it goes to ranking_ unmapped. The extra words are
// gathered only when the search reads them, which spares other searches that work on each row.
bool RankingSearch::filterAcceptsRow(int row, const QModelIndex&) const {
    return search_.matches(
        ranking_->serialAt(row),
        ranking_->index(row, RankingModel::Name).data().toString().toStdString(),
        search_.readsWords() ? ranking_->searchWordsAt(row) : std::vector<std::string>{});
}

}  // namespace ui
