#include "ui/workbench/WorkbenchWindow.h"

#include <QBuffer>
#include <QCheckBox>
#include <QClipboard>
#include <QCloseEvent>
#include <QComboBox>
#include <QDir>
#include <QDoubleSpinBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPixmap>
#include <QPushButton>
#include <QRegularExpression>
#include <QSignalBlocker>
#include <QTabWidget>
#include <QTableView>
#include <QVBoxLayout>

#include <cstring>

#include "display/BuildSummary.h"
#include "display/ChartScale.h"
#include "display/NumberText.h"
#include "model/BuildCode.h"
#include "model/TargetArmour.h"
#include "platform/AtomicFile.h"
#include "platform/jet/Value.h"
#include "ui/workbench/BuildShortcuts.h"
#include "ui/workbench/GrowthChart.h"
#include "ui/workbench/OptimizerTab.h"
#include "ui/workbench/RankingModel.h"
#include "ui/workbench/SavedBuilds.h"
#include "ui/workbench/SheetModels.h"
#include "ui/workbench/WorkbenchPosition.h"

namespace ui {

namespace {

QString u8(const std::string& text) {
    return QString::fromStdString(text);
}

QString u8(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// The figures tab is the comparison without pins.
const std::vector<display::SheetRow> kNoPins;

QTableView* makeView(QWidget* parent, QAbstractItemModel* model) {
    auto* view = new QTableView(parent);
    view->setModel(model);
    view->setEditTriggers(QAbstractItemView::NoEditTriggers);
    view->setSelectionBehavior(QAbstractItemView::SelectRows);
    // Tab leaves the table for the next control; the arrow keys move within it.
    view->setTabKeyNavigation(false);
    view->verticalHeader()->setVisible(false);
    // Rows of one line of text: the 25 levels fit the window.
    view->verticalHeader()->setDefaultSectionSize(view->fontMetrics().height() + 6);
    view->horizontalHeader()->setTextElideMode(Qt::ElideRight);
    return view;
}

// Writes an export whole or not at all: nothing when it is written, otherwise why not.
std::optional<std::string> writeExport(const QString& path, std::string_view bytes) {
    const platform::WriteResult written = platform::writeFileAtomically(path.toStdString(), bytes);
    if (written) {
        return std::nullopt;
    }
    return "无法写入 " + path.toStdString() + ": " + written.reason();
}

}  // namespace

WorkbenchWindow::WorkbenchWindow(const jet::Table& heroes, const jet::Table& items,
                                 WorkbenchLinks links, SavedBuilds& saved, std::string previousLast,
                                 QWidget* parent)
    : QWidget(parent, Qt::Window),
      heroes_(heroes),
      items_(items),
      links_(std::move(links)),
      saved_(saved),
      previousLast_(std::move(previousLast)) {
    setObjectName(QStringLiteral("Workbench"));
    setWindowTitle(tr("构建工作台"));
    auto* layout = new QVBoxLayout(this);
    tabs_ = new QTabWidget(this);
    tabs_->setObjectName(QStringLiteral("WorkbenchTabs"));
    tabs_->addTab(makeFiguresTab(), tr("当前构建"));
    tabs_->addTab(makeGrowthTab(), tr("成长"));
    tabs_->addTab(makeCompareTab(), tr("对比"));
    tabs_->addTab(makeRankingTab(), tr("物品排行"));
    tabs_->addTab(makeSavedTab(), tr("已存构建"));
    optimizerTab_ = new OptimizerTab(heroes_, items_, links_.currentBuild);
    optimizerTab_->setObjectName(QStringLiteral("WorkbenchOptimizer"));
    connect(optimizerTab_, &OptimizerTab::buildChosen, this, [this](const builds::Build& build) {
        if (!loadChecked(build)) {
            report(u8("已载入优化结果 " + builds::encodeBuildCode(build)));
        }
    });
    tabs_->addTab(optimizerTab_, OptimizerTab::title());
    layout->addWidget(tabs_);
    status_ = new QLabel(this);
    status_->setObjectName(QStringLiteral("WorkbenchStatus"));
    status_->setTextFormat(Qt::PlainText);
    layout->addWidget(status_);
    resize(1000, 760);
}

WorkbenchWindow::~WorkbenchWindow() {
    if (isVisible()) {
        savePosition();
    }
}

QWidget* WorkbenchWindow::makeFiguresTab() {
    auto* page = new QWidget;
    auto* layout = new QVBoxLayout(page);
    auto* codeRow = new QHBoxLayout;
    codeRow->addWidget(new QLabel(QStringLiteral("构建代码:")));
    codeEdit_ = new QLineEdit;
    codeEdit_->setObjectName(QStringLiteral("WorkbenchCode"));
    codeEdit_->setToolTip(QStringLiteral("输入或粘贴构建代码, 按回车载入"));
    installBuildCodeKeys(
        codeEdit_, [this] { Q_EMIT copyRequested(); }, [this] { Q_EMIT pasteRequested(); });
    connect(codeEdit_, &QLineEdit::returnPressed, this,
            [this] { Q_EMIT codeEntered(codeEdit_->text().trimmed().toStdString()); });
    codeRow->addWidget(codeEdit_, 1);
    auto* copy = new QPushButton(QStringLiteral("复制(Ctrl+C)"));
    auto* paste = new QPushButton(QStringLiteral("粘贴(Ctrl+V)"));
    auto* summary = new QPushButton(QStringLiteral("复制构建说明"));
    summary->setObjectName(QStringLiteral("WorkbenchCopySummary"));
    summary->setToolTip(QStringLiteral("英雄、等级、物品名称、额外属性和主要数值, 以文字复制"));
    auto* pinButton = new QPushButton(QStringLiteral("固定当前构建"));
    connect(copy, &QPushButton::clicked, this, [this] { Q_EMIT copyRequested(); });
    connect(summary, &QPushButton::clicked, this, [this] { copySummary(); });
    connect(paste, &QPushButton::clicked, this, [this] { Q_EMIT pasteRequested(); });
    connect(pinButton, &QPushButton::clicked, this, [this] { pin(); });
    codeRow->addWidget(copy);
    codeRow->addWidget(paste);
    codeRow->addWidget(summary);
    codeRow->addWidget(pinButton);
    layout->addLayout(codeRow);

    auto* armourRow = new QHBoxLayout;
    armourRow->addWidget(new QLabel(QStringLiteral("目标护甲:")));
    targetArmourEdit_ = new QDoubleSpinBox;
    targetArmourEdit_->setObjectName(QStringLiteral("WorkbenchTargetArmour"));
    targetArmourEdit_->setRange(builds::kLowestTargetArmour, builds::kHighestTargetArmour);
    targetArmourEdit_->setDecimals(builds::kTargetArmourDecimals);
    connect(targetArmourEdit_, &QDoubleSpinBox::valueChanged, this,
            [this](double value) { setTargetArmour(value); });
    armourRow->addWidget(targetArmourEdit_);
    armourRow->addStretch(1);
    layout->addLayout(armourRow);

    figuresModel_ = new CompareModel(currentRow_, kNoPins, this);
    figuresTable_ = makeView(page, figuresModel_);
    figuresTable_->verticalHeader()->setVisible(true);
    figuresTable_->setObjectName(QStringLiteral("WorkbenchFigures"));
    layout->addWidget(figuresTable_, 1);
    return page;
}

QWidget* WorkbenchWindow::makeGrowthTab() {
    auto* page = new QWidget;
    auto* layout = new QVBoxLayout(page);
    growthModel_ = new GrowthModel(growthRows_, this);
    growthTable_ = makeView(page, growthModel_);
    growthTable_->setObjectName(QStringLiteral("WorkbenchGrowth"));
    layout->addWidget(growthTable_, 1);

    auto* chartRow = new QHBoxLayout;
    chartChoice_ = new QListWidget;
    chartChoice_->setObjectName(QStringLiteral("WorkbenchChartChoice"));
    for (const builds::FigureInfo& info : builds::allFigures()) {
        if (info.figure == builds::Figure::Level) {
            continue;
        }
        auto* entry = new QListWidgetItem(u8(info.caption), chartChoice_);
        entry->setData(Qt::UserRole, static_cast<int>(info.figure));
        const bool ticked =
            info.figure == builds::Figure::EffectiveHp || info.figure == builds::Figure::Dps;
        entry->setCheckState(ticked ? Qt::Checked : Qt::Unchecked);
    }
    connect(chartChoice_, &QListWidget::itemChanged, this, [this] { showChart(); });
    chartRelative_ = new QCheckBox(QStringLiteral("按等级1 = 100 比较"));
    chartRelative_->setObjectName(QStringLiteral("WorkbenchChartRelative"));
    chartRelative_->setToolTip(
        QStringLiteral("每个项目除以它在等级1的数值: 大小不同的项目可放在一起看"));
    connect(chartRelative_, &QCheckBox::toggled, this, [this] { showChart(); });
    auto* choiceColumn = new QVBoxLayout;
    choiceColumn->addWidget(chartChoice_, 1);
    choiceColumn->addWidget(chartRelative_);
    chartChoice_->setMaximumWidth(180);
    chartRow->addLayout(choiceColumn);
    QString why;
    chartView_ = makeGrowthChartView(page, why);
    if (chartView_ != nullptr) {
        chartView_->setMinimumHeight(320);
        chartRow->addWidget(chartView_, 1);
    } else {
        chartMissing_ = QStringLiteral("无法载入图表模块: ") + why;
        auto* missing = new QLabel(chartMissing_);
        missing->setWordWrap(true);
        chartRow->addWidget(missing, 1);
    }
    layout->addLayout(chartRow, 2);

    auto* buttons = new QHBoxLayout;
    auto* csv = new QPushButton(QStringLiteral("导出CSV..."));
    auto* png = new QPushButton(QStringLiteral("导出图表PNG..."));
    connect(csv, &QPushButton::clicked, this, [this] { exportCsvAsked(); });
    connect(png, &QPushButton::clicked, this, [this] { exportChartAsked(); });
    buttons->addWidget(csv);
    buttons->addWidget(png);
    buttons->addStretch(1);
    layout->addLayout(buttons);
    return page;
}

QWidget* WorkbenchWindow::makeCompareTab() {
    auto* page = new QWidget;
    auto* layout = new QVBoxLayout(page);
    compareModel_ = new CompareModel(currentRow_, pinRows_, this);
    compareTable_ = makeView(page, compareModel_);
    compareTable_->verticalHeader()->setVisible(true);
    compareTable_->setObjectName(QStringLiteral("WorkbenchCompare"));
    layout->addWidget(compareTable_, 1);

    auto* row = new QHBoxLayout;
    auto* choice = new QComboBox;
    for (std::size_t n = 1; n <= kMaxPins; ++n) {
        choice->addItem(QStringLiteral("固定%1").arg(n));
    }
    const auto chosen = [choice] { return static_cast<std::size_t>(choice->currentIndex()); };
    auto* pinButton = new QPushButton(QStringLiteral("固定当前构建"));
    auto* load = new QPushButton(QStringLiteral("载入"));
    auto* copy = new QPushButton(QStringLiteral("复制代码"));
    auto* save = new QPushButton(QStringLiteral("保存"));
    auto* remove = new QPushButton(QStringLiteral("取消固定"));
    choice->setObjectName(QStringLiteral("WorkbenchPinChoice"));
    pinButton->setObjectName(QStringLiteral("WorkbenchPin"));
    load->setObjectName(QStringLiteral("WorkbenchLoadPin"));
    copy->setObjectName(QStringLiteral("WorkbenchCopyPin"));
    save->setObjectName(QStringLiteral("WorkbenchSavePin"));
    remove->setObjectName(QStringLiteral("WorkbenchUnpin"));
    connect(pinButton, &QPushButton::clicked, this, [this] { pin(); });
    connect(load, &QPushButton::clicked, this, [this, chosen] { loadPin(chosen() + 1); });
    connect(copy, &QPushButton::clicked, this, [this, chosen] { copyPin(chosen() + 1); });
    connect(save, &QPushButton::clicked, this, [this, chosen] { savePin(chosen() + 1, {}); });
    connect(remove, &QPushButton::clicked, this, [this, chosen] { unpin(chosen() + 1); });
    row->addWidget(pinButton);
    row->addWidget(choice);
    for (QPushButton* button : {load, copy, save, remove}) {
        row->addWidget(button);
    }
    row->addStretch(1);
    row->addWidget(new QLabel(QStringLiteral("差值基准:")));
    baselineBox_ = new QComboBox;
    baselineBox_->setObjectName(QStringLiteral("WorkbenchBaseline"));
    baselineBox_->addItem(QStringLiteral("当前构建"));
    for (std::size_t n = 1; n <= kMaxPins; ++n) {
        baselineBox_->addItem(QStringLiteral("固定%1").arg(n));
    }
    connect(baselineBox_, &QComboBox::currentIndexChanged, this,
            [this](int index) { setBaseline(static_cast<std::size_t>(index)); });
    row->addWidget(baselineBox_);
    layout->addLayout(row);
    return page;
}

QWidget* WorkbenchWindow::makeRankingTab() {
    auto* page = new QWidget;
    auto* layout = new QVBoxLayout(page);
    auto* row = new QHBoxLayout;
    row->addWidget(new QLabel(QStringLiteral("项目:")));
    rankFigureBox_ = new QComboBox;
    rankFigureBox_->setObjectName(QStringLiteral("WorkbenchRankFigure"));
    for (const builds::FigureInfo& info : builds::goalFigures()) {
        rankFigureBox_->addItem(u8(info.caption), static_cast<int>(info.figure));
    }
    connect(rankFigureBox_, &QComboBox::currentIndexChanged, this, [this](int index) {
        setRankFigure(static_cast<builds::Figure>(rankFigureBox_->itemData(index).toInt()));
    });
    row->addWidget(rankFigureBox_);
    row->addWidget(new QLabel(QStringLiteral("物品栏满时替换:")));
    replaceSlotBox_ = new QComboBox;
    for (int slot = 1; slot <= 6; ++slot) {
        replaceSlotBox_->addItem(QStringLiteral("第%1格").arg(slot));
    }
    replaceSlotBox_->setCurrentIndex(static_cast<int>(replaceSlot_));
    connect(replaceSlotBox_, &QComboBox::currentIndexChanged, this,
            [this](int index) { setReplaceSlot(static_cast<std::size_t>(index)); });
    row->addWidget(replaceSlotBox_);
    row->addStretch(1);
    layout->addLayout(row);

    auto* findRow = new QHBoxLayout;
    findRow->addWidget(new QLabel(QStringLiteral("查找:")));
    rankingFilter_ = new QLineEdit;
    rankingFilter_->setObjectName(QStringLiteral("WorkbenchRankingFilter"));
    rankingFilter_->setPlaceholderText(QStringLiteral("物品名称、商店(如 商店3)或编号"));
    rankingFilter_->setClearButtonEnabled(true);
    connect(rankingFilter_, &QLineEdit::textChanged, this,
            [this](const QString& text) { rankingProxy_->setSearch(text); });
    findRow->addWidget(rankingFilter_, 1);
    layout->addLayout(findRow);

    rankingModel_ = new RankingModel(ranking_,
                                     {[this](std::int32_t serial) { return itemName(serial); },
                                      [this](std::int32_t serial) { return itemIcon(serial); }},
                                     this);
    rankingProxy_ = new RankingSearch(rankingModel_, this);
    rankingView_ = new QTableView(page);
    rankingView_->setModel(rankingProxy_);
    rankingView_->setObjectName(QStringLiteral("WorkbenchRanking"));
    rankingView_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    rankingView_->setSelectionBehavior(QAbstractItemView::SelectRows);
    rankingView_->setTabKeyNavigation(false);
    rankingView_->verticalHeader()->setVisible(false);
    rankingView_->setIconSize(QSize(24, 24));
    rankingView_->setSortingEnabled(true);
    // Best gain first until the player sorts by another column.
    rankingView_->sortByColumn(RankingModel::Gain, Qt::DescendingOrder);
    rankingView_->setToolTip(QStringLiteral("双击: 在主窗口买下该物品"));
    connect(rankingView_, &QTableView::doubleClicked, this, [this](const QModelIndex& index) {
        const QModelIndex source = rankingProxy_->mapToSource(index);
        if (source.isValid()) {
            buyRanked(rankingModel_->serialAt(source.row()));
        }
    });
    layout->addWidget(rankingView_, 1);
    return page;
}

void WorkbenchWindow::buyRanked(std::int32_t serial) {
    links_.buyItem(serial, replaceSlot_);
    report(u8("已买下 " + itemName(serial)));
}

void WorkbenchWindow::setRankingFilter(const std::string& text) {
    rankingFilter_->setText(u8(text));
}

std::string WorkbenchWindow::rankingSearch() const {
    return rankingFilter_->text().trimmed().toStdString();
}

std::vector<builds::ItemGain> WorkbenchWindow::shownRanking() const {
    std::vector<builds::ItemGain> shown;
    for (int row = 0; row < rankingProxy_->rowCount(); ++row) {
        const QModelIndex source = rankingProxy_->mapToSource(rankingProxy_->index(row, 0));
        shown.push_back(ranking_[static_cast<std::size_t>(source.row())]);
    }
    return shown;
}

void WorkbenchWindow::refresh() {
    build_ = links_.currentBuild();
    try {
        if (!base_ || base_->intHeroSN != build_.heroSN) {
            base_ = builds::readHero(heroes_, build_.heroSN);
        }
        const display::SheetOptions options{targetArmour_, display::userDecimalSeparator()};
        currentRow_ = display::sheetRow(*base_, build_, items_, options);
        growthRows_ = display::growthTable(*base_, build_, items_, options);
        pinRows_.clear();
        for (const builds::Build& pinned : pins_) {
            pinRows_.push_back(display::sheetRow(builds::readHero(heroes_, pinned.heroSN), pinned,
                                                 items_, options));
        }
        ranking_ = builds::rankItems(*base_, build_, items_, rankFigure_,
                                     builds::FigureContext{targetArmour_}, replaceSlot_);
    } catch (const builds::EvaluationError& error) {
        base_.reset();
        report(u8(std::string(error.what())));
        return;
    }
    showCurrentCode();
    showFigures();
    showGrowth();
    showComparison();
    showRanking();
    showSaved();
}

void WorkbenchWindow::showFigures() {
    figuresModel_->reset(sheetFormat(), {}, 0);
    figuresTable_->resizeColumnsToContents();
}

void WorkbenchWindow::showGrowth() {
    growthModel_->reset(sheetFormat());
    showChart();
}

SheetFormat WorkbenchWindow::sheetFormat() const {
    return {display::userDecimalSeparator()};
}

void WorkbenchWindow::showChart() {
    if (chartView_ != nullptr) {
        chartView_->showChart(chartPicture());
    }
}

ChartPicture WorkbenchWindow::chartPicture() const {
    ChartPicture picture;
    picture.title = QStringLiteral("成长(等级 1-25)");
    if (base_) {
        picture.title = QStringLiteral("%1 %2级  %3")
                            .arg(u8(base_->strHeroTitlCN))
                            .arg(build_.level)
                            .arg(u8(builds::encodeBuildCode(build_)));
    }
    picture.firstLevel = builds::kMinLevel;
    picture.lastLevel = builds::kMaxLevel;
    picture.currentLevel = build_.level;
    const bool relative = chartRelative_->isChecked();
    picture.valueTitle = relative ? QStringLiteral("等级1 = 100") : QString();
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
        if (relative && !growthRows_.empty()) {
            first = display::cellValue(growthRows_.front(), figure);
            if (!first || *first == 0) {
                continue;
            }
        }
        for (const display::SheetRow& row : growthRows_) {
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

void WorkbenchWindow::showComparison() {
    QStringList labels;
    for (std::size_t p = 0; p < pins_.size(); ++p) {
        labels << pinLabel(p);
    }
    compareModel_->reset(sheetFormat(), labels, baseline_);
    compareTable_->resizeColumnsToContents();
}

QString WorkbenchWindow::pinLabel(std::size_t index) const {
    const builds::Build& pinned = pins_[index];
    std::string hero;
    try {
        hero = builds::readHero(heroes_, pinned.heroSN).strHeroTitlCN;
    } catch (const builds::EvaluationError&) {
        hero = "#" + std::to_string(pinned.heroSN);
    }
    QStringList carried;
    for (const std::int32_t serial : pinned.slots) {
        if (serial != 0) {
            carried << u8(itemName(serial));
        }
    }
    return QStringLiteral("固定%1\n%2 %3级\n%4")
        .arg(index + 1)
        .arg(u8(hero))
        .arg(pinned.level)
        .arg(carried.isEmpty() ? QStringLiteral("无物品") : carried.join(QStringLiteral("、")));
}

void WorkbenchWindow::setBaseline(std::size_t baseline) {
    baseline_ = baseline <= pins_.size() ? baseline : 0;
    if (baselineBox_->currentIndex() != static_cast<int>(baseline_)) {
        baselineBox_->setCurrentIndex(static_cast<int>(baseline_));  // comes back here
        return;
    }
    report({});
    showComparison();
}

void WorkbenchWindow::showRanking() {
    rankingModel_->reset(rankFigure_, display::userDecimalSeparator());
}

const QIcon& WorkbenchWindow::itemIcon(std::int32_t serial) {
    const auto found = itemIcons_.constFind(serial);
    if (found != itemIcons_.constEnd()) {
        return *found;
    }
    const QPixmap picture(
        links_.dataPath("\\Data\\Image\\Item\\" + std::to_string(serial) + ".jpg"));
    return *itemIcons_.insert(serial, picture.isNull() ? QIcon() : QIcon(picture));
}

void WorkbenchWindow::showCurrentCode() {
    codeEdit_->setText(u8(builds::encodeBuildCode(build_)));
}

std::optional<std::string> WorkbenchWindow::pin() {
    if (pins_.size() >= kMaxPins) {
        return refuse("最多只能固定 " + std::to_string(kMaxPins) + " 个构建");
    }
    pins_.push_back(links_.currentBuild());
    refresh();
    report(QStringLiteral("已固定为固定%1").arg(pins_.size()));
    return std::nullopt;
}

std::optional<std::string> WorkbenchWindow::unpin(std::size_t number) {
    if (std::optional<std::string> error = checkPin(number)) {
        return error;
    }
    pins_.erase(pins_.begin() + static_cast<std::ptrdiff_t>(number - 1));
    // The baseline follows its pin; gone, the current build takes its place.
    baseline_ = baseline_ == number ? 0 : baseline_ > number ? baseline_ - 1 : baseline_;
    {
        const QSignalBlocker quiet(baselineBox_);
        baselineBox_->setCurrentIndex(static_cast<int>(baseline_));
    }
    refresh();
    report(QStringLiteral("已取消固定%1").arg(number));
    return std::nullopt;
}

void WorkbenchWindow::setRankFigure(builds::Figure figure) {
    rankFigure_ = figure;
    report({});
    const int index = rankFigureBox_->findData(static_cast<int>(figure));
    if (rankFigureBox_->currentIndex() != index) {
        rankFigureBox_->setCurrentIndex(index);  // comes back here through the signal
        return;
    }
    refresh();
}

void WorkbenchWindow::setReplaceSlot(std::size_t slot) {
    replaceSlot_ = slot;
    report({});
    if (replaceSlotBox_->currentIndex() != static_cast<int>(slot)) {
        replaceSlotBox_->setCurrentIndex(static_cast<int>(slot));  // refreshes through the signal
        return;
    }
    refresh();
}

void WorkbenchWindow::setTargetArmour(double armour) {
    targetArmour_ = armour;
    report({});
    if (targetArmourEdit_->value() != armour) {
        targetArmourEdit_->setValue(armour);
        return;
    }
    refresh();
}

void WorkbenchWindow::showTab(Tab tab) {
    tabs_->setCurrentIndex(static_cast<int>(tab));
}

void WorkbenchWindow::report(const QString& text) {
    status_->setText(text);
}

QString WorkbenchWindow::statusText() const {
    return status_->text();
}

std::string WorkbenchWindow::itemName(std::int32_t serial) const {
    return builds::itemName(items_, serial);
}

std::optional<std::string> WorkbenchWindow::copySummary() {
    if (!base_) {
        return refuse("没有可复制的构建");
    }
    QGuiApplication::clipboard()->setText(u8(display::buildSummary(
        *base_, build_, items_, currentRow_, display::userDecimalSeparator())));
    report(QStringLiteral("已复制构建说明"));
    return std::nullopt;
}

std::optional<std::string> WorkbenchWindow::exportCsv(const QString& path) {
    if (!base_) {
        return "无法写入 " + path.toStdString();
    }
    return writeExport(path, display::growthCsv(*base_, build_, items_, targetArmour_));
}

std::optional<std::string> WorkbenchWindow::exportChart(const QString& path) {
    if (chartView_ == nullptr) {
        return chartMissing_.toStdString();
    }
    // Drawn apart at one size, whatever the view's, with the hero and build as title.
    const QPixmap picture = chartView_->render(chartPicture(), kChartExportSize);
    QByteArray png;
    QBuffer buffer(&png);
    if (!buffer.open(QIODevice::WriteOnly) || !picture.save(&buffer, "PNG")) {
        return "无法生成图表 " + path.toStdString();
    }
    return writeExport(path,
                       std::string_view(png.constData(), static_cast<std::size_t>(png.size())));
}

QString WorkbenchWindow::suggestedExportPath(ExportKind kind) const {
    QString name = kind == ExportKind::Csv ? QStringLiteral("成长表") : QStringLiteral("成长图");
    if (base_) {
        name += QLatin1Char('-') + u8(base_->strHeroTitlCN);
    }
    name += QStringLiteral("-%1级").arg(build_.level);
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

QString WorkbenchWindow::askExportPath(ExportKind kind) {
    const QString suggested = suggestedExportPath(kind);
    QDir().mkpath(QFileInfo(suggested).path());
    return kind == ExportKind::Csv
               ? QFileDialog::getSaveFileName(this, QStringLiteral("导出CSV"), suggested,
                                              QStringLiteral("CSV (*.csv)"))
               : QFileDialog::getSaveFileName(this, QStringLiteral("导出图表"), suggested,
                                              QStringLiteral("PNG (*.png)"));
}

void WorkbenchWindow::exportCsvAsked() {
    const QString path = askExportPath(ExportKind::Csv);
    if (!path.isEmpty()) {
        const std::optional<std::string> refusal = exportCsv(path);
        report(refusal ? u8(*refusal) : QStringLiteral("已导出 ") + path);
    }
}

void WorkbenchWindow::exportChartAsked() {
    const QString path = askExportPath(ExportKind::Chart);
    if (!path.isEmpty()) {
        const std::optional<std::string> refusal = exportChart(path);
        report(refusal ? u8(*refusal) : QStringLiteral("已导出 ") + path);
    }
}

void WorkbenchWindow::setRemembersPosition(bool remembers) {
    remembersPosition_ = remembers;
    if (remembers) {
        restorePosition();
    }
}

void WorkbenchWindow::restorePosition() {
    const QByteArray geometry = readWorkbenchGeometry();
    if (!geometry.isEmpty()) {
        restoreGeometry(geometry);
    }
}

void WorkbenchWindow::savePosition() {
    // The position is a convenience: a folder that cannot take it costs nothing else.
    if (remembersPosition_) {
        writeWorkbenchGeometry(saveGeometry());
    }
}

void WorkbenchWindow::closeEvent(QCloseEvent* event) {
    savePosition();
    event->accept();
}

}  // namespace ui
