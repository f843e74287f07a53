/*
 * Runs the build search on a worker thread and shows its progress and results in the tab. The
 * controls are turned into texts, parsed into a problem and passed to launch(); the worker leaves
 * its outcome under a mutex and queues finish(), which takes it on the GUI thread and fills the
 * table. Widgets are touched on the GUI thread alone; the worker shares the cancel flag and the
 * guarded outcome with it. At most one worker exists, and it must be joined before another starts
 * or the tab goes away.
 */
#include "ui/workbench/OptimizerTab.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QSpinBox>
#include <QTableWidget>
#include <QVBoxLayout>

#include <stdexcept>

#include "display/BuildSheet.h"
#include "display/FoundBuilds.h"
#include "display/Language.h"
#include "model/BuildCode.h"
#include "model/BuildEvaluation.h"
#include "model/ItemCatalog.h"
#include "model/TargetArmour.h"
#include "model/optimizer/Optimizer.h"
#include "model/optimizer/ProblemText.h"
#include "ui/widgets/ControlProps.h"
#include "ui/workbench/ItemPicker.h"

namespace ui {

namespace {

// The item data of the last goal entry, which stands for no single figure; searchFromControls()
// compares against it.
constexpr const char* kWeighted = "weighted";

}  // namespace

OptimizerTab::OptimizerTab(const jet::Table& heroes, const jet::Table& items,
                           std::function<builds::Build()> currentBuild, QWidget* parent)
    : QWidget(parent), heroes_(heroes), items_(items), currentBuild_(std::move(currentBuild)) {
    build();
}

// The worker uses members of this object, and destroying a joinable std::thread ends the program,
// so the search is told to stop and waited for.
OptimizerTab::~OptimizerTab() {
    cancel_ = true;
    if (worker_.joinable()) {
        worker_.join();
    }
}

void OptimizerTab::build() {
    goal_ = new QComboBox(this);
    for (const builds::FigureInfo& info : builds::goalFigures()) {
        // The entry carries the figure's key beside its translated caption; searchFromControls()
        // reads the key, so the caption can change freely.
        goal_->addItem(u8(display::figureCaption(info.figure)),
                       QString::fromUtf8(info.key.data(), qsizetype(info.key.size())));
    }
    goal_->addItem(tr("加权组合"), QString::fromLatin1(kWeighted));
    weights_ = new QLineEdit(this);
    weights_->setPlaceholderText(QStringLiteral("dps=40,ehp=1"));
    weights_->setToolTip(tr("每个数值一个单位的权重，例如 dps=40 表示 1 点每秒伤害值 40"));
    targetArmour_ = new QDoubleSpinBox(this);
    targetArmour_->setRange(builds::kLowestTargetArmour, builds::kHighestTargetArmour);
    targetArmour_->setDecimals(builds::kTargetArmourDecimals);
    budgetOn_ = new QCheckBox(tr("预算"), this);
    budget_ = new QSpinBox(this);
    budget_->setRange(0, 1000000);
    budget_->setValue(5000);
    budget_->setSuffix(tr(" 金"));
    context_ = new QLabel(this);
    context_->setObjectName(QStringLiteral("OptimizerContext"));
    context_->setTextFormat(Qt::PlainText);
    picker_ = new ItemPicker(this);
    unique_ = new QCheckBox(tr("每件物品至多一件"), this);
    allItems_ = new QCheckBox(tr("包括商店不出售的物品"), this);
    top_ = new QSpinBox(this);
    top_->setRange(1, 100);
    top_->setValue(5);

    auto* budgetRow = new QHBoxLayout;
    budgetRow->addWidget(budgetOn_);
    budgetRow->addWidget(budget_, 1);
    auto* form = new QFormLayout;
    form->addRow(tr("搜索"), context_);
    form->addRow(tr("目标"), goal_);
    form->addRow(tr("权重"), weights_);
    form->addRow(tr("目标护甲"), targetArmour_);
    form->addRow(tr("金钱"), budgetRow);
    form->addRow(tr("物品"), picker_);
    form->addRow(QString(), unique_);
    form->addRow(QString(), allItems_);
    form->addRow(tr("配装数"), top_);

    start_ = new QPushButton(tr("开始搜索"), this);
    cancel_button_ = new QPushButton(tr("取消"), this);
    cancel_button_->setEnabled(false);
    load_ = new QPushButton(tr("载入所选配装"), this);
    progress_ = new QProgressBar(this);
    // The bar counts thousandths of the search, the scale showProgress() uses.
    progress_->setRange(0, 1000);
    progress_->setTextVisible(false);
    status_ = new QLabel(this);
    status_->setObjectName(QStringLiteral("OptimizerStatus"));
    status_->setTextFormat(Qt::PlainText);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(start_);
    buttons->addWidget(cancel_button_);
    buttons->addWidget(progress_, 1);
    buttons->addWidget(load_);

    results_ = new QTableWidget(0, 6, this);
    results_->setHorizontalHeaderLabels(
        {tr("名次"), tr("目标值"), tr("价格"), tr("物品"), tr("构建代码"), tr("较当前构建的变化")});
    results_->horizontalHeaderItem(5)->setToolTip(
        tr("与工作台当前构建(主窗口中的英雄、等级和物品)相比"));
    results_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    results_->setSelectionBehavior(QAbstractItemView::SelectRows);
    // Tab leaves the table for the next control; the arrow keys move within it.
    results_->setTabKeyNavigation(false);
    results_->setSelectionMode(QAbstractItemView::SingleSelection);
    results_->horizontalHeader()->setStretchLastSection(true);
    results_->verticalHeader()->setVisible(false);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addLayout(buttons);
    layout->addWidget(status_);
    layout->addWidget(results_, 1);

    connect(start_, &QPushButton::clicked, this, &OptimizerTab::startSearch);
    connect(cancel_button_, &QPushButton::clicked, this, &OptimizerTab::cancelSearch);
    connect(load_, &QPushButton::clicked, this, [this] { chooseRow(results_->currentRow()); });
    connect(results_, &QTableWidget::cellDoubleClicked, this,
            [this](int row, int) { chooseRow(row); });
}

// Writes the controls as texts and lets searchParts() parse them, so the tab follows the same
// rules as a search given in words. Weights left blank and an unticked budget stay unset, as does
// the figure for the weighted goal.
optimizer::text::SearchParts OptimizerTab::searchFromControls() const {
    optimizer::text::SearchTexts texts;
    const std::string goal = goal_->currentData().toString().toStdString();
    if (goal != kWeighted) {
        texts.figure = goal;
    }
    const std::string weights = weights_->text().trimmed().toStdString();
    if (!weights.empty()) {
        texts.weights = weights;
    }
    // QString::number() writes a decimal point whatever the locale, unlike the text shown in the
    // spin box, which may hold a comma.
    texts.targetArmour =
        QString::number(targetArmour_->value(), 'f', builds::kTargetArmourDecimals).toStdString();
    if (budgetOn_->isChecked()) {
        texts.budget = std::to_string(budget_->value());
    }
    // Joins serials with commas: 98 and 102 give "98,102", and no serials give an empty text.
    const auto list = [](const std::vector<std::int32_t>& serials) {
        std::string text;
        for (const std::int32_t serial : serials) {
            text += (text.empty() ? "" : ",") + std::to_string(serial);
        }
        return text;
    };
    texts.keep = list(picker_->kept());
    texts.exclude = list(picker_->excluded());
    texts.top = std::to_string(top_->value());
    texts.unique = unique_->isChecked();
    texts.allItems = allItems_->isChecked();
    return optimizer::text::searchParts(texts, "top");
}

// The problem is built before launch() is entered, so input that cannot be read shows its message
// and leaves the earlier results in place.
void OptimizerTab::startSearch() {
    try {
        launch(optimizer::text::problemOf(searchFromControls(), currentBuild_()));
    } catch (const std::invalid_argument& error) {
        status_->setText(QString::fromStdString(error.what()));
    }
}

// Only raises the flag. The buttons change back in finish(), once the worker has stopped and
// delivered what it found so far.
void OptimizerTab::cancelSearch() {
    cancel_ = true;
}

// Blocks until an earlier worker has ended, since assigning to a joinable std::thread ends the
// program. finish() then takes the earlier outcome, so it cannot pass for the new one. The flag is
// lowered only after the join; sooner, the old search could miss its cancellation.
void OptimizerTab::launch(const optimizer::Problem& problem, std::optional<double> timeLimit) {
    cancelSearch();
    if (worker_.joinable()) {
        worker_.join();
        finish();
    }
    cancel_ = false;
    start_->setEnabled(false);
    cancel_button_->setEnabled(true);
    progress_->setValue(0);
    status_->setText(tr("正在搜索……"));
    // The problem, the time limit and the build to compare with are copied in. currentBuild_() is
    // called here on the GUI thread, so edits made during the search do not reach the worker.
    worker_ = std::thread([this, problem, timeLimit, compared = currentBuild_()] {
        Outcome outcome;
        // An exception leaving a thread function would end the program, so it becomes the
        // outcome's error text for finish() to show.
        try {
            optimizer::Control control;
            control.cancel = &cancel_;
            control.timeLimit = timeLimit;
            control.progress = [this](const optimizer::Progress& progress) {
                // Queued, so that showProgress() runs on the GUI thread. The two numbers are
                // copied because the progress object may be gone by then.
                QMetaObject::invokeMethod(
                    this,
                    [this, fraction = progress.fraction, considered = progress.considered] {
                        showProgress(fraction, considered);
                    },
                    Qt::QueuedConnection);
            };
            const optimizer::Result result = optimizer::optimize(heroes_, items_, problem, control);
            outcome.report = optimizer::reportOf(heroes_, items_, problem, result, compared);
        } catch (const std::exception& error) {
            outcome.error = error.what();
        }
        {
            // The outcome is stored before finish() is queued, so the call finds it there. The
            // lock is released first, as finish() takes the same mutex.
            std::lock_guard lock(outcomeMutex_);
            outcome_ = std::move(outcome);
        }
        QMetaObject::invokeMethod(
            this, [this] { finish(); }, Qt::QueuedConnection);
    });
}

// Runs a search to its end while blocking the GUI thread. The picker is set to the constraints
// searched with; the other controls keep their values. The finish() queued by the worker runs
// later, finds the outcome taken and returns.
ActionResult OptimizerTab::runAndWait(const optimizer::text::SearchParts& search) {
    picker_->setChosen(search.constraints.keep, search.constraints.exclude);
    launch(optimizer::text::problemOf(search, currentBuild_()), search.timeLimit);
    worker_.join();
    // The error is copied out now because finish() takes the outcome away.
    std::string error;
    {
        std::lock_guard lock(outcomeMutex_);
        if (outcome_) {
            error = outcome_->error;
        }
    }
    finish();
    return error.empty() ? ActionResult::done() : ActionResult::refused(error);
}

// The hero's name is read again only when the serial number changes; a new level just rewrites the
// text. A failed read leaves the name empty and still records the number, so it is not retried on
// each call.
void OptimizerTab::showContext() {
    const builds::Build current = currentBuild_();
    if (current.heroSN != namedHero_) {
        try {
            const CHero hero = builds::readHero(heroes_, current.heroSN);
            heroName_ = u8(display::dataText(hero.strHeroNameCN, hero.strHeroNameEN));
        } catch (const std::exception&) {
            heroName_.clear();
        }
        namedHero_ = current.heroSN;
    }
    context_->setText(tr("%1(%2号英雄) 等级 %3，当前的额外属性")
                          .arg(heroName_)
                          .arg(current.heroSN)
                          .arg(current.level));
    // The catalog is left alone while the tab is hidden; showEvent() catches up when it appears.
    if (isVisible()) {
        showCatalog();
    }
}

void OptimizerTab::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    showContext();
}

// Rebuilds the picker's items only when something besides the carried items has changed. The slots
// are cleared before comparing, so swapping an item keeps the catalog, while another hero or level
// renews it.
void OptimizerTab::showCatalog() {
    builds::Build measured = currentBuild_();
    measured.slots = {};
    if (catalogBuild_ == measured) {
        return;
    }
    try {
        picker_->setCatalog(
            builds::itemCatalog(builds::readHero(heroes_, measured.heroSN), measured, items_));
        catalogBuild_ = measured;
    } catch (const std::exception&) {
        picker_->setCatalog({});  // a hero the data cannot compute offers no items
        // Forgetting the build makes the next call try again, even for the same one.
        catalogBuild_.reset();
    }
}

// Reports still queued when the search was finished arrive after the join and are dropped here;
// they would overwrite the final status. A fraction of 0.25 sets the bar to 250.
void OptimizerTab::showProgress(double fraction, unsigned long long considered) {
    if (!worker_.joinable()) {
        return;
    }
    progress_->setValue(static_cast<int>(fraction * 1000.0));
    status_->setText(tr("正在搜索……已考察 %1 套配装").arg(considered));
}

// Reached from the worker's queued call, from launch() and from runAndWait(); whichever comes
// first swaps the outcome out, and later calls find none. The mutex covers just the swap, not the
// work on the widgets.
void OptimizerTab::finish() {
    std::optional<Outcome> outcome;
    {
        std::lock_guard lock(outcomeMutex_);
        outcome.swap(outcome_);
    }
    if (!outcome) {
        return;  // taken already
    }
    // The worker has stored its outcome by now, so this wait is short. In the other two callers
    // the thread is joined already.
    if (worker_.joinable()) {
        worker_.join();
    }
    start_->setEnabled(true);
    cancel_button_->setEnabled(false);
    // After an error the report and table of the previous search stay, and its rows can still be
    // loaded.
    if (!outcome->error.empty()) {
        status_->setText(QString::fromStdString(outcome->error));
        return;
    }
    report_ = std::move(outcome->report);
    showReport();
}

// Needs report_ to be set, as finish() does just before. A proven result fills the bar, whose last
// progress report may have stopped short; otherwise the bar stays where the search ended.
void OptimizerTab::showReport() {
    const optimizer::Report& report = *report_;
    progress_->setValue(report.result.proven ? 1000 : progress_->value());
    // Proof is tested first, then the time limit; a search ended by neither is shown as cancelled.
    status_->setText((report.result.proven ? tr("已证明最优")
                      : report.result.timedOut ? tr("已到时间限制：目前找到的最好配装，未证明最优")
                                               : tr("已取消：目前找到的最好配装，未证明最优")) +
                     tr("；考察 %1 套配装，精确计算 %2 套")
                         .arg(report.result.considered)
                         .arg(report.result.evaluated));
    const std::vector<display::FoundBuildRow> rows = display::foundBuildRows(report, items_);
    results_->setRowCount(static_cast<int>(rows.size()));
    for (int row = 0; row < results_->rowCount(); ++row) {
        const display::FoundBuildRow& found = rows[static_cast<std::size_t>(row)];
        const QStringList cells = {u8(found.rank),  u8(found.value), u8(found.price),
                                   u8(found.items), u8(found.code),  u8(found.changes)};
        for (int column = 0; column < cells.size(); ++column) {
            // The table owns its cells and deletes the old one when a new one is set, so repeated
            // searches do not pile them up.
            results_->setItem(row, column, new QTableWidgetItem(cells[column]));
        }
    }
    results_->resizeColumnsToContents();
}

// A table row is used as the index into the report's builds. The checks cover a click before any
// search and the row -1 that the load button passes when nothing is selected.
void OptimizerTab::chooseRow(int row) {
    if (!report_ || row < 0 || row >= static_cast<int>(report_->builds.size())) {
        return;
    }
    Q_EMIT buildChosen(report_->builds[static_cast<std::size_t>(row)].candidate.build);
}

}  // namespace ui
