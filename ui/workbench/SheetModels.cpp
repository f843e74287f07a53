/*
 * Answers a table view's questions about cells and headings from sheet rows that the models refer
 * to but do not own. Both models take a figure's text, sort value and formula from figureCell, so
 * a figure reads the same in either table; the comparison adds differences computed on request.
 * Sizes are read from the caller's rows at each call, so the caller changes the rows first and
 * then calls reset, which makes the views ask for everything again. The rows must outlive the
 * models.
 */
#include "ui/workbench/SheetModels.h"

#include <QCoreApplication>
#include <QHeaderView>
#include <QTableView>

#include <limits>

#include <QColor>

#include "display/BuildSheet.h"
#include "model/BuildFigures.h"
#include "ui/widgets/ControlProps.h"

namespace ui {

namespace {

// The translation context is written out because a free function has no tr() of its own. Neither
// leaves the switch and gets the dash.
QString directionText(builds::Better better) {
    switch (better) {
        case builds::Better::Higher:
            return QCoreApplication::translate("SheetModels", "越大越好");
        case builds::Better::Lower:
            return QCoreApplication::translate("SheetModels", "越小越好");
        case builds::Better::Neither:
            break;
    }
    return QStringLiteral("—");
}

// The alignment flags are stored as a plain int, a form in which views accept this role.
const QVariant kRightAligned(static_cast<int>(Qt::AlignRight | Qt::AlignVCenter));

// A figure's cell of `row`, for every role a table asks.
QVariant figureCell(const display::SheetRow& row, const builds::FigureInfo& info, int role,
                    const SheetFormat& format) {
    switch (role) {
        case Qt::DisplayRole:
            return u8(display::cellText(row, info.figure, format.separator));
        case kSortRole: {
            const std::optional<extended::Real> value = display::cellValue(row, info.figure);
            // A figure without a value gives minus infinity instead of an empty variant, so that
            // it still compares as a number and sorts below every finite one.
            return value ? static_cast<double>(*value) : -std::numeric_limits<double>::infinity();
        }
        case Qt::ToolTipRole:
            // Only a derived figure has a formula to show; the empty variant leaves other cells
            // without a tooltip.
            return info.derived()
                       ? QVariant(u8(display::formulaText(row, info.figure, format.separator)))
                       : QVariant();
        case Qt::TextAlignmentRole:
            return kRightAligned;
        default:
            return {};
    }
}

}  // namespace

// Keeps a reference to the vector, not a copy, so it has to be the same vector object for the
// model's whole life.
GrowthModel::GrowthModel(const std::vector<display::SheetRow>& rows, QObject* parent)
    : QAbstractTableModel(parent), rows_(rows) {}

void GrowthModel::reset(const SheetFormat& format) {
    beginResetModel();
    format_ = format;
    endResetModel();
}

// A valid parent is a cell, and cells of a flat table have no children, hence 0.
int GrowthModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(rows_.size());
}

int GrowthModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(builds::allFigures().size());
}

QVariant GrowthModel::data(const QModelIndex& index, int role) const {
    // The bounds are those of the rows as they are now, so an index kept from before the rows
    // shrank gives an empty answer instead of reading past the end.
    if (!index.isValid() || index.row() >= rowCount() || index.column() >= columnCount()) {
        return {};
    }
    return figureCell(rows_[static_cast<std::size_t>(index.row())],
                      builds::allFigures()[static_cast<std::size_t>(index.column())], role,
                      format_);
}

QVariant GrowthModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || section < 0 || section >= columnCount()) {
        return {};
    }
    const QString caption =
        u8(display::figureCaption(builds::allFigures()[static_cast<std::size_t>(section)].figure));
    // A caption cut short by a narrow column is read whole in its tooltip.
    return role == Qt::DisplayRole || role == Qt::ToolTipRole ? QVariant(caption) : QVariant();
}

CompareModel::CompareModel(const display::SheetRow& current,
                           const std::vector<display::SheetRow>& pins, QObject* parent)
    : QAbstractTableModel(parent), current_(current), pins_(pins) {}

// Must follow every change of the number of pins, because the baseline is checked against it only
// here. With 2 pins a baseline of 0, 1 or 2 is kept, and 3 falls back to 0, the current build.
void CompareModel::reset(const SheetFormat& format, const QStringList& pinLabels,
                         std::size_t baseline) {
    beginResetModel();
    format_ = format;
    pinLabels_ = pinLabels;
    baseline_ = baseline <= pins_.size() ? baseline : 0;
    endResetModel();
}

int CompareModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(builds::allFigures().size());
}

int CompareModel::columnCount(const QModelIndex& parent) const {
    // Two fixed columns, the direction and the current build, then a pair for each pin: 3 pins
    // make 2 + 2 * 3 = 8 columns.
    return parent.isValid() ? 0 : 2 + 2 * static_cast<int>(pins_.size());
}

const display::SheetRow& CompareModel::baselineRow() const {
    // Baselines count pins from 1, since 0 means the current build, so baseline 2 is pins_[1].
    return baseline_ == 0 ? current_ : pins_[baseline_ - 1];
}

QVariant CompareModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= rowCount() || index.column() >= columnCount()) {
        return {};
    }
    const builds::FigureInfo& info = builds::allFigures()[static_cast<std::size_t>(index.row())];
    if (index.column() == 0) {
        return role == Qt::DisplayRole ? QVariant(directionText(info.better)) : QVariant();
    }
    if (index.column() == 1) {
        return figureCell(current_, info, role, format_);
    }
    // From column 2 on, even offsets hold a pin's figure and odd ones its difference. Column 5 has
    // offset 3: 3 / 2 = 1 picks the second pin, and the remainder 1 picks its difference.
    const auto pin = static_cast<std::size_t>((index.column() - 2) / 2);
    return (index.column() - 2) % 2 == 0 ? figureCell(pins_[pin], info, role, format_)
                                         : differenceData(pins_[pin], info, role);
}

QVariant CompareModel::differenceData(const display::SheetRow& row, const builds::FigureInfo& info,
                                      int role) const {
    const std::optional<extended::Real> then = display::cellValue(row, info.figure);
    const std::optional<extended::Real> base = display::cellValue(baselineRow(), info.figure);
    // The difference is the pin minus the baseline and exists only when both have a value; one
    // undefined side gives the dash, the lowest sort value and no colour.
    const std::optional<extended::Real> delta =
        then && base ? std::optional<extended::Real>(*then - *base) : std::nullopt;
    switch (role) {
        case Qt::DisplayRole:
            return delta ? u8(builds::figureChangeText(info.figure, *delta, format_.separator))
                         : QStringLiteral("—");
        case kSortRole:
            return delta ? static_cast<double>(*delta) : -std::numeric_limits<double>::infinity();
        case Qt::TextAlignmentRole:
            return kRightAligned;
        case Qt::ForegroundRole: {
            // An empty answer leaves the view's usual text colour, for a difference that is
            // missing or zero and for a figure with no better direction.
            if (!delta || *delta == 0 || info.better == builds::Better::Neither) {
                return {};
            }
            // The sign is read by the figure's direction: a pin of 120 against a baseline of 100
            // differs by 20, which is green where higher is better and red where lower is.
            const bool better = info.better == builds::Better::Higher ? *delta > 0 : *delta < 0;
            return better ? QColor(0, 128, 0) : QColor(192, 0, 0);
        }
        default:
            return {};
    }
}

QVariant CompareModel::headerData(int section, Qt::Orientation orientation, int role) const {
    // Row headings are the figures' captions, in the same order that data() uses for its rows.
    if (orientation == Qt::Vertical) {
        if (section < 0 || section >= rowCount() || role != Qt::DisplayRole) {
            return {};
        }
        return u8(
            display::figureCaption(builds::allFigures()[static_cast<std::size_t>(section)].figure));
    }
    if (role != Qt::DisplayRole && role != Qt::ToolTipRole) {
        return {};
    }
    if (section == 0) {
        return QCoreApplication::translate("SheetModels", "方向");
    }
    if (section == 1) {
        return QCoreApplication::translate("SheetModels", "当前");
    }
    // The same column arithmetic as in data(), so headings and cells must be changed together.
    const int pin = (section - 2) / 2;
    if ((section - 2) % 2 == 0) {
        // A pin without a label in the list is headed by its number counted from 1, so the first
        // one is "固定1".
        return pinLabels_.value(pin,
                                QCoreApplication::translate("SheetModels", "固定%1").arg(pin + 1));
    }
    // baseline_ already counts from 1 and is put in as it is, while pin counts from 0 and needs
    // the + 1. Section 5 with baseline 1 reads "差值2(固定-固定1)".
    const QString base = baseline_ == 0
                             ? QCoreApplication::translate("SheetModels", "当前")
                             : QCoreApplication::translate("SheetModels", "固定%1").arg(baseline_);
    return QCoreApplication::translate("SheetModels", "差值%1(固定-%2)").arg(pin + 1).arg(base);
}

// The view belongs to `parent`, but setModel does not take ownership of the model, which the
// caller must keep alive as long as the view uses it.
QTableView* makeSheetView(QWidget* parent, QAbstractItemModel* model) {
    auto* view = new QTableView(parent);
    view->setModel(model);
    view->setEditTriggers(QAbstractItemView::NoEditTriggers);
    view->setSelectionBehavior(QAbstractItemView::SelectRows);
    // Tab leaves the table for the next control; the arrow keys move within it.
    view->setTabKeyNavigation(false);
    // Row headings start hidden, so a table that needs them, such as one over CompareModel with
    // its captions there, has to show them after this call.
    view->verticalHeader()->setVisible(false);
    // Rows of one line of text: the 25 levels fit the window.
    view->verticalHeader()->setDefaultSectionSize(view->fontMetrics().height() + 6);
    view->horizontalHeader()->setTextElideMode(Qt::ElideRight);
    return view;
}

}  // namespace ui
