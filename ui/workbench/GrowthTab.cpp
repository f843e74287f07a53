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
#include <QRegularExpression>
#include <QScrollBar>
#include <QSplitter>
#include <QTableView>
#include <QVBoxLayout>

#include <algorithm>

#include "display/BuildSheet.h"
#include "display/ChartScale.h"
#include "display/Language.h"
#include "display/NumberText.h"
#include "model/BuildCode.h"
#include "platform/AtomicFile.h"
#include "ui/widgets/ControlProps.h"
#include "ui/workbench/GrowthChart.h"
#include "ui/workbench/SheetModels.h"

namespace ui {

namespace {

// Writes an export whole or not at all.
ActionResult writeExport(const QString& path, std::string_view bytes) {
    const platform::WriteResult written = platform::writeFileAtomically(path.toStdString(), bytes);
    if (written) {
        return ActionResult::done();
    }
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
    split->setChildrenCollapsible(false);
    split->addWidget(growthTable_);
    auto* chartArea = new QWidget(split);
    auto* chartRow = new QHBoxLayout(chartArea);
    chartRow->setContentsMargins(0, 0, 0, 0);
    chartChoice_ = new QListWidget;
    chartChoice_->setObjectName(QStringLiteral("WorkbenchChartChoice"));
    for (const builds::FigureInfo& info : builds::allFigures()) {
        if (info.figure == builds::Figure::Level) {
            continue;
        }
        auto* entry = new QListWidgetItem(u8(display::figureCaption(info.figure)), chartChoice_);
        entry->setData(Qt::UserRole, static_cast<int>(info.figure));
        const bool ticked =
            info.figure == builds::Figure::EffectiveHp || info.figure == builds::Figure::Dps;
        entry->setCheckState(ticked ? Qt::Checked : Qt::Unchecked);
    }
    connect(chartChoice_, &QListWidget::itemChanged, this, [this] { showChart(); });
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
    const int allLevels = growthTable_->horizontalHeader()->sizeHint().height() +
                          (builds::kMaxLevel - builds::kMinLevel + 1) *
                              growthTable_->verticalHeader()->defaultSectionSize() +
                          2 * growthTable_->frameWidth() +
                          growthTable_->horizontalScrollBar()->sizeHint().height();
    split->setSizes({allLevels, 1});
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

void GrowthTab::reset(const std::optional<CHero>& base, const builds::Build& build,
                      double targetArmour) {
    base_ = base;
    build_ = build;
    targetArmour_ = targetArmour;
    growthModel_->reset({display::userDecimalSeparator()});
}

void GrowthTab::showChart() {
    if (chartView_ != nullptr) {
        chartView_->showChart(chartPicture());
    }
}

ChartPicture GrowthTab::chartPicture() const {
    ChartPicture picture;
    picture.title = QCoreApplication::translate("GrowthTab", "成长(等级 1-25)");
    if (base_) {
        picture.title = QCoreApplication::translate("GrowthTab", "%1 %2级  %3")
                            .arg(u8(display::dataText(base_->strHeroTitlCN, base_->strHeroTitlEN)))
                            .arg(build_.level)
                            .arg(u8(builds::encodeBuildCode(build_)));
    }
    picture.firstLevel = builds::kMinLevel;
    picture.lastLevel = builds::kMaxLevel;
    picture.currentLevel = build_.level;
    const bool relative = chartRelative_->isChecked();
    picture.valueTitle =
        relative ? QCoreApplication::translate("GrowthTab", "等级1 = 100") : QString();
    double low = 0.0;
    double high = relative ? 100.0 : 1.0;
    for (int i = 0; i < chartChoice_->count(); ++i) {
        const QListWidgetItem* entry = chartChoice_->item(i);
        if (entry->checkState() != Qt::Checked) {
            continue;
        }
        const auto figure = static_cast<builds::Figure>(entry->data(Qt::UserRole).toInt());
        ChartLine line{entry->text(), {}};
        // Relative to level 1, figures of any size share the axis; a figure without a
        // value at level 1 (or of 0 there) is left out of that view.
        std::optional<extended::Real> first;
        if (relative && !rows_.empty()) {
            first = display::cellValue(rows_.front(), figure);
            if (!first || *first == 0) {
                continue;
            }
        }
        for (const display::SheetRow& row : rows_) {
            if (const std::optional<extended::Real> value = display::cellValue(row, figure)) {
                const double y = static_cast<double>(relative ? *value / *first * 100 : *value);
                line.points.append(QPointF(row.level, y));
                low = std::min(low, y);
                high = std::max(high, y);
            }
        }
        picture.lines.append(std::move(line));
    }
    const display::AxisScale scale = display::niceScale(low, high);
    picture.low = scale.low;
    picture.high = scale.high;
    picture.step = scale.step;
    return picture;
}

ActionResult GrowthTab::exportCsv(const QString& path) {
    if (!base_) {
        return ActionResult::refused(
            QCoreApplication::translate("GrowthTab", "无法写入 %1").arg(path).toStdString());
    }
    return writeExport(path, display::growthCsv(*base_, build_, items_, targetArmour_));
}

ActionResult GrowthTab::exportChart(const QString& path) {
    if (chartView_ == nullptr) {
        return ActionResult::refused(chartMissing_.toStdString());
    }
    // Drawn apart at one size, whatever the view's, with the hero and build as title.
    const QPixmap picture = chartView_->render(chartPicture(), kChartExportSize);
    QByteArray png;
    QBuffer buffer(&png);
    if (!buffer.open(QIODevice::WriteOnly) || !picture.save(&buffer, "PNG")) {
        return ActionResult::refused(
            QCoreApplication::translate("GrowthTab", "无法生成图表 %1").arg(path).toStdString());
    }
    return writeExport(path,
                       std::string_view(png.constData(), static_cast<std::size_t>(png.size())));
}

QString GrowthTab::suggestedExportPath(ExportKind kind) const {
    QString name = kind == ExportKind::Csv ? QCoreApplication::translate("GrowthTab", "成长表")
                                           : QCoreApplication::translate("GrowthTab", "成长图");
    if (base_) {
        name +=
            QLatin1Char('-') + u8(display::dataText(base_->strHeroTitlCN, base_->strHeroTitlEN));
    }
    name += QCoreApplication::translate("GrowthTab", "-%1级").arg(build_.level);
    if (kind == ExportKind::Chart) {
        QStringList charted;
        for (int i = 0; i < chartChoice_->count(); ++i) {
            if (chartChoice_->item(i)->checkState() == Qt::Checked) {
                charted << chartChoice_->item(i)->text();
            }
        }
        if (!charted.isEmpty()) {
            name += QLatin1Char('-') + charted.join(QLatin1Char('+'));
        }
    }
    // A name from the data store never reaches into another folder.
    static const QRegularExpression unusable(QStringLiteral("[/\\\\:*?\"<>|\\x00-\\x1f]"));
    name.replace(unusable, QStringLiteral("_"));
    name += kind == ExportKind::Csv ? QStringLiteral(".csv") : QStringLiteral(".png");
    return QDir(links_.exportFolder()).filePath(name);
}

QString GrowthTab::askExportPath(ExportKind kind) {
    const QString suggested = suggestedExportPath(kind);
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
    if (!path.isEmpty()) {
        const ActionResult exported = exportCsv(path);
        links_.report(exported ? QCoreApplication::translate("GrowthTab", "已导出 %1").arg(path)
                               : u8(exported.reason()));
    }
}

void GrowthTab::exportChartAsked() {
    const QString path = askExportPath(ExportKind::Chart);
    if (!path.isEmpty()) {
        const ActionResult exported = exportChart(path);
        links_.report(exported ? QCoreApplication::translate("GrowthTab", "已导出 %1").arg(path)
                               : u8(exported.reason()));
    }
}

}  // namespace ui
