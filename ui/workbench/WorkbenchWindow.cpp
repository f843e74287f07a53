/*
 * Shows the main window's build in six tabs above a status line. Everything turns on refresh: it
 * fetches the build through links_, works out the rows and the ranking into members, and then has
 * the tabs draw from them. The tabs send their requests back as signals. A changed setting is
 * stored in the window and followed by a redraw, while loading and buying go out through links_
 * and come back as a new build. Costly fitting and drawing waits until fitViews finds the tab in
 * sight.
 */
#include "ui/workbench/WorkbenchWindow.h"

#include <QClipboard>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QLabel>
#include <QTabWidget>
#include <QVBoxLayout>

#include "display/BuildSheet.h"
#include "display/BuildSummary.h"
#include "display/ItemNames.h"
#include "display/ItemSearch.h"
#include "display/Language.h"
#include "display/NumberText.h"
#include "model/BuildCode.h"
#include "model/ItemCatalog.h"
#include "ui/widgets/ControlProps.h"
#include "ui/workbench/CompareTab.h"
#include "ui/workbench/FiguresTab.h"
#include "ui/workbench/GrowthTab.h"
#include "ui/workbench/OptimizerTab.h"
#include "ui/workbench/RankingTab.h"
#include "ui/workbench/SavedTab.h"
#include "ui/workbench/SheetModels.h"
#include "ui/workbench/WorkbenchPosition.h"

namespace ui {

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
    // The order of the addTab calls must match the Tab enum, because showTab and fitViews turn one
    // into the other by a cast.
    tabs_ = new QTabWidget(this);
    tabs_->setObjectName(QStringLiteral("WorkbenchTabs"));
    // The row is handed over here only. refresh fills currentRow_ anew and calls reset without
    // passing it, so the member itself has to be kept and updated, as do the rows given to the
    // other tabs.
    figuresTab_ = new FiguresTab(currentRow_);
    connectFiguresTab();
    tabs_->addTab(figuresTab_, tr("当前构建"));
    // Uses links_, not the parameter `links`, which has been moved from by now.
    growthTab_ = new GrowthTab(
        items_, growthRows_, {links_.exportFolder, [this](const QString& text) { report(text); }});
    tabs_->addTab(growthTab_, tr("成长"));
    compareTab_ = new CompareTab(currentRow_, pinRows_, kMaxPins);
    connectCompareTab();
    tabs_->addTab(compareTab_, tr("对比"));
    rankingTab_ =
        new RankingTab(ranking_, replaceSlot_,
                       {[this](std::int32_t serial) { return itemName(serial); }, links_.dataPath,
                        [this](std::int32_t serial) { return searchWords(serial); }});
    connectRankingTab();
    tabs_->addTab(rankingTab_, tr("物品排行"));
    savedTab_ = new SavedTab;
    connectSavedTab();
    tabs_->addTab(savedTab_, tr("已存构建"));
    optimizerTab_ = new OptimizerTab(heroes_, items_, links_.currentBuild);
    optimizerTab_->setObjectName(QStringLiteral("WorkbenchOptimizer"));
    // There is no branch for a failure, since loadChecked has already reported why the build was
    // refused.
    connect(optimizerTab_, &OptimizerTab::buildChosen, this, [this](const builds::Build& build) {
        if (loadChecked(build)) {
            report(tr("已载入优化结果 %1").arg(u8(builds::encodeBuildCode(build))));
        }
    });
    tabs_->addTab(optimizerTab_, OptimizerTab::title());
    // Connected after the tabs are added, because adding the first one already changes the current
    // tab, and before the first refresh there is nothing to fit.
    connect(tabs_, &QTabWidget::currentChanged, this, &WorkbenchWindow::fitViews);
    layout->addWidget(tabs_);
    status_ = new QLabel(this);
    status_->setObjectName(QStringLiteral("WorkbenchStatus"));
    // Messages contain names and codes typed or pasted by the player. As plain text, a name such
    // as <b>x</b> is shown as written and not taken for markup.
    status_->setTextFormat(Qt::PlainText);
    layout->addWidget(status_);
    resize(1000, 760);
}

// A window closed earlier saved its position in closeEvent, and one never shown has none worth
// keeping; only a window still on show is saved here.
WorkbenchWindow::~WorkbenchWindow() {
    if (isVisible()) {
        savePosition();
    }
}

// Copying, pasting and an entered code are passed on as the window's own signals, for the host to
// carry out; the rest is handled in this class.
void WorkbenchWindow::connectFiguresTab() {
    connect(figuresTab_, &FiguresTab::copyRequested, this, &WorkbenchWindow::copyRequested);
    connect(figuresTab_, &FiguresTab::pasteRequested, this, &WorkbenchWindow::pasteRequested);
    connect(figuresTab_, &FiguresTab::codeEntered, this, &WorkbenchWindow::codeEntered);
    connect(figuresTab_, &FiguresTab::summaryRequested, this, &WorkbenchWindow::copySummary);
    connect(figuresTab_, &FiguresTab::pinRequested, this, &WorkbenchWindow::pin);
    connect(figuresTab_, &FiguresTab::targetArmourChosen, this, &WorkbenchWindow::setTargetArmour);
}

void WorkbenchWindow::connectCompareTab() {
    connect(compareTab_, &CompareTab::pinRequested, this, &WorkbenchWindow::pin);
    connect(compareTab_, &CompareTab::loadRequested, this, &WorkbenchWindow::loadPin);
    connect(compareTab_, &CompareTab::copyRequested, this, &WorkbenchWindow::copyPin);
    // The empty name makes savePin build its default from the pin's number and code.
    connect(compareTab_, &CompareTab::saveRequested, this,
            [this](std::size_t number) { savePin(number, {}); });
    connect(compareTab_, &CompareTab::unpinRequested, this, &WorkbenchWindow::unpin);
    connect(compareTab_, &CompareTab::baselineChosen, this, &WorkbenchWindow::setBaseline);
}

void WorkbenchWindow::connectRankingTab() {
    connect(rankingTab_, &RankingTab::figureChosen, this, &WorkbenchWindow::setRankFigure);
    connect(rankingTab_, &RankingTab::replaceSlotChosen, this, &WorkbenchWindow::setReplaceSlot);
    connect(rankingTab_, &RankingTab::buyRequested, this, &WorkbenchWindow::buyRanked);
}

// The results of the connected actions are dropped here, which loses nothing: each action reports
// its outcome in the status line itself.
void WorkbenchWindow::connectSavedTab() {
    connect(savedTab_, &SavedTab::saveRequested, this, &WorkbenchWindow::saveBuild);
    connect(savedTab_, &SavedTab::renameRequested, this, &WorkbenchWindow::renameSavedBuild);
    connect(savedTab_, &SavedTab::deleteRequested, this, &WorkbenchWindow::deleteSavedBuild);
    connect(savedTab_, &SavedTab::loadRequested, this, [this](const std::string& name) {
        // An empty name stands for the last build, which is kept apart from the named ones.
        if (name.empty()) {
            loadLastBuild();
        } else {
            loadSavedBuild(name);
        }
    });
    connect(savedTab_, &SavedTab::undoRequested, this, &WorkbenchWindow::undoSavedChange);
}

// Buys with the same replaceSlot_ that the ranking was worked out for, so the purchase matches the
// gain shown.
void WorkbenchWindow::buyRanked(std::int32_t serial) {
    links_.buyItem(serial, replaceSlot_);
    report(tr("已买下 %1").arg(u8(itemName(serial))));
}

void WorkbenchWindow::setRankingFilter(const std::string& text) {
    rankingTab_->setSearch(u8(text));
}

std::string WorkbenchWindow::rankingSearch() const {
    return rankingTab_->search();
}

std::vector<builds::ItemGain> WorkbenchWindow::shownRanking() const {
    return rankingTab_->shown();
}

void WorkbenchWindow::refresh() {
    build_ = links_.currentBuild();
    try {
        // The hero is read again only when its serial changes, or after an error has emptied
        // base_; a change of items alone reuses it.
        if (!base_ || base_->intHeroSN != build_.heroSN) {
            base_ = builds::readHero(heroes_, build_.heroSN);
        }
        const display::SheetOptions options{targetArmour_, display::userDecimalSeparator()};
        currentRow_ = display::sheetRow(*base_, build_, items_, options);
        growthRows_ = display::growthTable(*base_, build_, items_, options);
        // The pins are worked out again each time as well, since their rows depend on the target
        // armour and the decimal separator.
        pinRows_.clear();
        for (const builds::Build& pinned : pins_) {
            pinRows_.push_back(display::sheetRow(builds::readHero(heroes_, pinned.heroSN), pinned,
                                                 items_, options));
        }
        ranking_ = builds::rankItems(*base_, build_, items_, rankFigure_,
                                     builds::FigureContext{targetArmour_}, replaceSlot_);
        // The words were made from the previous hero and build; searchWords fills the map again
        // when next asked.
        searchWords_.clear();
    } catch (const builds::EvaluationError& error) {
        // With base_ empty, the next refresh reads the hero afresh and copySummary refuses. The
        // error stays in the status line, and the return skips the drawing below.
        base_.reset();
        report(u8(std::string(error.what())));
        return;
    }
    // Drawing starts only here, after all the calculations have succeeded.
    showCurrentCode();
    figuresTab_->reset(sheetFormat());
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
    // Qt gives -1 when there is no current tab; as an unsigned value it becomes very large and
    // fails the bounds test below.
    const auto index = static_cast<std::size_t>(tab);
    if (index >= viewsStale_.size() || !viewsStale_[index]) {
        return;
    }
    // Cleared as the work is done, so going back to this tab costs nothing until the next refresh
    // marks it stale.
    viewsStale_[index] = false;
    switch (static_cast<Tab>(tab)) {
        case Tab::Figures:
            figuresTab_->fitColumns();
            break;
        case Tab::Growth:
            growthTab_->showChart();
            break;
        case Tab::Compare:
            compareTab_->fitColumns();
            break;
        // The remaining tabs have no work put off; refresh has already brought them up to date.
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
    compareTab_->reset(sheetFormat(), labels, baseline_);
}

// Enough for a new baseline, which changes how the rows are compared but not the rows themselves.
// The columns are fitted at once, without waiting for fitViews.
void WorkbenchWindow::showComparison() {
    resetComparison();
    compareTab_->fitColumns();
}

QString WorkbenchWindow::pinLabel(std::size_t index) const {
    const builds::Build& pinned = pins_[index];
    std::string hero;
    try {
        const CHero base = builds::readHero(heroes_, pinned.heroSN);
        hero = display::dataText(base.strHeroTitlCN, base.strHeroTitlEN);
    } catch (const builds::EvaluationError&) {
        // A pin whose hero cannot be read still gets a label, with its serial in place of the
        // name: #12 for serial 12.
        hero = "#" + std::to_string(pinned.heroSN);
    }
    QStringList carried;
    for (const std::int32_t serial : pinned.slots) {
        // Serial 0 marks an empty slot.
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
    // 0 means the current build and n means pin n. With two pins, 0 to 2 are kept and 3 falls back
    // to 0.
    baseline_ = baseline <= pins_.size() ? baseline : 0;
    // If the box has to change, its signal calls this method again with the same value. That inner
    // call does the redraw, and the outer one returns so that it is not done twice.
    if (compareTab_->showBaseline(baseline_)) {
        return;  // comes back here through the box
    }
    report({});
    showComparison();
}

std::vector<std::string> WorkbenchWindow::searchWords(std::int32_t serial) {
    // The words of the whole catalogue are made at the first question after a refresh and kept for
    // the following ones. Without a hero nothing is made, and a serial that is not found gives an
    // empty list.
    if (searchWords_.empty() && base_) {
        for (const builds::CatalogItem& item : builds::itemCatalog(*base_, build_, items_)) {
            searchWords_[item.serial] = display::itemSearchWords(item);
        }
    }
    const auto found = searchWords_.find(serial);
    return found == searchWords_.end() ? std::vector<std::string>{} : found->second;
}

void WorkbenchWindow::showRanking() {
    rankingTab_->reset(rankFigure_, display::userDecimalSeparator());
}

void WorkbenchWindow::showCurrentCode() {
    figuresTab_->showCode(u8(builds::encodeBuildCode(build_)));
}

ActionResult WorkbenchWindow::pin() {
    if (pins_.size() >= kMaxPins) {
        return refuse(tr("最多只能固定 %1 个构建").arg(kMaxPins).toStdString());
    }
    // Asks for the build anew because build_ may lag behind the main window while a refresh is
    // queued.
    pins_.push_back(links_.currentBuild());
    refresh();
    // The new pin is the last one, so its number is the new size; reported after the refresh,
    // whose own message would otherwise replace it.
    report(tr("已固定为固定%1").arg(pins_.size()));
    return ActionResult::done();
}

ActionResult WorkbenchWindow::unpin(std::size_t number) {
    if (ActionResult there = checkPin(number); !there) {
        return there;
    }
    // The pins behind it move down by one, and the baseline has to follow. When pin 2 goes,
    // baseline 3 becomes 2, baseline 2 becomes 0 and baseline 1 stays.
    pins_.erase(pins_.begin() + static_cast<std::ptrdiff_t>(number - 1));
    // The baseline follows its pin; gone, the current build takes its place.
    baseline_ = baseline_ == number ? 0 : baseline_ > number ? baseline_ - 1 : baseline_;
    compareTab_->showBaseline(baseline_, true);
    refresh();
    report(tr("已取消固定%1").arg(number));
    return ActionResult::done();
}

void WorkbenchWindow::setRankFigure(builds::Figure figure) {
    // Stored before the box is changed, so that a call coming back through the box already finds
    // the new value.
    rankFigure_ = figure;
    // The old message is cleared before the refresh and not after it, because the refresh may
    // report an error that has to stay in sight.
    report({});
    if (rankingTab_->showFigure(figure)) {
        return;  // comes back here through the box
    }
    refresh();
}

void WorkbenchWindow::setReplaceSlot(std::size_t slot) {
    replaceSlot_ = slot;
    report({});
    if (rankingTab_->showReplaceSlot(slot)) {
        return;  // refreshes through the box
    }
    // The ranking depends on the slot to be replaced, so it has to be worked out again, not just
    // redrawn.
    refresh();
}

void WorkbenchWindow::setTargetArmour(double armour) {
    targetArmour_ = armour;
    report({});
    if (figuresTab_->showTargetArmour(armour)) {
        return;  // comes back here through the box
    }
    // The armour enters the figures, the growth table, the pins and the ranking, hence a full
    // refresh where a new baseline needs only the comparison redrawn.
    refresh();
}

void WorkbenchWindow::showTab(Tab tab) {
    // A change of tab emits currentChanged, and fitViews then does the work put off for that tab.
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
    // Empty before the first refresh and after one that failed; the rows would then not belong to
    // a valid hero.
    if (!base_) {
        return refuse(tr("没有可复制的构建").toStdString());
    }
    QGuiApplication::clipboard()->setText(u8(display::buildSummary(
        *base_, build_, items_, currentRow_, display::userDecimalSeparator())));
    report(tr("已复制构建说明"));
    return ActionResult::done();
}

// Restores at once when turned on, so a caller that wants another place must move the window
// afterwards. When off, savePosition writes nothing.
void WorkbenchWindow::setRemembersPosition(bool remembers) {
    remembersPosition_ = remembers;
    if (remembers) {
        restorePosition();
    }
}

void WorkbenchWindow::restorePosition() {
    const QByteArray geometry = readWorkbenchGeometry();
    // Nothing stored, or a file that cannot be used: the window keeps the size set in the
    // constructor.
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

// Closing hides the window, which the host keeps for the next opening. The position is saved here
// because the destructor skips a hidden window.
void WorkbenchWindow::closeEvent(QCloseEvent* event) {
    savePosition();
    event->accept();
}

}  // namespace ui
