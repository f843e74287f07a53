#pragma once

#include <cstddef>
#include <vector>

#include <QStringList>
#include <QWidget>

#include "display/BuildSheet.h"

class QComboBox;
class QTableView;

namespace ui {

struct SheetFormat;
class CompareModel;

// The workbench tab "对比": the current build beside the pinned builds, one row a
// figure, each pin with its difference from the baseline the player chooses, over
// the rows the window holds; and the buttons on the pin chosen in the box (load,
// copy its code, save, unpin), numbered from 1.
class CompareTab : public QWidget {
    Q_OBJECT

  public:
    CompareTab(const display::SheetRow& current, const std::vector<display::SheetRow>& pins,
               std::size_t maxPins, QWidget* parent = nullptr);

    // The rows changed: `pinLabels` names each pin, `baseline` is 0 for the current
    // build, N for pin N. fitColumns() fits the table to them.
    void reset(const SheetFormat& format, const QStringList& pinLabels, std::size_t baseline);
    void fitColumns();
    // Shows `baseline` in its box; returns whether that changed the box, which then
    // tells baselineChosen unless `quietly`.
    bool showBaseline(std::size_t baseline, bool quietly = false);

  Q_SIGNALS:
    void pinRequested();
    void loadRequested(std::size_t number);
    void copyRequested(std::size_t number);
    void saveRequested(std::size_t number);
    void unpinRequested(std::size_t number);
    void baselineChosen(std::size_t baseline);

  private:
    CompareModel* compareModel_ = nullptr;
    QTableView* compareTable_ = nullptr;
    QComboBox* baselineBox_ = nullptr;
};

}  // namespace ui
