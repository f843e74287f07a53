#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <QWidget>

#include "display/BuildSheet.h"
#include "model/Build.h"
#include "model/CommonHero.h"
#include "platform/jet/Table.h"
#include "ui/workbench/ActionResult.h"

class QCheckBox;
class QListWidget;
class QTableView;

namespace ui {

struct ChartPicture;
class GrowthChartView;
class GrowthModel;

// The workbench tab "成长": the current build over the levels 1 to 25 as a table of
// the rows the window holds, the chart of the ticked figures below it, and their
// exports.
class GrowthTab : public QWidget {
  public:
    struct Links {
        // The folder the export dialogs start in.
        std::function<QString()> exportFolder;
        // A one-line report in the window's status line.
        std::function<void(const QString&)> report;
    };

    GrowthTab(const jet::Table& items, const std::vector<display::SheetRow>& rows, Links links,
              QWidget* parent = nullptr);

    // The rows changed, for the build `build` of the hero `base` (none where the data
    // cannot compute it): the table reads them again. The chart follows in showChart().
    void reset(const std::optional<CHero>& base, const builds::Build& build, double targetArmour);
    // Draws the chart of the ticked figures.
    void showChart();

    // Exports of the growth table and of its chart, each file written whole or not at
    // all; refused with the reason when it is not written.
    ActionResult exportCsv(const QString& path);
    ActionResult exportChart(const QString& path);
    // Where the export dialog proposes to write: the export folder, and a name that
    // says what the file holds (the hero, the level and, for the chart, its figures).
    enum class ExportKind { Csv, Chart };
    QString suggestedExportPath(ExportKind kind) const;

  private:
    // The ticked figures, in the list's order.
    std::vector<builds::Figure> chartedFigures() const;
    // The chart of the ticked figures over the level.
    ChartPicture chartPicture() const;
    QString askExportPath(ExportKind kind);
    void exportCsvAsked();
    void exportChartAsked();

    const jet::Table& items_;
    const std::vector<display::SheetRow>& rows_;
    Links links_;
    std::optional<CHero> base_;
    builds::Build build_;
    double targetArmour_ = 0.0;

    GrowthModel* growthModel_ = nullptr;
    QTableView* growthTable_ = nullptr;
    QListWidget* chartChoice_ = nullptr;
    QCheckBox* chartRelative_ = nullptr;    // each figure relative to its value at level 1
    GrowthChartView* chartView_ = nullptr;  // null when its module cannot be loaded
    QString chartMissing_;                  // then why
};

}  // namespace ui
