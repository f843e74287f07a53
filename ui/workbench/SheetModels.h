#pragma once

#include <string>
#include <vector>

#include <QAbstractTableModel>
#include <QStringList>

class QTableView;

#include "display/BuildSheet.h"
#include "model/BuildFigures.h"

// The workbench's tables of figures as models over the rows the window holds: the
// growth table (one row a level) and the comparison of the current build with the
// pins (one row a figure). A figure's cell gives its text, under kSortRole its value
// (an undefined figure below every number) and, for a derived figure, the formula with
// the row's numbers as its tooltip.
namespace ui {

inline constexpr int kSortRole = Qt::UserRole;

// How the cells of the figures are written: the decimal separator.
struct SheetFormat {
    std::string separator = ".";
};

class GrowthModel : public QAbstractTableModel {
  public:
    explicit GrowthModel(const std::vector<display::SheetRow>& rows, QObject* parent = nullptr);

    // The rows changed: every cell is read again.
    void reset(const SheetFormat& format);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

  private:
    const std::vector<display::SheetRow>& rows_;
    SheetFormat format_;
};

// One row a figure, its caption as the row's heading (which stays in place when the
// table scrolls sideways); the columns: which way the figure counts, the current
// build, then each pin and its difference from the baseline (the current build or a
// pin), green where the pin is better, red where worse.
class CompareModel : public QAbstractTableModel {
  public:
    CompareModel(const display::SheetRow& current, const std::vector<display::SheetRow>& pins,
                 QObject* parent = nullptr);

    // The rows changed. `pinLabels` names each pin (its heading); `baseline` is 0 for
    // the current build, N for pin N.
    void reset(const SheetFormat& format, const QStringList& pinLabels, std::size_t baseline);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

  private:
    const display::SheetRow& baselineRow() const;
    QVariant figureData(const display::SheetRow& row, const builds::FigureInfo& info,
                        int role) const;
    QVariant differenceData(const display::SheetRow& row, const builds::FigureInfo& info,
                            int role) const;

    const display::SheetRow& current_;
    const std::vector<display::SheetRow>& pins_;
    SheetFormat format_;
    QStringList pinLabels_;
    std::size_t baseline_ = 0;
};

// A read-only table view of `model` whose rows are one line of text, so that the 25
// levels fit the window, and whose captions are elided where narrow.
QTableView* makeSheetView(QWidget* parent, QAbstractItemModel* model);

}  // namespace ui
