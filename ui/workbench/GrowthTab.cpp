/*
 * Builds the tab's table, figure list, chart and export buttons, and turns the current hero and
 * build into a chart, a CSV text or a PNG. reset() stores copies of the hero, build and target
 * armour and refreshes the table; ticking a figure or the comparison box redraws the chart from
 * that stored state. The export buttons ask for a path, run the export and hand a one-line result
 * to the report link. The rows and items are held by reference, so their owner must keep them
 * alive as long as the tab and update the rows before calling reset().
 */
#include "ui/workbench/GrowthTab.h"

#include <QBuffer>
#include <QCheckBox>
#include <QCoreApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QPixmap>
#include <QPushButton>
#include <QScrollBar>
#include <QSize>
#include <QSplitter>
#include <QTableView>
#include <QVBoxLayout>

#include <algorithm>

#include "display/BuildSheet.h"
#include "display/GrowthChart.h"
#include "display/Language.h"
#include "display/NumberText.h"
#include "platform/AtomicFile.h"
#include "ui/widgets/ControlProps.h"
#include "ui/workbench/GrowthChart.h"
#include "ui/workbench/SheetModels.h"

namespace ui {

namespace {

// Writes an export whole or not at all.
ActionResult writeExport(const QString& path, std::string_view bytes) {
    // The result tests true on success; otherwise its reason() ends up in the message the user
    // sees.
    const platform::WriteResult written = platform::writeFileAtomically(path.toStdString(), bytes);
    if (written) {
        return ActionResult::done();
    }
    // Both values go into one arg() call, so a "%2" inside the path stays as it is and is not
    // taken for the place of the reason.
    return ActionResult::refused(QCoreApplication::translate("GrowthTab", "无法写入 %1: %2")
                                     .arg(path, u8(written.reason()))
                                     .toStdString());
}

}  // namespace

GrowthTab::GrowthTab(const jet::Table& items, const std::vector<display::SheetRow>& rows,
                     Links links, QWidget* parent)
    : QWidget(parent), items_(items), rows_(rows), links_(std::move(links)) {
    QWidget* page = this;
    auto* layout = new QVBoxLayout(page);
    growthModel_ = new GrowthModel(rows_, this);
    growthTable_ = makeSheetView(page, growthModel_);
    growthTable_->setObjectName(QStringLiteral("WorkbenchGrowth"));
    // The table above the chart, the line between them where the player puts it: at
    // first the table shows every level, and the chart the room left.
    auto* split = new QSplitter(Qt::Vertical, page);
    split->setObjectName(QStringLiteral("WorkbenchGrowthSplit"));
    // Dragging the line stops at a pane's minimum size, so neither the table nor the chart can be
    // folded away.
    split->setChildrenCollapsible(false);
    split->addWidget(growthTable_);
    auto* chartArea = new QWidget(split);
    auto* chartRow = new QHBoxLayout(chartArea);
    chartRow->setContentsMargins(0, 0, 0, 0);
    // Made without a parent: chartArea becomes its parent once choiceColumn joins chartRow below,
    // and Qt then deletes it along with the tab.
    chartChoice_ = new QListWidget;
    chartChoice_->setObjectName(QStringLiteral("WorkbenchChartChoice"));
    for (const builds::FigureInfo& info : builds::allFigures()) {
        // The level is the chart's horizontal axis, so it is not offered as a line.
        if (info.figure == builds::Figure::Level) {
            continue;
        }
        auto* entry = new QListWidgetItem(u8(display::figureCaption(info.figure)), chartChoice_);
        // The figure travels with its entry as an integer, so chartedFigures() can cast it back
        // without reading the translated caption.
        entry->setData(Qt::UserRole, static_cast<int>(info.figure));
        const bool ticked =
            info.figure == builds::Figure::EffectiveHp || info.figure == builds::Figure::Dps;
        entry->setCheckState(ticked ? Qt::Checked : Qt::Unchecked);
    }
    // Connected after the loop, so setting the first ticks does not call showChart() once per
    // entry.
    connect(chartChoice_, &QListWidget::itemChanged, this, [this] { showChart(); });
    // The class has no Q_OBJECT of its own, so a plain tr() would look texts up under QWidget; the
    // context "GrowthTab" is therefore named in each call.
    chartRelative_ = new QCheckBox(QCoreApplication::translate("GrowthTab", "按等级1 = 100 比较"));
    chartRelative_->setObjectName(QStringLiteral("WorkbenchChartRelative"));
    chartRelative_->setToolTip(QCoreApplication::translate(
        "GrowthTab", "每个项目除以它在等级1的数值: 大小不同的项目可放在一起看"));
    connect(chartRelative_, &QCheckBox::toggled, this, [this] { showChart(); });
    auto* choiceColumn = new QVBoxLayout;
    choiceColumn->addWidget(chartChoice_, 1);
    choiceColumn->addWidget(chartRelative_);
    chartChoice_->setMaximumWidth(180);
    chartChoice_->setMinimumHeight(48);
    chartRow->addLayout(choiceColumn);
    QString why;
    // A null view is an expected outcome: `why` then tells the reason, a label takes the chart's
    // place, and the table and the CSV export go on working.
    chartView_ = makeGrowthChartView(page, why);
    if (chartView_ != nullptr) {
        chartView_->setMinimumHeight(80);
        chartRow->addWidget(chartView_, 1);
    } else {
        chartMissing_ = QCoreApplication::translate("GrowthTab", "无法载入图表模块: ") + why;
        auto* missing = new QLabel(chartMissing_);
        missing->setWordWrap(true);
        chartRow->addWidget(missing, 1);
    }
    split->addWidget(chartArea);
    // The height at which the table needs no vertical scrolling: its header, one row of default
    // height per level, both frame edges and the horizontal scroll bar. For levels 1 to 25 the row
    // count is 25 - 1 + 1 = 25.
    const int allLevels = growthTable_->horizontalHeader()->sizeHint().height() +
                          (builds::kMaxLevel - builds::kMinLevel + 1) *
                              growthTable_->verticalHeader()->defaultSectionSize() +
                          2 * growthTable_->frameWidth() +
                          growthTable_->horizontalScrollBar()->sizeHint().height();
    split->setSizes({allLevels, 1});
    // When the tab is resized the table keeps its height and the chart takes up the difference.
    split->setStretchFactor(0, 0);
    split->setStretchFactor(1, 1);
    layout->addWidget(split, 1);

    auto* buttons = new QHBoxLayout;
    auto* csv = new QPushButton(QCoreApplication::translate("GrowthTab", "导出CSV..."));
    auto* png = new QPushButton(QCoreApplication::translate("GrowthTab", "导出图表PNG..."));
    connect(csv, &QPushButton::clicked, this, [this] { exportCsvAsked(); });
    connect(png, &QPushButton::clicked, this, [this] { exportChartAsked(); });
    buttons->addWidget(csv);
    buttons->addWidget(png);
    buttons->addStretch(1);
    layout->addLayout(buttons);
}

// The state is stored before the model is told to read the rows again. The decimal separator is
// fetched on each reset, so a changed setting shows from the next one. The chart still shows the
// old build until showChart() is called.
void GrowthTab::reset(const std::optional<CHero>& base, const builds::Build& build,
                      double targetArmour) {
    base_ = base;
    build_ = build;
    targetArmour_ = targetArmour;
    growthModel_->reset({display::userDecimalSeparator()});
}

// Does nothing without a view, so the tick signals and outside callers need not know whether the
// chart module was loaded.
void GrowthTab::showChart() {
    if (chartView_ != nullptr) {
        chartView_->showChart(chartPicture());
    }
}

// Walks the list from top to bottom, so the result follows the order of allFigures() and not the
// order of ticking. It is empty when nothing is ticked; with the first ticks it holds EffectiveHp
// and Dps.
std::vector<builds::Figure> GrowthTab::chartedFigures() const {
    std::vector<builds::Figure> charted;
    for (int i = 0; i < chartChoice_->count(); ++i) {
        const QListWidgetItem* entry = chartChoice_->item(i);
        if (entry->checkState() == Qt::Checked) {
            charted.push_back(static_cast<builds::Figure>(entry->data(Qt::UserRole).toInt()));
        }
    }
    return charted;
}

// Has the display layer compute the chart from the stored build, the ticks and the comparison box,
// then converts it to the type the view draws. The screen and the PNG export both come through
// here, so they show the same lines. base_ is passed on even when it holds no hero.
ChartPicture GrowthTab::chartPicture() const {
    const display::GrowthChartPicture chart =
        display::growthChart(base_, build_, rows_, chartedFigures(), chartRelative_->isChecked());
    ChartPicture picture;
    picture.title = u8(chart.title);
    picture.firstLevel = chart.firstLevel;
    picture.lastLevel = chart.lastLevel;
    picture.currentLevel = chart.currentLevel;
    picture.valueTitle = u8(chart.valueTitle);
    for (const display::ChartLine& line : chart.lines) {
        ChartLine shown{u8(display::figureCaption(line.figure)), {}};
        for (const auto& [level, value] : line.points) {
            shown.points.append(QPointF(level, value));
        }
        picture.lines.append(std::move(shown));
    }
    picture.low = chart.low;
    picture.high = chart.high;
    picture.step = chart.step;
    return picture;
}

// The CSV needs a hero to dereference, so without one the export is refused before any file is
// touched.
ActionResult GrowthTab::exportCsv(const QString& path) {
    if (!base_) {
        return ActionResult::refused(
            QCoreApplication::translate("GrowthTab", "无法写入 %1").arg(path).toStdString());
    }
    return writeExport(path, display::growthCsv(*base_, build_, items_, targetArmour_));
}

// chartMissing_ was set in the constructor in exactly the case where the view is null, so the
// refusal has a text.
ActionResult GrowthTab::exportChart(const QString& path) {
    if (chartView_ == nullptr) {
        return ActionResult::refused(chartMissing_.toStdString());
    }
    // Drawn apart at one size, whatever the view's, with the hero and build as title.
    const QPixmap picture = chartView_->render(
        chartPicture(), QSize(display::kChartExportWidth, display::kChartExportHeight));
    // The PNG is encoded in memory first: if that fails, the file at `path` is left as it was. The
    // string_view passed to writeExport() points into this array, which must live until the write
    // returns.
    QByteArray png;
    QBuffer buffer(&png);
    if (!buffer.open(QIODevice::WriteOnly) || !picture.save(&buffer, "PNG")) {
        return ActionResult::refused(
            QCoreApplication::translate("GrowthTab", "无法生成图表 %1").arg(path).toStdString());
    }
    return writeExport(path,
                       std::string_view(png.constData(), static_cast<std::size_t>(png.size())));
}

// The name is made from the stored hero and level and the present ticks, so it changes with them;
// nothing is created on disk here.
QString GrowthTab::suggestedExportPath(ExportKind kind) const {
    const std::string name = display::growthExportName(
        kind == ExportKind::Csv ? display::GrowthExport::Csv : display::GrowthExport::Chart, base_,
        build_.level, chartedFigures());
    return QDir(links_.exportFolder()).filePath(u8(name));
}

QString GrowthTab::askExportPath(ExportKind kind) {
    const QString suggested = suggestedExportPath(kind);
    // Creates the proposed folder, with missing parents, so that the dialog can open in it. This
    // happens even if the user then cancels.
    QDir().mkpath(QFileInfo(suggested).path());
    return kind == ExportKind::Csv
               ? QFileDialog::getSaveFileName(this,
                                              QCoreApplication::translate("GrowthTab", "导出CSV"),
                                              suggested, QStringLiteral("CSV (*.csv)"))
               : QFileDialog::getSaveFileName(this,
                                              QCoreApplication::translate("GrowthTab", "导出图表"),
                                              suggested, QStringLiteral("PNG (*.png)"));
}

void GrowthTab::exportCsvAsked() {
    const QString path = askExportPath(ExportKind::Csv);
    // An empty path means the dialog was cancelled: nothing is written and nothing is reported.
    if (!path.isEmpty()) {
        const ActionResult exported = exportCsv(path);
        links_.report(exported ? QCoreApplication::translate("GrowthTab", "已导出 %1").arg(path)
                               : u8(exported.reason()));
    }
}

// Takes the same course as exportCsvAsked(); a missing chart module is reported after the dialog,
// when exportChart() refuses.
void GrowthTab::exportChartAsked() {
    const QString path = askExportPath(ExportKind::Chart);
    if (!path.isEmpty()) {
        const ActionResult exported = exportChart(path);
        links_.report(exported ? QCoreApplication::translate("GrowthTab", "已导出 %1").arg(path)
                               : u8(exported.reason()));
    }
}

}  // namespace ui
