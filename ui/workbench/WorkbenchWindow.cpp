#include "ui/workbench/WorkbenchWindow.h"

#include <QClipboard>
#include <QCloseEvent>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTabWidget>
#include <QTableView>
#include <QVBoxLayout>

#include <cstring>

#include "display/BuildSheet.h"
#include "display/BuildSummary.h"
#include "display/ItemNames.h"
#include "display/Language.h"
#include "display/NumberText.h"
#include "model/BuildCode.h"
#include "model/TargetArmour.h"
#include "platform/jet/Value.h"
#include "ui/widgets/ControlProps.h"
#include "ui/workbench/BuildShortcuts.h"
#include "ui/workbench/GrowthTab.h"
#include "ui/workbench/OptimizerTab.h"
#include "ui/workbench/RankingModel.h"
#include "ui/workbench/SavedBuilds.h"
#include "ui/workbench/SheetModels.h"
#include "ui/workbench/WorkbenchPosition.h"

namespace ui {

namespace {

// The figures tab is the comparison without pins.
const std::vector<display::SheetRow> kNoPins;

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
    growthTab_ = new GrowthTab(
        items_, growthRows_, {links_.exportFolder, [this](const QString& text) { report(text); }});
    tabs_->addTab(growthTab_, tr("成长"));
    tabs_->addTab(makeCompareTab(), tr("对比"));
    tabs_->addTab(makeRankingTab(), tr("物品排行"));
    tabs_->addTab(makeSavedTab(), tr("已存构建"));
    optimizerTab_ = new OptimizerTab(heroes_, items_, links_.currentBuild);
    optimizerTab_->setObjectName(QStringLiteral("WorkbenchOptimizer"));
    connect(optimizerTab_, &OptimizerTab::buildChosen, this, [this](const builds::Build& build) {
        if (loadChecked(build)) {
            report(tr("已载入优化结果 %1").arg(u8(builds::encodeBuildCode(build))));
        }
    });
    tabs_->addTab(optimizerTab_, OptimizerTab::title());
    connect(tabs_, &QTabWidget::currentChanged, this, &WorkbenchWindow::fitViews);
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
    codeRow->addWidget(new QLabel(tr("构建代码:")));
    codeEdit_ = new QLineEdit;
    codeEdit_->setObjectName(QStringLiteral("WorkbenchCode"));
    codeEdit_->setToolTip(tr("输入或粘贴构建代码, 按回车载入"));
    installBuildCodeKeys(
        codeEdit_, [this] { Q_EMIT copyRequested(); }, [this] { Q_EMIT pasteRequested(); });
    connect(codeEdit_, &QLineEdit::returnPressed, this,
            [this] { Q_EMIT codeEntered(codeEdit_->text().trimmed().toStdString()); });
    codeRow->addWidget(codeEdit_, 1);
    auto* copy = new QPushButton(tr("复制(Ctrl+C)"));
    auto* paste = new QPushButton(tr("粘贴(Ctrl+V)"));
    auto* summary = new QPushButton(tr("复制构建说明"));
    summary->setObjectName(QStringLiteral("WorkbenchCopySummary"));
    summary->setToolTip(tr("英雄、等级、物品名称、额外属性和主要数值, 以文字复制"));
    auto* pinButton = new QPushButton(tr("固定当前构建"));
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
    armourRow->addWidget(new QLabel(tr("目标护甲:")));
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
    figuresTable_ = makeSheetView(page, figuresModel_);
    figuresTable_->verticalHeader()->setVisible(true);
    figuresTable_->setObjectName(QStringLiteral("WorkbenchFigures"));
    layout->addWidget(figuresTable_, 1);
    return page;
}

QWidget* WorkbenchWindow::makeCompareTab() {
    auto* page = new QWidget;
    auto* layout = new QVBoxLayout(page);
    compareModel_ = new CompareModel(currentRow_, pinRows_, this);
    compareTable_ = makeSheetView(page, compareModel_);
    compareTable_->verticalHeader()->setVisible(true);
    compareTable_->setObjectName(QStringLiteral("WorkbenchCompare"));
    layout->addWidget(compareTable_, 1);

    auto* row = new QHBoxLayout;
    auto* choice = new QComboBox;
    for (std::size_t n = 1; n <= kMaxPins; ++n) {
        choice->addItem(tr("固定%1").arg(n));
    }
    const auto chosen = [choice] { return static_cast<std::size_t>(choice->currentIndex()); };
    auto* pinButton = new QPushButton(tr("固定当前构建"));
    auto* load = new QPushButton(tr("载入"));
    auto* copy = new QPushButton(tr("复制代码"));
    auto* save = new QPushButton(tr("保存"));
    auto* remove = new QPushButton(tr("取消固定"));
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
    row->addWidget(new QLabel(tr("差值基准:")));
    baselineBox_ = new QComboBox;
    baselineBox_->setObjectName(QStringLiteral("WorkbenchBaseline"));
    baselineBox_->addItem(tr("当前构建"));
    for (std::size_t n = 1; n <= kMaxPins; ++n) {
        baselineBox_->addItem(tr("固定%1").arg(n));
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
    row->addWidget(new QLabel(tr("项目:")));
    rankFigureBox_ = new QComboBox;
    rankFigureBox_->setObjectName(QStringLiteral("WorkbenchRankFigure"));
    for (const builds::FigureInfo& info : builds::goalFigures()) {
        rankFigureBox_->addItem(u8(display::figureCaption(info.figure)),
                                static_cast<int>(info.figure));
    }
    connect(rankFigureBox_, &QComboBox::currentIndexChanged, this, [this](int index) {
        setRankFigure(static_cast<builds::Figure>(rankFigureBox_->itemData(index).toInt()));
    });
    row->addWidget(rankFigureBox_);
    row->addWidget(new QLabel(tr("物品栏满时替换:")));
    replaceSlotBox_ = new QComboBox;
    for (int slot = 1; slot <= 6; ++slot) {
        replaceSlotBox_->addItem(tr("第%1格").arg(slot));
    }
    replaceSlotBox_->setCurrentIndex(static_cast<int>(replaceSlot_));
    connect(replaceSlotBox_, &QComboBox::currentIndexChanged, this,
            [this](int index) { setReplaceSlot(static_cast<std::size_t>(index)); });
    row->addWidget(replaceSlotBox_);
    row->addStretch(1);
    layout->addLayout(row);

    auto* findRow = new QHBoxLayout;
    findRow->addWidget(new QLabel(tr("查找:")));
    rankingFilter_ = new QLineEdit;
    rankingFilter_->setObjectName(QStringLiteral("WorkbenchRankingFilter"));
    rankingFilter_->setPlaceholderText(tr("物品名称、商店(如 商店3)或编号"));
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
    rankingView_->setToolTip(tr("双击: 在主窗口买下该物品"));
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
    report(tr("已买下 %1").arg(u8(itemName(serial))));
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
    figuresModel_->reset(sheetFormat(), {}, 0);
    growthTab_->reset(base_, build_, targetArmour_);
    resetComparison();
    showRanking();
    showSaved();
    optimizerTab_->showContext();
    // The tables are fitted and the chart drawn when their tab shows: a click in the
    // main window pays for the tab in sight alone.
    viewsStale_.fill(true);
    fitViews(tabs_->currentIndex());
}

void WorkbenchWindow::fitViews(int tab) {
    const auto index = static_cast<std::size_t>(tab);
    if (index >= viewsStale_.size() || !viewsStale_[index]) {
        return;
    }
    viewsStale_[index] = false;
    switch (static_cast<Tab>(tab)) {
        case Tab::Figures:
            figuresTable_->resizeColumnsToContents();
            break;
        case Tab::Growth:
            growthTab_->showChart();
            break;
        case Tab::Compare:
            compareTable_->resizeColumnsToContents();
            break;
        default:
            break;
    }
}

SheetFormat WorkbenchWindow::sheetFormat() const {
    return {display::userDecimalSeparator()};
}

void WorkbenchWindow::resetComparison() {
    QStringList labels;
    for (std::size_t p = 0; p < pins_.size(); ++p) {
        labels << pinLabel(p);
    }
    compareModel_->reset(sheetFormat(), labels, baseline_);
}

void WorkbenchWindow::showComparison() {
    resetComparison();
    compareTable_->resizeColumnsToContents();
}

QString WorkbenchWindow::pinLabel(std::size_t index) const {
    const builds::Build& pinned = pins_[index];
    std::string hero;
    try {
        const CHero base = builds::readHero(heroes_, pinned.heroSN);
        hero = display::dataText(base.strHeroTitlCN, base.strHeroTitlEN);
    } catch (const builds::EvaluationError&) {
        hero = "#" + std::to_string(pinned.heroSN);
    }
    QStringList carried;
    for (const std::int32_t serial : pinned.slots) {
        if (serial != 0) {
            carried << u8(itemName(serial));
        }
    }
    return tr("固定%1\n%2 %3级\n%4")
        .arg(index + 1)
        .arg(u8(hero))
        .arg(pinned.level)
        .arg(carried.isEmpty() ? tr("无物品") : carried.join(tr("、")));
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

ActionResult WorkbenchWindow::pin() {
    if (pins_.size() >= kMaxPins) {
        return refuse(tr("最多只能固定 %1 个构建").arg(kMaxPins).toStdString());
    }
    pins_.push_back(links_.currentBuild());
    refresh();
    report(tr("已固定为固定%1").arg(pins_.size()));
    return ActionResult::done();
}

ActionResult WorkbenchWindow::unpin(std::size_t number) {
    if (ActionResult there = checkPin(number); !there) {
        return there;
    }
    pins_.erase(pins_.begin() + static_cast<std::ptrdiff_t>(number - 1));
    // The baseline follows its pin; gone, the current build takes its place.
    baseline_ = baseline_ == number ? 0 : baseline_ > number ? baseline_ - 1 : baseline_;
    {
        const QSignalBlocker quiet(baselineBox_);
        baselineBox_->setCurrentIndex(static_cast<int>(baseline_));
    }
    refresh();
    report(tr("已取消固定%1").arg(number));
    return ActionResult::done();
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
    return display::itemName(items_, serial);
}

ActionResult WorkbenchWindow::copySummary() {
    if (!base_) {
        return refuse(tr("没有可复制的构建").toStdString());
    }
    QGuiApplication::clipboard()->setText(u8(display::buildSummary(
        *base_, build_, items_, currentRow_, display::userDecimalSeparator())));
    report(tr("已复制构建说明"));
    return ActionResult::done();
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
