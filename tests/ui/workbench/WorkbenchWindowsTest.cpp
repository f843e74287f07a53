// The build workbench on the sample data, in process with the real main window: the
// growth table's rows are the main window's panel at each level, the ranking is what
// buying each item in the main window gives, and the keys and menu reach the builds.
#include <algorithm>
#include <cstdlib>
#include <functional>
#include <map>
#include <random>

#include <QAction>
#include <QApplication>
#include <QChartView>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QDoubleSpinBox>
#include <QFile>
#include <QFileInfo>
#include <QHeaderView>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QLineSeries>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollBar>
#include <QSet>
#include <QStandardPaths>
#include <QStringDecoder>
#include <QTabWidget>
#include <QTableView>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include "datamodule/DataAccess.h"
#include "display/BuildSheet.h"
#include "display/GrowthChart.h"
#include "display/Language.h"
#include "export/HeroInfoFile.h"
#include "model/BuildCode.h"
#include "model/BuildFigures.h"
#include "model/CommonHero.h"
#include "model/CommonItem.h"
#include "model/DataStoreFailure.h"
#include "model/ItemCatalog.h"
#include "model/ItemRanking.h"
#include "model/ModelContext.h"
#include "model/TargetArmour.h"
#include "model/TotalArmour.h"
#include "model/optimizer/ProblemText.h"
#include "platform/jet/Value.h"
#include "tests/support/DecimalCommaLocale.h"
#include "tests/support/ProgramGlobals.h"
#include "ui/Form1.h"
#include "ui/Language.h"
#include "ui/MessageSink.h"
#include "ui/widgets/CaptionGroup.h"
#include "ui/widgets/ChangeEdit.h"
#include "ui/widgets/ControlProps.h"
#include "ui/widgets/MultiLineButton.h"
#include "ui/widgets/PictureBox.h"
#include "ui/widgets/StaticLabel.h"
#include "ui/workbench/BuildTransfer.h"
#include "ui/workbench/GrowthTab.h"
#include "ui/workbench/ItemPicker.h"
#include "ui/workbench/OptimizerTab.h"
#include "ui/workbench/SavedBuilds.h"
#include "ui/workbench/SheetModels.h"
#include "ui/workbench/WindowPlacement.h"
#include "ui/workbench/WorkbenchHost.h"
#include "ui/workbench/WorkbenchPosition.h"
#include "ui/workbench/WorkbenchWindow.h"

namespace {

// The result is UTF-8, so Chinese captions can be compared with the literals in this file and with
// the strings of the model.
std::string text(const QString& value) {
    return value.toStdString();
}

// As with any lookup by object name, a wrong name gives null. The failure is recorded with the
// name and the function still returns, because an ASSERT cannot leave a function that has a
// result.
QPushButton* button(const ui::WorkbenchWindow& window, const char* name) {
    auto* found = window.findChild<QPushButton*>(QString::fromLatin1(name));
    EXPECT_NE(found, nullptr) << name;
    return found;
}

// Room is tried on the right first, then on the left. With the main window at x 10 and 821 wide,
// the workbench goes to 831 and ends at 1831, inside 1920. At x 1050 the right side would end at
// 2871, so it goes to 1050 - 1000 = 50. At y 900 it would end at 1660, so y drops to 1040 - 760 =
// 280. At x 500 neither side has 1000 free.
TEST(WindowPlacement, TheWorkbenchGoesBesideTheMainWindowWhereTheScreenHasRoom) {
    const QRect screen(0, 0, 1920, 1040);
    const QSize workbench(1000, 760);
    struct Case {
        const char* name;
        QRect main;
        std::optional<QPoint> expected;
    };
    const std::vector<Case> cases{
        {"room on the right", QRect(10, 50, 821, 549), QPoint(831, 50)},
        {"room on the left only", QRect(1050, 50, 821, 549), QPoint(50, 50)},
        {"kept on the screen", QRect(10, 900, 821, 549), QPoint(831, 280)},
        {"no room on either side", QRect(500, 50, 821, 549), std::nullopt},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ui::besidePosition(c.main, workbench, screen), c.expected) << c.name;
    }
    // The width would fit, since 821 + 1000 = 1821, but a height of 1100 is more than the screen's
    // 1040. No upward shift can help, so there is no position at all.
    EXPECT_EQ(ui::besidePosition(QRect(0, 0, 821, 549), QSize(1000, 1100), screen), std::nullopt);
}

// Each test gets its own temporary folder, message record and main window. The model's state lives
// in globals such as objHero, objItem and intItemSlot, so it is reset on both sides of a test, and
// tests may read those globals directly after loading a build.
class Workbench : public ::testing::Test {
  protected:
    // The link to the sample data has to stand in the folder before the main window starts,
    // because the data module is pointed at that folder. If the link cannot be made, the ASSERT
    // ends the set-up and the test body is not run.
    void SetUp() override {
        test_support::resetProgramGlobals();
        ASSERT_TRUE(QFile::link(QStringLiteral(VEXA_SAMPLE_DATA), appDir_.filePath("Data")));
        startMainWindow();
    }

    // The window is destroyed first, while the globals it was running on still hold their values,
    // and only then are they reset.
    void TearDown() override {
        form_.reset();
        test_support::resetProgramGlobals();
    }

    // A main window of its own on the sample data, created and shown as at start-up.
    void startMainWindow() {
        // The global pointer is cleared before the old window is destroyed, so it does not point
        // at a dead window in between. A test may call this again to play the next run of the
        // program.
        Form1 = nullptr;
        form_.reset();
        const std::string folder = appDir_.path().toStdString();
        // The data module is replaced as a whole, with a function that returns this test's folder.
        // The lambda owns a copy of the path, so it does not depend on the local variable.
        DataMo = TDataMo([folder] { return folder; });
        TForm1::Options options;
        options.appDir = folder;
        // A fixed seed makes whatever the window draws at random the same in every run.
        options.seed = 3;
        // Messages go into messages_, and most tests end by checking that this record is empty. A
        // test that provokes a message has to clear it afterwards.
        options.messages = &messages_;
        form_ = std::make_unique<TForm1>(std::move(options));
        // The global is set before FormCreate, so code that runs during creation and goes through
        // Form1 already finds this window.
        Form1 = form_.get();
        form_->FormCreate();
        ASSERT_FALSE(form_->endRequested());
        form_->show();
    }

    // The tables are looked up through the model context at each call and not kept, because
    // startMainWindow replaces the data module beneath them. The reference is good until the next
    // start.
    const jet::Table& heroes() const { return model::modelContext.heroData->table(); }
    const jet::Table& items() const { return model::modelContext.itemData.cursor->table(); }

    // Random builds of available heroes and items, with random extras.
    std::vector<builds::Build> randomBuilds(std::size_t count, std::uint32_t seed) const {
        // The same seed gives the same builds on one standard library. The engine's numbers are
        // fixed by the standard, but the way the distributions use them is not, so another library
        // may draw other builds.
        std::mt19937 random(seed);
        std::uniform_int_distribution<int> serial(1, 144);
        std::uniform_int_distribution<int> extra(-5, 40);
        std::vector<builds::Build> out;
        while (out.size() < count) {
            builds::Build build{serial(random), 1, {}, {}};
            // The number of filled slots follows the count of builds accepted so far: 0 items in
            // the first, 1 in the second, up to 6 in the seventh, then again from 0. A refused
            // draw leaves the count alone, so every step of this cycle ends up with a build.
            const int filled = static_cast<int>(out.size() % 7);
            for (int s = 0; s < filled && s < 6; ++s) {
                build.slots[s] = serial(random);
            }
            for (auto& value : build.extras) {
                // Builds at even positions have no extras and those at odd positions have random
                // ones from -5 to 40, so both kinds occur as soon as two builds are asked for.
                value = out.size() % 2 == 0 ? 0 : extra(random);
            }
            // checkAgainstData returns the problem, if there is one, so the negation means the
            // data accepts the build. Serials that the tables lack are dropped here and drawn
            // again, which is why the loop counts accepted builds and not attempts.
            if (!builds::checkAgainstData(build, heroes(), items())) {
                out.push_back(build);
            }
        }
        return out;
    }

    // Members are destroyed in reverse order: the window first, then the message record it points
    // to, then the folder with its data. Declaring form_ earlier would leave it with a dangling
    // message sink if TearDown had not already destroyed it.
    QTemporaryDir appDir_;
    ui::RecordingMessageSink messages_;
    std::unique_ptr<TForm1> form_;
};

// The growth table is computed once per build, from the data and without the window. The window is
// then loaded at six of the levels, both ends included, and each caption and hint must match as
// text.
TEST_F(Workbench, GrowthRowAtEachLevelIsTheMainWindowsPanelAtThatLevel) {
    // The loop variable is a copy because its level is changed below. The rows are computed while
    // the level is still 1, so a table that depended on the build's own level would fail at the
    // others.
    for (builds::Build build : randomBuilds(6, 11)) {
        const CHero base = builds::readHero(heroes(), build.heroSN);
        const std::vector<display::SheetRow> rows =
            display::growthTable(base, build, items(), {0.0, display::userDecimalSeparator()});
        ASSERT_EQ(rows.size(), 25u);
        for (const std::int32_t level : {1, 2, 7, 13, 24, 25}) {
            build.level = level;
            ui::loadBuild(*form_, build);
            // The window must have taken the whole build before its captions mean anything.
            // Without this check a refused load would show up as a string of puzzling caption
            // differences.
            ASSERT_EQ(ui::currentBuild(), build);
            // Rows start at level 1, so level 25 is row 24.
            const display::SheetRow& row = rows[level - 1];
            // The build's code goes with every failure, so a random build that fails can be loaded
            // again by hand.
            const std::string where = builds::encodeBuildCode(build);
            const display::LivePanel& panel = row.panel;
            EXPECT_EQ(panel.stxtLvlCaption, text(form_->stxtLvl->caption())) << where;
            EXPECT_EQ(panel.stxtHPXCaption, text(form_->stxtHPX->caption())) << where;
            EXPECT_EQ(panel.stxtMPXCaption, text(form_->stxtMPX->caption())) << where;
            EXPECT_EQ(panel.stxtAtakCaption, text(form_->stxtAtak->caption())) << where;
            EXPECT_EQ(panel.stxtArmrCaption, text(form_->stxtArmr->caption())) << where;
            EXPECT_EQ(panel.stxtStreXCaption, text(form_->stxtStreX->caption())) << where;
            EXPECT_EQ(panel.stxtAgilXCaption, text(form_->stxtAgilX->caption())) << where;
            EXPECT_EQ(panel.stxtInteXCaption, text(form_->stxtInteX->caption())) << where;
            EXPECT_EQ(panel.gboxItemCaption, text(form_->gboxItem->caption())) << where;
            EXPECT_EQ(panel.staticText26Hint, text(ui::hintOf(form_->StaticText26))) << where;
            EXPECT_EQ(panel.staticText28Hint, text(ui::hintOf(form_->StaticText28))) << where;
            EXPECT_EQ(panel.staticText30Hint, text(ui::hintOf(form_->StaticText30))) << where;
            EXPECT_EQ(panel.imgGongjiliHint, text(ui::hintOf(form_->imgGongjili))) << where;
            // This hint is optional in the panel. No hint counts as an empty one, which is what
            // the picture then has to show.
            EXPECT_EQ(panel.imgHujiaHint.value_or(""), text(ui::hintOf(form_->imgHujia))) << where;
            // The figures come from the very records the main window holds.
            EXPECT_EQ(row.stats.hero.intHeroHPX, objHero.intHeroHPX) << where;
            // Compared as a number and not as a caption, so a difference that rounding would hide
            // in the panel still fails.
            EXPECT_EQ(row.stats.hero.sngHeroAtakTimeX, objHero.sngHeroAtakTimeX) << where;
            EXPECT_EQ(row.stats.totalArmour, model::totalArmour(objHero, objItem)) << where;
        }
    }
    EXPECT_TRUE(messages_.texts.isEmpty());
}

// On a window of the size it opens at, the growth table shows every level without
// scrolling, and each caption, elided where narrow, says itself whole in its tooltip.
TEST_F(Workbench, TheGrowthTableShowsEveryLevelAndWholeCaptions) {
    // The options are the path of the saved builds and whether this is a session of the player's.
    // With false the window's position is neither restored nor kept, so tests do not influence one
    // another through it.
    ui::WorkbenchHost host(*form_, {appDir_.filePath("builds.json").toStdString(), false});
    ui::WorkbenchWindow* window = host.openWorkbench();
    ASSERT_NE(window, nullptr);
    window->resize(1000, 760);
    window->showTab(ui::WorkbenchWindow::Tab::Growth);
    // Sizes and scroll ranges settle when the pending layout events are handled, so the
    // measurements below have to come after this call.
    QCoreApplication::processEvents();
    auto* table = window->findChild<QTableView*>("WorkbenchGrowth");
    ASSERT_NE(table, nullptr);
    ASSERT_EQ(table->model()->rowCount(), 25);
    // A scroll bar whose maximum is 0 has nowhere to go, so all rows fit. The next check measures
    // the same from the other side: the bottom edge of row 24, which is level 25, lies inside the
    // viewport.
    EXPECT_EQ(table->verticalScrollBar()->maximum(), 0);
    EXPECT_LE(table->rowViewportPosition(24) + table->rowHeight(24), table->viewport()->height());
    for (int column = 0; column < table->model()->columnCount(); ++column) {
        EXPECT_EQ(table->model()->headerData(column, Qt::Horizontal, Qt::ToolTipRole),
                  table->model()->headerData(column, Qt::Horizontal, Qt::DisplayRole))
            << column;
    }
    EXPECT_EQ(table->horizontalHeader()->textElideMode(), Qt::ElideRight);
    // The chart keeps a place below.
    auto* chart = window->findChild<QWidget*>("WorkbenchChart");
    ASSERT_NE(chart, nullptr);
    EXPECT_GT(chart->height(), 0);
}

// Each ranked item is really bought in the main window, and the figure computed from the globals
// must equal the one the ranking foretold. The ranking is computed from the tables and the build
// alone, so the two ways meet only in the result.
TEST_F(Workbench, RankingIsWhatBuyingEachItemInTheMainWindowGives) {
    // replaceSlot is the slot given up when all six are taken. Only the third case fills all six,
    // and there slot 2 has to make way; the other cases have free slots.
    const struct {
        builds::Build build;
        builds::Figure figure;
        double targetArmour;
        std::size_t replaceSlot;
    } cases[] = {
        // The shared armour bonus, the once-only regeneration, the speed maximums and
        // repeated copies all show in these.
        {{39, 10, {98, 105, 107, 0, 0, 0}, {}}, builds::Figure::EffectiveHp, 0.0, 0},
        {{39, 10, {98, 105, 107, 0, 0, 0}, {}}, builds::Figure::HpRegen, 0.0, 0},
        {{17, 4, {1, 2, 3, 4, 5, 6}, {0, 3, 0, 0, 10, 5}}, builds::Figure::DpsTarget, 5.0, 2},
        {{120, 18, {73, 73, 0, 0, 0, 0}, {}}, builds::Figure::MoveSpeed, 0.0, 0},
        {{120, 18, {102, 102, 0, 0, 0, 0}, {}}, builds::Figure::AttackSpeed, 0.0, 0},
    };
    for (const auto& c : cases) {
        ASSERT_FALSE(builds::checkAgainstData(c.build, heroes(), items()));
        const CHero base = builds::readHero(heroes(), c.build.heroSN);
        const builds::FigureContext context{c.targetArmour};
        // The ranking is taken before the window is touched, from the same build, figure, target
        // armour and slot that the purchases below use.
        const std::vector<builds::ItemGain> ranking =
            builds::rankItems(base, c.build, items(), c.figure, context, c.replaceSlot);
        ASSERT_FALSE(ranking.empty());
        ui::loadBuild(*form_, c.build);
        // The figure before any purchase, from the globals just loaded. It stays the base for
        // every gain in this case.
        const auto now = builds::figureValue(
            {objHero, objItem, model::totalArmour(objHero, objItem)}, c.figure, context);
        for (std::size_t i = 0; i < ranking.size(); ++i) {
            const builds::ItemGain& gain = ranking[i];
            // Only neighbours that both have a gain are compared here, since a figure may have no
            // value. The ASSERT further down then demands a gain for every entry of these cases.
            if (i > 0 && gain.gain && ranking[i - 1].gain) {
                EXPECT_GE(*ranking[i - 1].gain, *gain.gain);
            }
            // Every purchase starts from the original build. Without this reload the items would
            // pile up from one turn to the next, and each gain would be measured against the wrong
            // state.
            ui::loadBuild(*form_, c.build);
            ui::buyItem(*form_, gain.serial, c.replaceSlot);
            const auto bought = builds::figureValue(
                {objHero, objItem, model::totalArmour(objHero, objItem)}, c.figure, context);
            const std::string where =
                builds::encodeBuildCode(c.build) + " + item " + std::to_string(gain.serial);
            // The ranking also says where the item would go, and the main window has to put it in
            // that very slot.
            EXPECT_EQ(intItemSlot[gain.slot], gain.serial) << where;
            ASSERT_TRUE(bought && now && gain.gain) << where;
            // The comparison has no tolerance, so the ranking must reach exactly the number the
            // main window's state gives. A change to the order of the arithmetic on one side can
            // be enough to fail here.
            EXPECT_EQ(*gain.value, *bought) << where;
            EXPECT_EQ(*gain.gain, *bought - *now) << where;
        }
    }
    EXPECT_TRUE(messages_.texts.isEmpty());
}

TEST_F(Workbench, KeysAndMenuCopyPasteAndOpenTheWorkbench) {
    // Counted before the host exists, because creating the host adds its entry to this menu.
    const int menuEntries = static_cast<int>(form_->pop1->actions().size());
    ui::WorkbenchHost host(*form_, {appDir_.filePath("builds.json").toStdString(), false});
    // One entry more, just above 退出程序, the last; the others stay as they were.
    const QList<QAction*> entries = form_->pop1->actions();
    ASSERT_EQ(entries.size(), menuEntries + 1);
    EXPECT_EQ(entries.last(), form_->pop1no6);
    EXPECT_EQ(entries[entries.size() - 2]->objectName(), "pop1Workbench");

    // Qt delivers shortcuts to the active window, and the focus has to be on the form itself,
    // since an edit field with the focus would take copy and paste for its own text.
    QApplication::setActiveWindow(form_.get());
    form_->setFocus();
    QTest::keyClick(form_.get(), Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QGuiApplication::clipboard()->text().toStdString(),
              builds::encodeBuildCode(ui::currentBuild()));

    // Slot 1 is left empty between two items on purpose: the code has to bring the gap back, not
    // close it up.
    const builds::Build wanted{39, 9, {98, 0, 105}, {0, 4, 0, 0, 10, 0}};
    QGuiApplication::clipboard()->setText(QString::fromStdString(builds::encodeBuildCode(wanted)));
    QTest::keyClick(form_.get(), Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(ui::currentBuild(), wanted);

    // A damaged code changes nothing and says why in one message of one line.
    QGuiApplication::clipboard()->setText(QStringLiteral("VX1-H39-L9-I-E-C0000"));
    // The window still holds `wanted`, so a code applied in part would be seen as a change to it.
    QTest::keyClick(form_.get(), Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(ui::currentBuild(), wanted);
    ASSERT_EQ(messages_.texts.size(), 1);
    EXPECT_EQ(messages_.texts.front().toStdString(),
              builds::problemText({builds::CodeProblem::BadCheck, 0}));
    // Emptied here so that the check at the end of the test speaks for everything that follows the
    // refused code.
    messages_.texts.clear();

    // In a text field the keys keep their meaning: the edit gets the text.
    QGuiApplication::clipboard()->setText(QStringLiteral("8"));
    form_->editExtraStre->setFocus();
    form_->editExtraStre->selectAll();
    // The key goes to the edit and not to the form. The "8" replaces the selected text and reaches
    // the hero as extra strength, while the hero number staying 39 shows that the clipboard was
    // not also read as a build code.
    QTest::keyClick(form_->editExtraStre, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(form_->editExtraStre->text(), "8");
    EXPECT_EQ(objHero.intHeroExtraStre, 8);
    EXPECT_EQ(objHero.intHeroSN, 39);

    // F2 opens the workbench, which then follows the main window.
    form_->setFocus();
    QTest::keyClick(form_.get(), Qt::Key_F2);
    ASSERT_NE(host.workbench(), nullptr);
    EXPECT_TRUE(host.workbench()->isVisible());
    // The button's signal is sent directly, as a click would send it. The workbench catches up
    // when events are handled, which is why processEvents comes before the comparison.
    Q_EMIT form_->bbtnHeroLvl2->clickedBy(form_->bbtnHeroLvl2);
    QCoreApplication::processEvents();
    EXPECT_EQ(host.workbench()->build(), ui::currentBuild());
    // The build was at level 9 and the button adds one.
    EXPECT_EQ(host.workbench()->currentRow().panel.stxtLvlCaption, "10");
    // The ranking table shows the best gain first.
    const auto* ranking = host.workbench()->findChild<QTableView*>("WorkbenchRanking");
    ASSERT_NE(ranking, nullptr);
    ASSERT_FALSE(host.workbench()->ranking().empty());
    ASSERT_EQ(ranking->model()->rowCount(), static_cast<int>(host.workbench()->ranking().size()));
    // Column 1 holds the item's number. The first five rows are compared, so the ranking must have
    // at least five entries.
    for (int row = 0; row < 5; ++row) {
        EXPECT_EQ(ranking->model()->index(row, 1).data().toInt(),
                  host.workbench()->ranking()[static_cast<std::size_t>(row)].serial);
    }
    EXPECT_TRUE(messages_.texts.isEmpty());
}

// One run records its build when it is closed, and a second run, with a new main window and a new
// host on the same file, offers it as row 0 of the saved builds.
TEST_F(Workbench, TheBuildOfARunIsOfferedAsTheLastBuildOfTheNext) {
    const std::string path = appDir_.filePath("builds.json").toStdString();
    const builds::Build last{39, 9, {98, 0, 105}, {0, 4, 0, 0, 10, 0}};
    {
        // The block ends the first run: its host is tied to the window that startMainWindow is
        // about to replace, so it has to be gone before that.
        ui::WorkbenchHost run(*form_, {path, true});
        ui::loadBuild(*form_, last);
        form_->close();
        // Closing queues a call that ends the event loop. It is dropped here, or it would be
        // delivered later, in the middle of the next run.
        QCoreApplication::removePostedEvents(qApp, QEvent::MetaCall);
    }
    startMainWindow();
    ui::WorkbenchHost next(*form_, {path, false});
    // A different build is loaded first, so that finding `last` in the list, and in the main
    // window after the double click, cannot come from the build that happened to be current.
    ui::loadBuild(*form_, builds::Build{17, 2, {}, {}});
    ui::WorkbenchWindow* window = next.openWorkbench();
    ASSERT_NE(window, nullptr);
    auto* saved = window->findChild<QListWidget*>("WorkbenchSaved");
    ASSERT_NE(saved, nullptr);
    // Checked before item(0) is used, which is null for an empty list.
    ASSERT_GT(saved->count(), 0);
    EXPECT_EQ(saved->item(0)->text().toStdString(), "上次的构建  " + builds::encodeBuildCode(last));
    // A double click loads it into the main window, and the workbench follows.
    saved->setCurrentRow(0);
    Q_EMIT saved->itemDoubleClicked(saved->item(0));
    EXPECT_EQ(ui::currentBuild(), last);
    EXPECT_EQ(window->build(), last);
    EXPECT_TRUE(messages_.texts.isEmpty());
}

// Five ways out of the program go through the same steps, and the file is read afterwards.
// Closing, the menu's exit and the end of the desktop session record the build; an end forced by a
// failure and a start that was refused do not.
TEST_F(Workbench, OnlyAnEndThePlayerAskedForRecordsTheLastBuild) {
    const std::string path = appDir_.filePath("builds.json").toStdString();
    const builds::Build played{39, 9, {98, 0, 105}, {0, 4, 0, 0, 10, 0}};
    // `end` performs the way out on the running window, and `recorded` says whether the file must
    // then hold the build that was loaded.
    struct ExitPath {
        const char* name;
        std::function<void(TForm1&)> end;
        bool recorded;
    };
    const std::vector<ExitPath> paths{
        {"the main window closed", [](TForm1& form) { form.close(); }, true},
        {"the menu's 退出程序", [](TForm1& form) { form.pop1no6->trigger(); }, true},
        {"the desktop session ends",
         [](TForm1&) {
             // The event is sent to the application and not to a window, so no window is asked to
             // close first. sendEvent handles it before it returns, which lets the event live on
             // the stack.
             QEvent quit(QEvent::Quit);
             QCoreApplication::sendEvent(qApp, &quit);
         },
         true},
        {"a failure ends the program", [](TForm1& form) { form.requestEnd(); }, false},
        {"a refused start (--build)", [](TForm1&) {}, false},
    };
    for (const ExitPath& exit : paths) {
        // The file of the previous turn is removed, or its record would be read again and hide
        // that the present way out wrote nothing.
        QFile::remove(QString::fromStdString(path));
        startMainWindow();
        {
            ui::WorkbenchHost run(*form_, {path, true});
            ui::loadBuild(*form_, played);
            exit.end(*form_);
            // The end of the event loop the request queued is not for this test.
            QCoreApplication::removePostedEvents(qApp, QEvent::MetaCall);
        }
        // Read only after the host above is destroyed, so a record written at any moment of the
        // shutdown is seen. An empty code stands for no record.
        ui::SavedBuilds next(path);
        next.load();
        EXPECT_EQ(next.lastBuild(), exit.recorded ? builds::encodeBuildCode(played) : "")
            << exit.name;
    }
    messages_.texts.clear();
}

// Three inputs to one field: a paste loads at once, typed text waits for Enter, and a refused code
// puts the current build's code back. After each one the build, the field and the status line have
// to agree.
TEST_F(Workbench, ACodeTypedOrPastedIntoTheCodeFieldLoadsOnEnter) {
    ui::WorkbenchHost host(*form_, {appDir_.filePath("builds.json").toStdString(), false});
    ui::WorkbenchWindow* window = host.openWorkbench();
    ASSERT_NE(window, nullptr);
    auto* field = window->findChild<QLineEdit*>("WorkbenchCode");
    ASSERT_NE(field, nullptr);
    QApplication::setActiveWindow(window);
    // The build from start-up. It serves twice: as the code typed in later, and as what must
    // remain when a code is refused.
    const std::string before = builds::encodeBuildCode(ui::currentBuild());

    // Ctrl+V in the field pastes the code whole, never beside the one it shows.
    const builds::Build wanted{39, 9, {98, 0, 105}, {0, 4, 0, 0, 10, 0}};
    const std::string wantedCode = builds::encodeBuildCode(wanted);
    QGuiApplication::clipboard()->setText(QString::fromStdString(wantedCode));
    field->setFocus();
    // The cursor stands inside the code already shown, so an ordinary paste would splice the new
    // code into the old one and give text that is no code at all.
    field->setCursorPosition(3);
    QTest::keyClick(field, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(ui::currentBuild(), wanted);
    EXPECT_EQ(text(field->text()), wantedCode);
    EXPECT_EQ(text(window->statusText()), "已载入 " + wantedCode);
    // Ctrl+C copies the build's code.
    QGuiApplication::clipboard()->clear();
    QTest::keyClick(field, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(text(QGuiApplication::clipboard()->text()), wantedCode);

    // Typed and confirmed with Enter.
    field->setText(QString::fromStdString(before));
    // setText alone loads nothing; the key is what confirms the text.
    QTest::keyClick(field, Qt::Key_Return);
    EXPECT_EQ(builds::encodeBuildCode(ui::currentBuild()), before);
    EXPECT_EQ(text(window->statusText()), "已载入 " + before);

    // A refused code says why, and the field shows the current build's code again.
    field->setText(QStringLiteral("VX1-H39-L9-I-E-C0000"));
    QTest::keyClick(field, Qt::Key_Return);
    EXPECT_EQ(builds::encodeBuildCode(ui::currentBuild()), before);
    EXPECT_EQ(text(window->statusText()), builds::problemText({builds::CodeProblem::BadCheck, 0}));
    EXPECT_EQ(text(field->text()), before);
    EXPECT_TRUE(messages_.texts.isEmpty());
}

// Before each action a refused paste leaves its reason in the status line. The action then has to
// replace it with its own outcome or clear it, so an old refusal cannot stay on show beside a new
// state.
TEST_F(Workbench, EveryActionReportsItsOutcomeOrClearsTheStatusLine) {
    ui::WorkbenchHost host(*form_, {appDir_.filePath("builds.json").toStdString(), false});
    ui::WorkbenchWindow* window = host.openWorkbench();
    ASSERT_NE(window, nullptr);
    // The ASSERT inside ends this lambda and not the test; it confirms that the old message really
    // stands there before the action runs.
    const auto refusePaste = [&] {
        QGuiApplication::clipboard()->setText(QStringLiteral("VX1-H39-L9-I-E-C0000"));
        Q_EMIT window->pasteRequested();
        ASSERT_EQ(text(window->statusText()),
                  builds::problemText({builds::CodeProblem::BadCheck, 0}));
    };
    const builds::Build wanted{39, 9, {98, 0, 105}, {0, 4, 0, 0, 10, 0}};
    const std::string wantedCode = builds::encodeBuildCode(wanted);
    // The expected text is a function, called after the action, because the name of the item
    // bought is not known until then.
    struct Action {
        const char* name;
        std::function<void()> act;
        std::function<std::string()> status;
    };
    std::string bought;
    auto* ranking = window->findChild<QTableView*>("WorkbenchRanking");
    ASSERT_NE(ranking, nullptr);
    // The order counts: "unpin" takes away the pin that "pin" has just made. The last two actions
    // have nothing to report and must leave the line empty.
    const std::vector<Action> actions{
        {"paste",
         [&] {
             QGuiApplication::clipboard()->setText(QString::fromStdString(wantedCode));
             Q_EMIT window->pasteRequested();
         },
         [&] { return "已载入 " + wantedCode; }},
        {"pin", [&] { button(*window, "WorkbenchPin")->click(); }, [] { return "已固定为固定1"; }},
        {"unpin", [&] { button(*window, "WorkbenchUnpin")->click(); },
         [] { return "已取消固定1"; }},
        {"an optimizer result", [&] { Q_EMIT window->optimizerTab()->buildChosen(wanted); },
         [&] { return "已载入优化结果 " + wantedCode; }},
        {"a double click in the ranking",
         [&] {
             // Brings the ranking up to the build now loaded before its first row is read. The
             // number and name are taken before the double click, since the purchase changes the
             // build and with it the ranking.
             window->refresh();
             const int serial = ranking->model()->index(0, 1).data().toInt();
             bought = window->itemName(serial);
             Q_EMIT ranking->doubleClicked(ranking->model()->index(0, 0));
             EXPECT_NE(std::find(intItemSlot.begin(), intItemSlot.end(), serial),
                       intItemSlot.end());
         },
         [&] { return "已买下 " + bought; }},
        {"another figure ranked", [&] { window->setRankFigure(builds::Figure::Mana); },
         [] { return std::string(); }},
        {"another target armour", [&] { window->setTargetArmour(3.0); },
         [] { return std::string(); }},
    };
    for (const Action& action : actions) {
        refusePaste();
        action.act();
        EXPECT_EQ(text(window->statusText()), action.status()) << action.name;
    }
    EXPECT_TRUE(messages_.texts.isEmpty());
}

// Each kind of search is checked against an expectation worked out here from the item names and
// the catalogue, and not against the filter's own idea of a match.
TEST_F(Workbench, TheRankingFindsItemsByNameShopFigureOrNumber) {
    ui::WorkbenchHost host(*form_, {appDir_.filePath("builds.json").toStdString(), false});
    ui::WorkbenchWindow* window = host.openWorkbench();
    ASSERT_NE(window, nullptr);
    auto* ranking = window->findChild<QTableView*>("WorkbenchRanking");
    auto* find = window->findChild<QLineEdit*>("WorkbenchRankingFilter");
    ASSERT_TRUE(ranking != nullptr && find != nullptr);
    // A copy of the whole ranking before any search, used later to count the expected matches and
    // to see that clearing the search brings everything back.
    const std::vector<builds::ItemGain> all = window->ranking();
    // Entries 3 and 7 are used below, so the ranking must be longer than that.
    ASSERT_GT(all.size(), 20u);
    // What each item raises on the hero at the build's level, in the captions shown.
    std::map<std::int32_t, QStringList> raised;
    const builds::Build build = window->build();
    // The catalogue is built for this hero and build, since what an item raises is judged on them.
    // The result maps each item number to the captions of the figures it raises.
    for (const builds::CatalogItem& item :
         builds::itemCatalog(builds::readHero(heroes(), build.heroSN), build, items())) {
        for (const builds::Figure figure : item.raises) {
            raised[item.serial] << QString::fromStdString(display::figureCaption(figure));
        }
    }
    // An item counts as found when its name or one of its captions contains the text. For an item
    // that raises nothing the map supplies an empty list, so only the name can match.
    const auto found = [&](std::int32_t serial, const QString& part) {
        return QString::fromStdString(window->itemName(serial)).contains(part) ||
               std::any_of(raised[serial].begin(), raised[serial].end(),
                           [&part](const QString& caption) { return caption.contains(part); });
    };
    const std::string name = window->itemName(all[7].serial);
    // A part of a name, put into the search box as an input method would.
    const QString part = QString::fromStdString(name).left(2);
    find->insert(part);
    std::vector<builds::ItemGain> shown = window->shownRanking();
    ASSERT_FALSE(shown.empty());
    EXPECT_EQ(ranking->model()->rowCount(), static_cast<int>(shown.size()));
    for (const builds::ItemGain& gain : shown) {
        EXPECT_TRUE(found(gain.serial, part)) << gain.serial;
    }
    // The loop above shows that nothing wrong was let in. Counting the matches in the full ranking
    // shows that nothing right was left out.
    std::size_t expected = 0;
    for (const builds::ItemGain& gain : all) {
        expected += found(gain.serial, part) ? 1 : 0;
    }
    EXPECT_EQ(shown.size(), expected);
    // A figure's caption finds the items that raise it, whatever their names.
    const QString armour = QString::fromStdString(display::figureCaption(builds::Figure::Armour));
    window->setRankingFilter(armour.toStdString());
    shown = window->shownRanking();
    // At least one hit must lack the word in its name; otherwise a search by name alone would pass
    // and the search by figure would go untested.
    EXPECT_TRUE(std::any_of(shown.begin(), shown.end(), [&](const builds::ItemGain& gain) {
        return !QString::fromStdString(window->itemName(gain.serial)).contains(armour);
    }));
    for (const builds::ItemGain& gain : shown) {
        EXPECT_TRUE(found(gain.serial, armour)) << gain.serial;
    }
    // A shop, and the order stays the ranking's.
    window->setRankingFilter("商店3");
    shown = window->shownRanking();
    ASSERT_FALSE(shown.empty());
    for (std::size_t i = 0; i < shown.size(); ++i) {
        EXPECT_TRUE(shown[i].serial >= 25 && shown[i].serial <= 36) << shown[i].serial;
        if (i > 0) {
            // An item without a gain is given -1e30 here, below any real gain, so such items have
            // to come after those that have one.
            EXPECT_GE(shown[i - 1].gain.value_or(-1e30), shown[i].gain.value_or(-1e30));
        }
    }
    // A number, and nothing for what no item has.
    window->setRankingFilter("#" + std::to_string(all[3].serial));
    // With "#" in front the number must match whole: one item, even where other numbers contain
    // the same digits.
    ASSERT_EQ(window->shownRanking().size(), 1u);
    EXPECT_EQ(window->shownRanking()[0].serial, all[3].serial);
    window->setRankingFilter("没有这种物品");
    EXPECT_TRUE(window->shownRanking().empty());
    // Cleared, every item again, and the filter lasts over a refresh.
    window->setRankingFilter("");
    EXPECT_EQ(window->shownRanking().size(), all.size());
    window->setRankingFilter("商店3");
    Q_EMIT form_->bbtnHeroLvl2->clickedBy(form_->bbtnHeroLvl2);
    host.refreshNow();
    // `shown` still holds the list from the first search for this shop. The new level may reorder
    // the items but does not move any between shops, so the count has to stay the same.
    EXPECT_EQ(window->shownRanking().size(), shown.size());
}

// Both the overwriting and the deletion of a saved build can be taken back by one step. Every
// check on the stored builds reads the file again, so a change made only in memory would fail.
TEST_F(Workbench, ADeletedOrOverwrittenSavedBuildCanBeBroughtBack) {
    const std::string path = appDir_.filePath("builds.json").toStdString();
    ui::WorkbenchHost host(*form_, {path, false});
    ui::WorkbenchWindow* window = host.openWorkbench();
    ASSERT_NE(window, nullptr);
    QPushButton* undo = button(*window, "WorkbenchUndoSaved");
    ASSERT_NE(undo, nullptr);
    EXPECT_FALSE(undo->isEnabled());
    // Without a change to take back the call answers with a refusal, compared here by its words.
    EXPECT_EQ(window->undoSavedChange(), "没有可撤销的删除或覆盖");

    const builds::Build first{39, 9, {98, 0, 105}, {0, 4, 0, 0, 10, 0}};
    const builds::Build second{17, 3, {1, 2}, {}};
    ui::loadBuild(*form_, first);
    // The workbench follows the main window with a delay. refreshNow brings it up to date at once,
    // so that saveBuild stores the build just loaded.
    host.refreshNow();
    ASSERT_EQ(window->saveBuild("坦克"), ui::ActionResult::done());
    ASSERT_EQ(window->saveBuild("输出"), ui::ActionResult::done());
    EXPECT_FALSE(undo->isEnabled()) << "a new name replaces nothing";
    // Opens the file anew at each call and maps names to codes. A map forgets the order of the
    // list, so these comparisons say nothing about the place a restored build returns to.
    const auto codes = [&] {
        ui::SavedBuilds onDisk(path);
        onDisk.load();
        std::map<std::string, std::string> byName;
        for (const ui::NamedBuild& build : onDisk.builds()) {
            byName[build.name] = build.code;
        }
        return byName;
    };
    const std::map<std::string, std::string> before = codes();

    // Overwritten, then brought back through the button.
    ui::loadBuild(*form_, second);
    host.refreshNow();
    // The name exists already, so this save replaces `first` by `second` and keeps `first` for the
    // undo.
    ASSERT_EQ(window->saveBuild("坦克"), ui::ActionResult::done());
    EXPECT_EQ(text(window->statusText()), "已覆盖 坦克 (可撤销)");
    EXPECT_EQ(codes().at("坦克"), builds::encodeBuildCode(second));
    ASSERT_TRUE(undo->isEnabled());
    undo->click();
    EXPECT_EQ(codes(), before);
    EXPECT_EQ(text(window->statusText()), "已恢复 坦克");
    // After the undo nothing is left to take back: there is one step, and it does not turn into a
    // redo.
    EXPECT_FALSE(undo->isEnabled());

    // Deleted, then brought back.
    ASSERT_EQ(window->deleteSavedBuild("输出"), ui::ActionResult::done());
    // The deletion is on disk before it is undone, so the undo has to write the file again and not
    // merely cancel a pending change.
    EXPECT_EQ(codes().count("输出"), 0u);
    ASSERT_EQ(window->undoSavedChange(), ui::ActionResult::done());
    EXPECT_EQ(codes(), before);
    EXPECT_TRUE(messages_.texts.isEmpty());
}

TEST_F(Workbench, PinsAreLabelledAndTheDifferencesTakeTheChosenBaseline) {
    ui::WorkbenchHost host(*form_, {appDir_.filePath("builds.json").toStdString(), false});
    ui::WorkbenchWindow* window = host.openWorkbench();
    ASSERT_NE(window, nullptr);
    auto* compare = window->findChild<QTableView*>("WorkbenchCompare");
    ASSERT_NE(compare, nullptr);
    // Three builds of one hero at levels 9, 14 and 20, two of them pinned, so that a difference
    // taken against the wrong build would show another number of hit points.
    ui::loadBuild(*form_, builds::Build{39, 9, {98, 0, 105}, {}});
    host.refreshNow();
    ASSERT_TRUE(window->pin());
    ui::loadBuild(*form_, builds::Build{39, 14, {98}, {}});
    host.refreshNow();
    ASSERT_TRUE(window->pin());
    ui::loadBuild(*form_, builds::Build{39, 20, {}, {}});
    host.refreshNow();

    const QAbstractItemModel* model = compare->model();
    // The direction, the current build, then two columns for each pin, its value and its
    // difference: 2 + 2 × 2 = 6. Pin 1 has columns 2 and 3, pin 2 has columns 4 and 5.
    ASSERT_EQ(model->columnCount(), 6);
    // Each pin's heading names its hero, level and items.
    const std::string hero = objHero.strHeroTitlCN;
    const std::string label = text(model->headerData(2, Qt::Horizontal).toString());
    EXPECT_EQ(label,
              "固定1\n" + hero + " 9级\n" + window->itemName(98) + "、" + window->itemName(105));
    EXPECT_EQ(text(model->headerData(4, Qt::Horizontal).toString()),
              "固定2\n" + hero + " 14级\n" + window->itemName(98));
    // The figures' captions head the rows, which stay in place when the table scrolls.
    EXPECT_FALSE(compare->verticalHeader()->isHidden());
    EXPECT_EQ(text(model->headerData(static_cast<int>(builds::Figure::HitPoints), Qt::Vertical)
                       .toString()),
              "生命");

    const int hpRow = static_cast<int>(builds::Figure::HitPoints);
    // The value is optional because some figures can be undefined. Hit points have one for these
    // builds, so it is read directly.
    const auto value = [&](const display::SheetRow& row) {
        return *display::cellValue(row, builds::Figure::HitPoints);
    };
    const std::string separator = display::userDecimalSeparator();
    // Against the current build, then against pin 1.
    EXPECT_EQ(text(model->index(hpRow, 5).data().toString()),
              builds::figureChangeText(builds::Figure::HitPoints,
                                       value(window->pinRows()[1]) - value(window->currentRow()),
                                       separator));
    // Baseline 0 is the current build and baseline n is pin n. Column 5 now shows pin 2 less pin
    // 1, and its heading has to name the new baseline.
    window->setBaseline(1);
    EXPECT_EQ(window->baseline(), 1u);
    EXPECT_EQ(text(model->index(hpRow, 5).data().toString()),
              builds::figureChangeText(builds::Figure::HitPoints,
                                       value(window->pinRows()[1]) - value(window->pinRows()[0]),
                                       separator));
    EXPECT_EQ(text(model->headerData(5, Qt::Horizontal).toString()), "差值2(固定-固定1)");
    // The baseline's own difference is nothing.
    EXPECT_EQ(text(model->index(hpRow, 3).data().toString()),
              builds::figureChangeText(builds::Figure::HitPoints, 0, separator));
    // A baseline pin that goes away gives way to the current build.
    ASSERT_TRUE(window->unpin(1));
    // Baseline 0 again: a choice that pointed at a removed pin is given up, not passed on to
    // another pin.
    EXPECT_EQ(window->baseline(), 0u);
}

// The paths are only proposed and nothing is written. They are made of the documents folder, the
// kind of export, the hero and the level, and for the chart also the figures it draws.
TEST_F(Workbench, ExportDialogsProposeTheDocumentsFolderAndSayWhatTheFileHolds) {
    ui::WorkbenchHost host(*form_, {appDir_.filePath("builds.json").toStdString(), false});
    ui::loadBuild(*form_, builds::Build{39, 12, {98}, {}});
    ui::WorkbenchWindow* window = host.openWorkbench();
    ASSERT_NE(window, nullptr);
    const std::string documents =
        QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation).toStdString();
    const std::string hero = objHero.strHeroTitlCN;
    EXPECT_EQ(text(window->growthTab()->suggestedExportPath(ui::GrowthTab::ExportKind::Csv)),
              documents + "/VexaSim/成长表-" + hero + "-12级.csv");
    const QString chart =
        window->growthTab()->suggestedExportPath(ui::GrowthTab::ExportKind::Chart);
    EXPECT_TRUE(
        chart.startsWith(QString::fromStdString(documents + "/VexaSim/成长图-" + hero + "-12级-")))
        << text(chart);
    EXPECT_TRUE(chart.endsWith(QStringLiteral(".png"))) << text(chart);
    // The figures charted are named.
    auto* choice = window->findChild<QListWidget*>("WorkbenchChartChoice");
    ASSERT_NE(choice, nullptr);
    // Whatever is ticked at the start is taken from the list itself, so a different default
    // selection does not break the test.
    for (int i = 0; i < choice->count(); ++i) {
        if (choice->item(i)->checkState() == Qt::Checked) {
            EXPECT_TRUE(chart.contains(choice->item(i)->text())) << text(chart);
        }
    }
}

// Follows one result all the way: the search starts from the main window's build, a double click
// loads a result, and the same signal is then sent by hand with a build that must be refused and
// with one that must be accepted.
TEST_F(Workbench, TheOptimizerIsTheLastTabAndLoadsTheChosenBuild) {
    ui::WorkbenchHost host(*form_, {appDir_.filePath("builds.json").toStdString(), false});
    const builds::Build start{39, 9, {98, 0, 105}, {0, 4, 0, 0, 10, 0}};
    ui::loadBuild(*form_, start);
    ui::WorkbenchWindow* window = host.openWorkbench();
    ASSERT_NE(window, nullptr);
    auto* tabs = window->findChild<QTabWidget*>("WorkbenchTabs");
    ASSERT_NE(tabs, nullptr);
    ui::OptimizerTab* tab = window->optimizerTab();
    ASSERT_NE(tab, nullptr);
    EXPECT_EQ(tabs->indexOf(tab), tabs->count() - 1);
    EXPECT_EQ(tabs->tabText(tabs->count() - 1), ui::OptimizerTab::title());

    // The tab names the hero and level it searches, and follows the main window.
    const auto* context = tab->findChild<QLabel*>(QStringLiteral("OptimizerContext"));
    EXPECT_TRUE(context->text().contains(QStringLiteral("(39号英雄) 等级 9")))
        << context->text().toStdString();
    ui::loadBuild(*form_, {39, 10, {98, 0, 105}, {0, 4, 0, 0, 10, 0}});
    // The tab's text follows the workbench's refresh, so without this call it could still name the
    // level before.
    host.refreshNow();
    EXPECT_TRUE(context->text().contains(QStringLiteral("(39号英雄) 等级 10")))
        << context->text().toStdString();
    ui::loadBuild(*form_, start);
    host.refreshNow();

    // The search starts from the main window's hero, level and extras.
    tab->runAndWait(optimizer::text::scriptedSearch("ehp budget=3000 top=2"));
    ASSERT_TRUE(tab->lastReport());
    ASSERT_EQ(tab->lastReport()->builds.size(), 2u);
    // A copy of the result in row 1. The row clicked below is not the first, which shows that the
    // row number is really used.
    const builds::Build second = tab->lastReport()->builds[1].candidate.build;
    EXPECT_EQ(second.heroSN, start.heroSN);
    EXPECT_EQ(second.level, start.level);
    EXPECT_EQ(second.extras, start.extras);
    // If the result had the same items as the start, loading it would change nothing and the
    // checks after the double click would prove nothing.
    ASSERT_NE(second.slots, start.slots);

    // A double click on a result loads it through the main window's own handlers, and
    // the workbench follows.
    auto* results = tab->findChild<QTableWidget*>();
    ASSERT_NE(results, nullptr);
    // Row and column, as the table sends them. Row 1 has to lead to builds[1].
    Q_EMIT results->cellDoubleClicked(1, 0);
    EXPECT_EQ(ui::currentBuild(), second);
    EXPECT_EQ(window->build(), second);

    // A build the main window cannot show (an item the data lacks) is refused with the
    // reason, and the main window keeps its build.
    builds::Build missing = second;
    missing.slots[5] = 145;
    Q_EMIT tab->buildChosen(missing);
    EXPECT_EQ(ui::currentBuild(), second);
    // The expected words come from the same check the loading relies on. Its result is read
    // without a test for a value, which needs the data to refuse item 145.
    EXPECT_EQ(window->statusText().toStdString(),
              builds::problemText(*builds::checkAgainstData(missing, heroes(), items())));
    // An item the shops do not sell (120) loads like any other, with its own picture
    // in its slot.
    builds::Build unsold = second;
    unsold.slots[4] = 120;
    Q_EMIT tab->buildChosen(unsold);
    EXPECT_EQ(ui::currentBuild(), unsold);
    // isVisibleTo asks whether the picture would show if the window did, so the answer does not
    // depend on the window being on screen.
    EXPECT_TRUE(form_->imgItems[4]->isVisibleTo(form_.get()));
    EXPECT_TRUE(form_->imgItems[4]->sourcePath().endsWith("/Item/120.jpg"))
        << text(form_->imgItems[4]->sourcePath());
    EXPECT_TRUE(messages_.texts.isEmpty());
}

TEST_F(Workbench, RemembersItsPositionForTheNextRun) {
    QTemporaryDir config;
    // The position file lives in the user's configuration folder. Pointing the variable at a
    // temporary folder before any host exists keeps a real position out of the test, and the
    // test's out of the real folder.
    qputenv("XDG_CONFIG_HOME", config.path().toUtf8());
    const std::string path = appDir_.filePath("builds.json").toStdString();
    const QRect placed(123, 87, 1010, 700);
    {
        // The block matters: the position counts as kept once the host is gone, and the file is
        // looked for after that.
        ui::WorkbenchHost run(*form_, {path, true});
        ui::WorkbenchWindow* window = run.openWorkbench();
        ASSERT_NE(window, nullptr);
        window->setGeometry(placed);
    }
    EXPECT_TRUE(QFile::exists(config.filePath("vexasim/workbench.ini")));
    {
        ui::WorkbenchHost next(*form_, {path, true});
        EXPECT_EQ(next.openWorkbench()->geometry(), placed);
    }
    // A run that is no session of the player's neither takes the position of the last
    // run nor keeps its own.
    {
        ui::WorkbenchHost scripted(*form_, {path, false});
        EXPECT_NE(scripted.openWorkbench()->geometry(), placed);
    }
    // The earlier file is removed, so that finding none at the end shows that the last host wrote
    // nothing.
    QFile::remove(config.filePath("vexasim/workbench.ini"));
    {
        ui::WorkbenchHost scripted(*form_, {path, false});
        scripted.openWorkbench()->setGeometry(placed);
    }
    EXPECT_FALSE(QFile::exists(config.filePath("vexasim/workbench.ini")));
    qunsetenv("XDG_CONFIG_HOME");
}

}  // namespace

namespace {

// The names of the saved builds, in the file and in the list the tab shows.
std::vector<std::string> savedNames(const ui::WorkbenchWindow& window) {
    std::vector<std::string> names;
    // The names keep the order in which the window holds the builds, so comparisons with this list
    // check the order too.
    for (const ui::NamedBuild& build : window.savedBuilds().builds()) {
        names.push_back(build.name);
    }
    return names;
}

// The same actions are done twice, through the buttons and through the window's own calls, and
// then for pins. At the end a new reader of the file must find what was left.
TEST_F(Workbench, SavedBuildsAndPinsGoThroughTheButtonsCode) {
    const std::string path = appDir_.filePath("builds.json").toStdString();
    ui::WorkbenchHost host(*form_, {path, false});
    const builds::Build first{39, 9, {98, 0, 105}, {0, 4, 0, 0, 10, 0}};
    const builds::Build second{17, 3, {1, 2}, {}};
    ui::loadBuild(*form_, first);
    ui::WorkbenchWindow* window = host.openWorkbench();
    ASSERT_NE(window, nullptr);
    auto* list = window->findChild<QListWidget*>("WorkbenchSaved");
    auto* name = window->findChild<QLineEdit*>("WorkbenchSaveName");
    ASSERT_TRUE(list != nullptr && name != nullptr);

    // The buttons with the name field and the list's selection.
    name->setText(QStringLiteral("  坦克 "));
    // The blanks around the typed name are cut off before saving. The blank inside the next name,
    // between its two words, has to stay.
    button(*window, "WorkbenchSaveBuild")->click();
    EXPECT_EQ(savedNames(*window), std::vector<std::string>{"坦克"});
    ASSERT_EQ(list->count(), 1);
    EXPECT_EQ(list->item(0)->text().toStdString(), "坦克  " + builds::encodeBuildCode(first));
    list->setCurrentRow(0);
    name->setText(QStringLiteral("重甲 坦克"));
    button(*window, "WorkbenchRenameBuild")->click();
    EXPECT_EQ(savedNames(*window), std::vector<std::string>{"重甲 坦克"});
    // Another build goes into the main window first, so that getting `first` back can only be the
    // work of the load button.
    ui::loadBuild(*form_, second);
    list->setCurrentRow(0);
    button(*window, "WorkbenchLoadBuild")->click();
    EXPECT_EQ(ui::currentBuild(), first);
    EXPECT_EQ(window->statusText().toStdString(), "已载入 重甲 坦克");

    // The same through the calls the scripted mode makes.
    ui::loadBuild(*form_, second);
    EXPECT_TRUE(window->saveBuild("second"));
    EXPECT_TRUE(window->renameSavedBuild("second", "第二"));
    EXPECT_TRUE(window->loadSavedBuild("重甲 坦克"));
    EXPECT_EQ(ui::currentBuild(), first);
    EXPECT_EQ(window->build(), first);
    EXPECT_TRUE(window->deleteSavedBuild("重甲 坦克"));
    EXPECT_EQ(savedNames(*window), std::vector<std::string>{"第二"});
    // One build is left by now, so row 0 is the renamed one.
    list->setCurrentRow(0);
    button(*window, "WorkbenchDeleteBuild")->click();
    EXPECT_TRUE(savedNames(*window).empty());
    EXPECT_EQ(list->count(), 0);

    // Pins: saved under their own name or one given, copied, loaded.
    ASSERT_TRUE(window->pin());
    ui::loadBuild(*form_, second);
    // No refresh stands between loading and pinning. The second pin must still hold `second`,
    // which its saved code shows below, so pin() has to see the main window's build at once.
    ASSERT_TRUE(window->pin());
    // An empty name asks for the default one, the pin's label followed by its code. The name given
    // in the next call is trimmed like a typed one.
    EXPECT_TRUE(window->savePin(1, {}));
    EXPECT_TRUE(window->savePin(2, " 两件 "));
    const std::string firstCode = builds::encodeBuildCode(first);
    EXPECT_EQ(savedNames(*window), (std::vector<std::string>{"固定1 " + firstCode, "两件"}));
    EXPECT_EQ(window->savedBuilds().builds()[1].code, builds::encodeBuildCode(second));
    EXPECT_TRUE(window->copyPin(1));
    EXPECT_EQ(QGuiApplication::clipboard()->text().toStdString(), firstCode);
    EXPECT_EQ(window->statusText().toStdString(), "已复制 " + firstCode);
    EXPECT_TRUE(window->loadPin(1));
    EXPECT_EQ(ui::currentBuild(), first);
    EXPECT_EQ(window->pins().size(), 2u);

    // The pin buttons act on the pin chosen beside them, and say so when it is not there.
    auto* choice = window->findChild<QComboBox*>("WorkbenchPinChoice");
    ASSERT_NE(choice, nullptr);
    // Index 3 means pin 4, and there are two. The button answers with words and both pins stay.
    choice->setCurrentIndex(3);
    button(*window, "WorkbenchUnpin")->click();
    EXPECT_EQ(window->statusText().toStdString(), "没有固定4");
    EXPECT_EQ(window->pins().size(), 2u);
    choice->setCurrentIndex(1);
    button(*window, "WorkbenchCopyPin")->click();
    EXPECT_EQ(QGuiApplication::clipboard()->text().toStdString(), builds::encodeBuildCode(second));
    // The choice is still index 1, so this removes pin 2 and leaves `first`.
    button(*window, "WorkbenchUnpin")->click();
    EXPECT_EQ(window->pins(), std::vector<builds::Build>{first});

    // What was written is what a new run reads.
    ui::SavedBuilds again(path);
    // load() returns something to report, if there is anything; false means that the file was read
    // without a remark.
    EXPECT_FALSE(again.load());
    ASSERT_EQ(again.builds().size(), 2u);
    EXPECT_EQ(again.builds()[1].name, "两件");
    EXPECT_TRUE(messages_.texts.isEmpty());
}

// Each refused action says why in the status line, returns the same words, and
// changes neither the saved builds nor the main window.
TEST_F(Workbench, RefusedBuildActionsSayWhyAndChangeNothing) {
    // One path serves all cases, and each turn of the loop starts by removing what the turn before
    // left there.
    const QString path = appDir_.filePath("builds.json");
    // A folder stands where the file goes while the file cannot be written.
    const std::string cannotWrite =
        "已存构建文件无法读取,不会写入它: cannot read " + path.toStdString() + ": it is a folder";
    const builds::Build kept{39, 9, {98, 0, 105}, {0, 4, 0, 0, 10, 0}};
    using Action = std::function<ui::ActionResult(ui::WorkbenchWindow&)>;
    // Each case is one call, the words it must be refused with, and whether the file is made
    // unwritable first. The calls run on a window with two saved builds and one pin.
    const struct {
        const char* what;
        bool blocked;  // whether the file can no longer be written
        Action action;
        std::string says;
    } cases[] = {
        {"load an unknown name", false, [](auto& w) { return w.loadSavedBuild("nobody"); },
         "没有名为 nobody 的构建"},
        {"rename an unknown name", false, [](auto& w) { return w.renameSavedBuild("x", "y"); },
         "没有名为 x 的构建"},
        {"rename onto a taken name", false, [](auto& w) { return w.renameSavedBuild("a", "b"); },
         "已有名为 b 的构建"},
        {"delete an unknown name", false, [](auto& w) { return w.deleteSavedBuild("nobody"); },
         "没有名为 nobody 的构建"},
        {"save without a name", false, [](auto& w) { return w.saveBuild("  "); }, "请先输入名称"},
        {"save a pin not there", false, [](auto& w) { return w.savePin(2, "x"); }, "没有固定2"},
        {"copy a pin not there", false, [](auto& w) { return w.copyPin(3); }, "没有固定3"},
        {"load a pin not there", false, [](auto& w) { return w.loadPin(4); }, "没有固定4"},
        {"load no last build", false, [](auto& w) { return w.loadLastBuild(); }, "没有上次的构建"},
        {"unpin a pin not there", false, [](auto& w) { return w.unpin(2); }, "没有固定2"},
        {"pin a fifth build", false,
         [](auto& w) {
             // The loop over the cases has pinned one build already, so three more fill the four
             // places and the call after them is the fifth.
             for (int n = 0; n < 3; ++n) {
                 EXPECT_TRUE(w.pin());
             }
             return w.pin();
         },
         "最多只能固定 4 个构建"},
        {"save, the file unwritable", true, [](auto& w) { return w.saveBuild("c"); }, cannotWrite},
        {"save a pin, the file unwritable", true, [](auto& w) { return w.savePin(1, {}); },
         cannotWrite},
        {"rename, the file unwritable", true, [](auto& w) { return w.renameSavedBuild("a", "c"); },
         cannotWrite},
        {"delete, the file unwritable", true, [](auto& w) { return w.deleteSavedBuild("a"); },
         cannotWrite},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        QFile::remove(path);
        ui::WorkbenchHost host(*form_, {path.toStdString(), false});
        // Two builds exist before the workbench opens, so that a rename can meet a taken name and
        // the blocked cases have something to lose.
        ASSERT_TRUE(host.savedBuilds().save("a", "VX1-H1-L1-I-E-C0001"));
        ASSERT_TRUE(host.savedBuilds().save("b", "VX1-H2-L1-I-E-C0002"));
        if (c.blocked) {
            // While a folder stands where the file goes, no write can put a file there.
            ASSERT_TRUE(QFile::remove(path));
            // The folder inside keeps the blocking one from being empty, so it cannot be cleared
            // away as an empty folder could.
            ASSERT_TRUE(QDir(appDir_.path()).mkpath("builds.json/inside"));
        }
        // Loaded before the workbench opens, so the window starts on this build and the pin made
        // next holds it.
        ui::loadBuild(*form_, kept);
        ui::WorkbenchWindow* window = host.openWorkbench();
        ASSERT_NE(window, nullptr);
        ASSERT_TRUE(window->pin());
        const ui::ActionResult refusal = c.action(*window);
        ASSERT_FALSE(refusal);
        EXPECT_EQ(refusal.reason(), c.says);
        EXPECT_EQ(window->statusText().toStdString(), c.says);
        // Holds in the blocked cases too, where the file itself is gone: a failed write must leave
        // the list in memory as it was.
        EXPECT_EQ(savedNames(*window), (std::vector<std::string>{"a", "b"}));
        EXPECT_EQ(ui::currentBuild(), kept);
        if (c.blocked) {
            // The removal at the head of the loop takes away a file but not a folder, so a blocked
            // case has to clean up after itself.
            ASSERT_TRUE(QDir(path).removeRecursively());
        }
    }
    EXPECT_TRUE(messages_.texts.isEmpty());
}

// Every target armour the scripted mode takes is one the box holds as it is.
TEST_F(Workbench, TheTargetArmourBoxKeepsEveryValueTakenExactly) {
    ui::WorkbenchHost host(*form_, {appDir_.filePath("builds.json").toStdString(), false});
    ui::WorkbenchWindow* window = host.openWorkbench();
    ASSERT_NE(window, nullptr);
    auto* box = window->findChild<QDoubleSpinBox*>("WorkbenchTargetArmour");
    ASSERT_NE(box, nullptr);
    // A box of this kind rounds to its number of decimals. Values such as 0.07 and 999.99 have no
    // exact binary form, so equality without tolerance shows that reading the text and rounding in
    // the box end at the same number.
    for (const char* text : {"2.25", "-100", "1000", "0.07", "-2.5", "999.99", "0"}) {
        const std::optional<double> value = builds::readTargetArmour(text);
        ASSERT_TRUE(value) << text;
        window->setTargetArmour(*value);
        EXPECT_EQ(window->targetArmour(), *value) << text;
        EXPECT_EQ(box->value(), *value) << text;
    }
    EXPECT_EQ(box->minimum(), builds::kLowestTargetArmour);
    EXPECT_EQ(box->maximum(), builds::kHighestTargetArmour);
}

// A derived figure carries its formula in a tooltip, with the numbers filled in. Every figure is
// checked in three tables, then some formulas are compared piece by piece with numbers taken from
// the main window.
TEST_F(Workbench, DerivedFiguresExplainThemselvesWithTheCurrentNumbers) {
    ui::WorkbenchHost host(*form_, {appDir_.filePath("builds.json").toStdString(), false});
    ui::loadBuild(*form_, builds::Build{39, 9, {98, 0, 105}, {0, 4, 0, 3, 10, 0}});
    ui::WorkbenchWindow* window = host.openWorkbench();
    ASSERT_NE(window, nullptr);
    window->setTargetArmour(5.0);
    // Pinned at level 9, just before the level goes up. The pin and the current build then have
    // different numbers, and a tooltip taken from the wrong one is noticed.
    ASSERT_TRUE(window->pin());
    Q_EMIT form_->bbtnHeroLvl2->clickedBy(form_->bbtnHeroLvl2);
    host.refreshNow();
    auto* figures = window->findChild<QTableView*>("WorkbenchFigures");
    auto* growth = window->findChild<QTableView*>("WorkbenchGrowth");
    auto* compare = window->findChild<QTableView*>("WorkbenchCompare");
    ASSERT_TRUE(figures != nullptr && growth != nullptr && compare != nullptr);
    // All three tables follow this order of figures: as rows in the figures and compare tabs, as
    // columns in the growth tab. That is why `r` is a row in two of them and a column in the
    // third.
    const auto all = builds::allFigures();
    ASSERT_EQ(figures->model()->rowCount(), static_cast<int>(all.size()));
    const auto cell = [](const QTableView* table, int row, int column, int role) {
        return text(table->model()->index(row, column).data(role).toString());
    };
    const int level = objHero.intHeroLvl;
    int derived = 0;
    for (int r = 0; r < figures->model()->rowCount(); ++r) {
        const builds::FigureInfo& info = all[static_cast<std::size_t>(r)];
        SCOPED_TRACE(std::string(info.key));
        const std::string tip = cell(figures, r, 1, Qt::ToolTipRole);
        // A figure read directly from the build has no formula to explain, so its tooltip must be
        // empty.
        if (!info.derived()) {
            EXPECT_TRUE(tip.empty()) << tip;
            continue;
        }
        ++derived;
        // The formula with the numbers of the build on show, ending in the figure's text.
        EXPECT_EQ(tip, display::formulaText(window->currentRow(), info.figure));
        // The text displayed in the cell must appear after an equals sign in its own explanation,
        // so the formula and the figure cannot drift apart.
        EXPECT_NE(tip.find(" = " + cell(figures, r, 1, Qt::DisplayRole)), std::string::npos) << tip;
        // The growth table's row of this level and the compare tab's current build
        // explain themselves alike; the pin with its own numbers.
        EXPECT_EQ(cell(growth, level - 1, r, Qt::ToolTipRole), tip);
        EXPECT_EQ(cell(compare, r, 1, Qt::ToolTipRole), tip);
        EXPECT_EQ(cell(compare, r, 2, Qt::ToolTipRole),
                  display::formulaText(window->pinRows()[0], info.figure));
    }
    // Fails when a figure becomes derived or stops being so, and keeps the loop from passing
    // without having met any.
    EXPECT_EQ(derived, 6);
    // Written out with the main window's own numbers.
    const auto tipOf = [&](builds::Figure figure) {
        // The enum value is used as the row, which holds as long as the enum and allFigures have
        // the same order.
        return cell(figures, static_cast<int>(figure), 1, Qt::ToolTipRole);
    };
    const std::string hp = std::to_string(objHero.intHeroHPX);
    EXPECT_NE(tipOf(builds::Figure::EffectiveHp).find("= " + hp + " × (1 + 0.06 × "),
              std::string::npos)
        << tipOf(builds::Figure::EffectiveHp);
    // The average of the lowest and highest base attack plus the bonus, written as the tooltip
    // writes it. With 40, 50 and 12 this would read ((40 + 50) ÷ 2 + 12).
    const std::string attack = "((" + std::to_string(objHero.intHeroAtakX) + " + " +
                               std::to_string(objHero.intHeroAtakY) + ") ÷ 2 + " +
                               std::to_string(objHero.intHeroAtakE) + ")";
    EXPECT_NE(tipOf(builds::Figure::Dps).find(attack), std::string::npos)
        << tipOf(builds::Figure::Dps);
    EXPECT_NE(tipOf(builds::Figure::DpsTarget).find("÷ (1 + 0.06 × 5)"), std::string::npos)
        << tipOf(builds::Figure::DpsTarget);
    // The sum of the item prices stands as the divisor in both figures per 1000, so one string
    // serves both checks.
    const std::string price = std::to_string(window->currentRow().stats.item.intItemSumMoney);
    EXPECT_NE(tipOf(builds::Figure::EffectiveHpPer1000).find(") ÷ " + price + " × 1000"),
              std::string::npos)
        << tipOf(builds::Figure::EffectiveHpPer1000);
    EXPECT_NE(tipOf(builds::Figure::DpsPer1000).find(") ÷ " + price + " × 1000"), std::string::npos)
        << tipOf(builds::Figure::DpsPer1000);
    EXPECT_TRUE(messages_.texts.isEmpty());
}

}  // namespace

namespace {

QByteArray fileBytes(const QString& path) {
    // A file that cannot be opened gives no bytes, the same as an empty file, so a caller has to
    // check the content as well as compare it.
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The fields of a CSV line, quotes taken off.
QList<QByteArray> csvFields(const QByteArray& line) {
    // It starts with one empty field, so an empty line has one field and a comma at the end of a
    // line adds an empty last one.
    QList<QByteArray> fields{QByteArray()};
    bool quoted = false;
    for (qsizetype i = 0; i < line.size(); ++i) {
        const char c = line[i];
        // Inside quotes a doubled quote stands for one quote, and the second is skipped. The line
        // "a,""b""",c gives two fields, a,"b" and c: the first comma is inside the quotes and the
        // second one splits.
        if (c == '"' && quoted && i + 1 < line.size() && line[i + 1] == '"') {
            fields.back() += '"';
            ++i;
        } else if (c == '"') {
            quoted = !quoted;
        } else if (c == ',' && !quoted) {
            fields.append(QByteArray());
        } else {
            fields.back() += c;
        }
    }
    return fields;
}

// The growth table's CSV: UTF-8, a header and the 25 levels, CRLF line ends, full
// stops as decimal points whatever the locale.
TEST_F(Workbench, ExportsTheGrowthTableAsTheSameUtf8CsvUnderEveryLocale) {
    ui::WorkbenchHost host(*form_, {appDir_.filePath("builds.json").toStdString(), false});
    // Armour low enough that the effective hit points have no value: an empty field.
    const builds::Build build{39, 9, {98, 0, 105}, {0, 4, 0, -40, 10, 0}};
    ASSERT_FALSE(builds::checkAgainstData(build, heroes(), items()));
    ui::loadBuild(*form_, build);
    ui::WorkbenchWindow* window = host.openWorkbench();
    ASSERT_NE(window, nullptr);
    ASSERT_EQ(window->build(), build);
    QTemporaryDir out;
    // Exported first under the usual locale; this is the version the other one has to equal.
    ASSERT_EQ(window->growthTab()->exportCsv(out.filePath("plain.csv")), ui::ActionResult::done());
    const QByteArray csv = fileBytes(out.filePath("plain.csv"));
    {
        // The locale changes for the length of this block only, and the object puts it back at the
        // end. On a system without it the whole test is skipped, including the checks after the
        // block.
        test_support::DecimalCommaLocale german;
        if (!german.active()) {
            GTEST_SKIP() << "the locale de_DE.UTF-8 is not generated on this system";
        }
        // The tables are filled again under the new locale, so their texts can take the decimal
        // comma. The export has to write full stops in spite of that.
        window->refresh();
        ASSERT_EQ(window->growthTab()->exportCsv(out.filePath("german.csv")),
                  ui::ActionResult::done());
    }
    EXPECT_EQ(fileBytes(out.filePath("german.csv")), csv);

    QStringDecoder utf8(QStringDecoder::Utf8);
    const QString decoded = utf8(csv);
    EXPECT_FALSE(utf8.hasError());
    QList<QByteArray> lines = csv.split('\n');
    ASSERT_EQ(lines.size(), 27);  // header, 25 levels, nothing after the last line end
    EXPECT_TRUE(lines.takeLast().isEmpty());
    // Splitting at the line feed leaves the carriage return at the end of each part, and
    // chopped(1) takes it off.
    const QList<QByteArray> header = csvFields(lines[0].chopped(1));
    EXPECT_EQ(header.front(), "level");
    const qsizetype ehp = header.indexOf("ehp");
    const qsizetype interval = header.indexOf("attack-interval");
    const qsizetype intervalText = header.indexOf("attack-interval-text");
    const qsizetype dps = header.indexOf("dps");
    // A column that is not found gives -1, and place 0 belongs to "level", so each of these must
    // be above 0.
    ASSERT_TRUE(ehp > 0 && interval > 0 && intervalText > 0 && dps > 0);
    // The first pattern also accepts a whole number. The second demands the fraction and its full
    // stop, so it would refuse both a comma and a value written without decimals.
    const QRegularExpression number(QStringLiteral("^-?[0-9]+(\\.[0-9]+)?$"));
    const QRegularExpression decimal(QStringLiteral("^-?[0-9]+\\.[0-9]+$"));
    for (int level = 1; level <= 25; ++level) {
        const QByteArray& line = lines[level];
        ASSERT_TRUE(line.endsWith('\r')) << level;
        const QList<QByteArray> fields = csvFields(line.chopped(1));
        ASSERT_EQ(fields.size(), header.size()) << line.toStdString();
        EXPECT_EQ(fields[0].toInt(), level);
        // The value is undefined at every level of this build, and it must be written as nothing,
        // not as 0 or as a word. The count above shows that the empty field still keeps its place.
        EXPECT_TRUE(fields[ehp].isEmpty()) << line.toStdString();
        for (const qsizetype column : {interval, dps}) {
            EXPECT_TRUE(number.match(QString::fromUtf8(fields[column])).hasMatch())
                << fields[column].toStdString();
        }
        EXPECT_TRUE(decimal.match(QString::fromUtf8(fields[intervalText])).hasMatch())
            << fields[intervalText].toStdString();
    }
}

// The chart's export is a picture of the chart: at one size, its tab on show or not,
// titled with the hero, level and code, and not of one colour.
TEST_F(Workbench, ExportsTheChartAsAPngPictureOfIt) {
    ui::WorkbenchHost host(*form_, {appDir_.filePath("builds.json").toStdString(), false});
    ui::loadBuild(*form_, builds::Build{39, 9, {98, 0, 105}, {0, 4, 0, 0, 10, 0}});
    ui::WorkbenchWindow* window = host.openWorkbench();
    ASSERT_NE(window, nullptr);
    auto* view = window->findChild<QChartView*>("WorkbenchChart");
    ASSERT_NE(view, nullptr);
    // The chart is drawn when its tab shows, and follows the build from then on.
    window->showTab(ui::WorkbenchWindow::Tab::Growth);
    // Needed before front() is called on the list of series.
    ASSERT_FALSE(view->chart()->series().isEmpty());
    EXPECT_EQ(text(view->chart()->title()),
              objHero.strHeroTitlCN + " 9级  " + builds::encodeBuildCode(window->build()));
    const auto* series = qobject_cast<const QLineSeries*>(view->chart()->series().front());
    ASSERT_NE(series, nullptr);
    // The colour of the first line drawn is remembered, to be looked for among the pixels of the
    // exported pictures.
    const QColor line = series->color();
    window->showTab(ui::WorkbenchWindow::Tab::Figures);
    // The build changes while another tab is in front. The title read after returning must name
    // level 10, so a chart left as it was drawn would fail.
    ui::loadBuild(*form_, builds::Build{39, 10, {98, 0, 105}, {0, 4, 0, 0, 10, 0}});
    host.refreshNow();
    window->showTab(ui::WorkbenchWindow::Tab::Growth);
    EXPECT_EQ(text(view->chart()->title()),
              objHero.strHeroTitlCN + " 10级  " + builds::encodeBuildCode(window->build()));
    window->showTab(ui::WorkbenchWindow::Tab::Figures);
    QTemporaryDir out;
    // The hidden case runs first, while the growth tab is still behind another one. After the
    // second turn the tab stays in front.
    for (const bool onShow : {false, true}) {
        SCOPED_TRACE(onShow ? "growth tab on show" : "another tab on show");
        if (onShow) {
            window->showTab(ui::WorkbenchWindow::Tab::Growth);
            QCoreApplication::processEvents();
        }
        const QString path = out.filePath(onShow ? "shown.png" : "hidden.png");
        ASSERT_EQ(window->growthTab()->exportChart(path), ui::ActionResult::done());
        // The eight bytes that begin every PNG file. The hex escape ends after 89 because the P
        // that follows is not a hex digit.
        EXPECT_TRUE(fileBytes(path).startsWith("\x89PNG\r\n\x1a\n"));
        QImage image;
        ASSERT_TRUE(image.load(path, "PNG"));
        // One size, whatever the view's.
        EXPECT_EQ(image.size(), QSize(display::kChartExportWidth, display::kChartExportHeight));
        // More than a ground: the line of the first ticked figure in its colour.
        QSet<QRgb> colours;
        bool lineSeen = false;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                const QColor pixel = image.pixelColor(x, y);
                colours.insert(pixel.rgb());
                // Smoothing blends a thin line with its ground, so each channel may be off by up
                // to 23. A line with red 200 accepts red from 177 to 223.
                lineSeen = lineSeen || (std::abs(pixel.red() - line.red()) < 24 &&
                                        std::abs(pixel.green() - line.green()) < 24 &&
                                        std::abs(pixel.blue() - line.blue()) < 24);
            }
        }
        EXPECT_GT(colours.size(), 1);
        EXPECT_TRUE(lineSeen) << line.name().toStdString();
    }
    // A file that cannot be written is refused with the reason, and an earlier export
    // where a new one cannot go stays as it was.
    const QString missing = out.filePath("no/such/folder/chart.png");
    EXPECT_EQ(window->growthTab()->exportChart(missing),
              "无法写入 " + missing.toStdString() + ": No such file or directory");
    const QString blocked = out.filePath("blocked.png");
    // A folder that is not empty takes the place of the target file. The export has to fail with
    // the system's reason and leave the folder and its content alone.
    ASSERT_TRUE(QDir(out.path()).mkpath("blocked.png/inside"));
    EXPECT_EQ(window->growthTab()->exportChart(blocked),
              "无法写入 " + blocked.toStdString() + ": Is a directory");
    EXPECT_TRUE(QFileInfo::exists(blocked + "/inside"));
    // Only plain files are listed, so the folder blocked.png does not count. Any temporary file
    // left by the two failed exports would appear here.
    EXPECT_EQ(QDir(out.path()).entryList(QDir::Files), (QStringList{"hidden.png", "shown.png"}));
}

}  // namespace

namespace {

// An open workbench follows the saved builds another process changes: the file made
// with its folder, a new file renamed over it, the file removed. A file damaged by
// another program is reported, and set aside before the next change is written.
TEST_F(Workbench, AnOpenWorkbenchFollowsTheChangesOfAnotherProcess) {
    QTemporaryDir config;
    // The folder "vexasim" does not exist yet. The workbench therefore has to notice the file even
    // though its folder appears only with the first save.
    const QString path = config.filePath("vexasim/builds.json");
    ui::WorkbenchHost host(*form_, {path.toStdString(), false});
    ui::WorkbenchWindow* window = host.openWorkbench();
    ASSERT_NE(window, nullptr);
    const auto* list = window->findChild<QListWidget*>("WorkbenchSaved");
    ASSERT_NE(list, nullptr);
    // Waits for the news of the file to arrive; nothing is measured.
    const auto shows = [&](const std::vector<std::string>& names) {
        // Handles events while it waits and returns as soon as the condition holds; the 30 seconds
        // are a limit, not a delay. The names in memory and the rows of the list must both have
        // arrived.
        return QTest::qWaitFor(
            [&] {
                return savedNames(*window) == names &&
                       list->count() == static_cast<int>(names.size());
            },
            30000);
    };
    // A second store on the same file plays the other process: it shares nothing with the window
    // except what is on disk.
    ui::SavedBuilds other(path.toStdString());
    ASSERT_TRUE(other.save("a", "VX1-H1-L1-I-E-C0001"));
    EXPECT_TRUE(shows({"a"}));
    ASSERT_TRUE(other.save("b", "VX1-H2-L1-I-E-C0002"));
    EXPECT_TRUE(shows({"a", "b"}));
    // A renamed build keeps its place, so the order is c, b and not b, c.
    ASSERT_TRUE(other.rename("a", "c"));
    EXPECT_TRUE(shows({"c", "b"}));
    ASSERT_TRUE(QFile::remove(path));
    EXPECT_TRUE(shows({}));
    ASSERT_TRUE(other.save("d", "VX1-H3-L1-I-E-C0003"));
    EXPECT_TRUE(shows({"d"}));

    {
        // The broken content is prepared under another name, and the block closes the file so that
        // everything is written before it is moved. The JSON stops inside its list of builds.
        QFile damaged(path + ".new");
        ASSERT_TRUE(damaged.open(QIODevice::WriteOnly));
        damaged.write("{\"format\": \"vexasim-builds\", \"version\": 1, \"builds\": [");
    }
    // QFile::rename does not replace an existing file, so the old one has to go first.
    ASSERT_TRUE(QFile::remove(path));
    ASSERT_TRUE(QFile::rename(path + ".new", path));
    EXPECT_TRUE(QTest::qWaitFor(
        [&] { return window->statusText().contains(QStringLiteral("已损坏")); }, 30000))
        << window->statusText().toStdString();
    // A file that cannot be read does not empty the list: the last good state stays on show, and
    // the damaged file is not touched until something is to be written.
    EXPECT_EQ(savedNames(*window), std::vector<std::string>{"d"});
    EXPECT_TRUE(QFile::exists(path));
    // The first change after the damage is refused: it moves the damaged file aside and says under
    // what name. The same change then succeeds on a fresh file, which holds "e" and no longer "d".
    const ui::ActionResult refusal = window->saveBuild("e");
    ASSERT_FALSE(refusal);
    EXPECT_NE(refusal.reason().find("已改名保留为"), std::string::npos) << refusal;
    EXPECT_TRUE(window->saveBuild("e"));
    EXPECT_EQ(savedNames(*window), std::vector<std::string>{"e"});
    EXPECT_TRUE(messages_.texts.isEmpty());
}

// The saved builds are followed once the workbench first opens: what another
// process saved, renamed or removed before that is what the workbench opens on.
TEST_F(Workbench, AWorkbenchOpenedLaterShowsWhatAnotherProcessChangedMeanwhile) {
    QTemporaryDir config;
    const QString path = config.filePath("vexasim/builds.json");
    ui::SavedBuilds other(path.toStdString());
    ASSERT_TRUE(other.save("a", "VX1-H1-L1-I-E-C0001"));
    ASSERT_TRUE(other.save("b", "VX1-H2-L1-I-E-C0002"));
    // The host is created between the first saves and the later changes, so whatever it read at
    // this moment is out of date when the window opens.
    ui::WorkbenchHost host(*form_, {path.toStdString(), false});
    ASSERT_TRUE(other.rename("a", "c"));
    ASSERT_TRUE(other.remove("b"));
    ASSERT_TRUE(other.save("d", "VX1-H3-L1-I-E-C0003"));
    ui::WorkbenchWindow* window = host.openWorkbench();
    ASSERT_NE(window, nullptr);
    // Checked with no waiting and no events handled in between: opening the window must itself
    // bring the list up to date.
    EXPECT_EQ(savedNames(*window), (std::vector<std::string>{"c", "d"}));
    const auto* list = window->findChild<QListWidget*>("WorkbenchSaved");
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->count(), 2);
}

// What reading the saved builds came upon at start-up is said in the status bar, and
// again in the workbench when it opens.
TEST_F(Workbench, AFileSetAsideAtStartUpIsSaidInTheStatusBar) {
    const QString path = appDir_.filePath("builds.json");
    {
        // The block closes the file, so its content is written before the host reads it.
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("{\"format\": \"vexasim-builds\", \"version\": 0, \"builds\": []}");
    }
    // The earlier text is kept to show that the notice really is a new one and did not stand there
    // already.
    const QString before = form_->statusPanels[0]->text();
    ui::WorkbenchHost host(*form_, {path.toStdString(), false});
    ASSERT_TRUE(host.savedBuildsNotice());
    const QString notice = QString::fromStdString(*host.savedBuildsNotice());
    EXPECT_TRUE(notice.contains(QStringLiteral("旧版本"))) << notice.toStdString();
    EXPECT_NE(notice, before);
    EXPECT_EQ(form_->statusPanels[0]->text(), notice);
    ui::WorkbenchWindow* window = host.openWorkbench();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->statusText(), notice);
    EXPECT_TRUE(messages_.texts.isEmpty());
}

}  // namespace

namespace {

// The controls of `page` that Tab stops at: shown, enabled, taking focus by Tab.
QList<QWidget*> tabStopsOf(QWidget* page) {
    QList<QWidget*> stops;
    for (QWidget* control : page->findChildren<QWidget*>()) {
        // isVisibleTo answers for the page and not for the screen. A control with a focus proxy
        // hands its focus to another widget and would not be met itself, so it is left out.
        if (control->isVisibleTo(page) && control->isEnabled() &&
            (control->focusPolicy() & Qt::TabFocus) == Qt::TabFocus &&
            control->focusProxy() == nullptr) {
            stops.append(control);
        }
    }
    return stops;
}

// The focus after each Tab (or Shift+Tab) from `start`, until it comes back there
// (at most 100 steps).
QList<QWidget*> focusRound(QWidget* start, bool backwards) {
    start->setFocus(Qt::TabFocusReason);
    QList<QWidget*> visited;
    // If some control keeps the focus, the round does not close and the list grows to 100 entries,
    // which the caller takes as the sign of a trap.
    for (int step = 0; step < 100; ++step) {
        // The key goes to whichever control has the focus at that moment, so each one decides for
        // itself whether Tab leaves it. The start is not part of the result.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab,
                        backwards ? Qt::ShiftModifier : Qt::NoModifier);
        QWidget* focus = QApplication::focusWidget();
        // A lost focus also ends the round, since there is no control left to send the next key
        // to.
        if (focus == start || focus == nullptr) {
            break;
        }
        visited.append(focus);
    }
    return visited;
}

}  // namespace

// On each page the round starts at the tab bar, which all pages share. Every control that takes
// focus must come up exactly once going forward, and going back must give the same list in
// reverse.
TEST_F(Workbench, TabReachesEveryControlOfEachPageOnceAndShiftTabGoesBack) {
    ui::WorkbenchHost host(*form_, {appDir_.filePath("builds.json").toStdString(), false});
    ui::WorkbenchWindow* window = host.openWorkbench();
    ASSERT_NE(window, nullptr);
    QApplication::setActiveWindow(window);
    auto* tabs = window->findChild<QTabWidget*>(QStringLiteral("WorkbenchTabs"));
    ASSERT_NE(tabs, nullptr);
    for (int page = 0; page < tabs->count(); ++page) {
        SCOPED_TRACE(tabs->tabText(page).toStdString());
        tabs->setCurrentIndex(page);
        QWidget* tabBar = tabs->tabBar();
        const QList<QWidget*> forward = focusRound(tabBar, false);
        // The round closes: the tables let Tab go on to the next control.
        ASSERT_LT(forward.size(), 100);
        for (QWidget* stop : tabStopsOf(tabs->widget(page))) {
            EXPECT_EQ(forward.count(stop), 1)
                << stop->metaObject()->className() << " " << stop->objectName().toStdString();
        }
        QList<QWidget*> backward = focusRound(tabBar, true);
        // Shift+Tab meets the controls as C, B, A where Tab met A, B, C, so the list is turned
        // round before the two are compared.
        std::reverse(backward.begin(), backward.end());
        EXPECT_EQ(backward, forward);
    }
}

TEST_F(Workbench, InEnglishItsTitleTabsAndMenuEntrySpeakEnglish) {
    // The language is set before the host is made, so the menu entry and the window are both
    // created in English.
    ui::useInterfaceLanguage(display::Language::English);
    ui::WorkbenchHost host(*form_, {appDir_.filePath("builds.json").toStdString(), false});
    ui::WorkbenchWindow* window = host.openWorkbench();
    ASSERT_NE(window, nullptr);
    const auto* tabs = window->findChild<QTabWidget*>(QStringLiteral("WorkbenchTabs"));
    QStringList titles;
    for (int page = 0; page < tabs->count(); ++page) {
        titles << tabs->tabText(page);
    }
    const QString entry = form_->pop1->actions()[form_->pop1->actions().size() - 2]->text();
    const QString title = window->windowTitle();
    // The texts have been copied by now. The language is a setting of the program and not of this
    // window, so it goes back to Chinese before the checks.
    ui::useInterfaceLanguage(display::Language::Chinese);
    EXPECT_EQ(title, QStringLiteral("Build workbench"));
    EXPECT_EQ(titles, (QStringList{QStringLiteral("Current build"), QStringLiteral("Growth"),
                                   QStringLiteral("Compare"), QStringLiteral("Item ranking"),
                                   QStringLiteral("Saved builds"), QStringLiteral("Best builds")}));
    EXPECT_EQ(entry, QStringLiteral("->Build workbench (F2)"));
}

TEST_F(Workbench, InEnglishItsCaptionsHintsAndMessagesComeFromTheCatalogue) {
    ui::useInterfaceLanguage(display::Language::English);
    ui::WorkbenchHost host(*form_, {appDir_.filePath("builds.json").toStdString(), false});
    ui::WorkbenchWindow* window = host.openWorkbench();
    ASSERT_NE(window, nullptr);
    const auto child = [window](const char* name) {
        auto* found = window->findChild<QWidget*>(QString::fromLatin1(name));
        EXPECT_NE(found, nullptr) << name;
        return found;
    };
    const auto* compare = window->findChild<QTableView*>(QStringLiteral("WorkbenchCompare"));
    const auto* growth = window->findChild<QTableView*>(QStringLiteral("WorkbenchGrowth"));
    const auto* ranking = window->findChild<QTableView*>(QStringLiteral("WorkbenchRanking"));
    ASSERT_TRUE(compare != nullptr && growth != nullptr && ranking != nullptr);
    const auto& figures = builds::allFigures();
    // The place of the figure among all figures, which is its row in the compare table and its
    // column in the growth table.
    const int ehp = static_cast<int>(
        std::find_if(figures.begin(), figures.end(),
                     [](const auto& info) { return info.figure == builds::Figure::EffectiveHp; }) -
        figures.begin());
    // Clicked before the table of cases is built, because one of the cases reads the message this
    // click leaves in the status line.
    QTest::mouseClick(button(*window, "WorkbenchCopySummary"), Qt::LeftButton);
    struct Case {
        const char* control;
        QString shown;
        const char* english;
    };
    // Every text is read while this array is filled, with English in force. The comparison comes
    // after the language has been put back and works on these copies.
    const Case cases[] = {
        {"save build", button(*window, "WorkbenchSaveBuild")->text(), "Save current build"},
        {"undo", button(*window, "WorkbenchUndoSaved")->text(), "Undo"},
        {"unpin", button(*window, "WorkbenchUnpin")->text(), "Unpin"},
        {"copy summary", button(*window, "WorkbenchCopySummary")->text(), "Copy build summary"},
        {"code hint", child("WorkbenchCode")->toolTip(),
         "Type or paste a build code, press Enter to load it"},
        {"pin choice", qobject_cast<QComboBox*>(child("WorkbenchPinChoice"))->itemText(0), "Pin 1"},
        {"baseline", qobject_cast<QComboBox*>(child("WorkbenchBaseline"))->itemText(0),
         "Current build"},
        {"chart relative", qobject_cast<QCheckBox*>(child("WorkbenchChartRelative"))->text(),
         "Compare with level 1 = 100"},
        {"ranking filter",
         qobject_cast<QLineEdit*>(child("WorkbenchRankingFilter"))->placeholderText(),
         "Item name, shop (e.g. Shop 3), figure (e.g. Agility) or number"},
        {"optimizer search",
         qobject_cast<QLineEdit*>(child("OptimizerItemSearch"))->placeholderText(),
         "Item name, shop (e.g. Shop 3), figure (e.g. Agility) or number"},
        {"kept items hint", child("OptimizerKept")->toolTip(),
         "Items every build carries; double-click or press Delete to remove"},
        {"compare direction", compare->model()->headerData(0, Qt::Horizontal).toString(), "Better"},
        {"compare current", compare->model()->headerData(1, Qt::Horizontal).toString(), "Current"},
        {"compare figure", compare->model()->headerData(ehp, Qt::Vertical).toString(),
         "Effective HP"},
        {"compare hp", compare->model()->headerData(4, Qt::Vertical).toString(), "Hit points"},
        {"growth figure", growth->model()->headerData(ehp, Qt::Horizontal).toString(),
         "Effective HP"},
        {"ranking item", ranking->model()->headerData(0, Qt::Horizontal).toString(), "Item"},
        {"ranking gain", ranking->model()->headerData(6, Qt::Horizontal).toString(),
         "Gain per 1000 gold"},
        {"status", qobject_cast<QLabel*>(child("WorkbenchStatus"))->text(),
         "Copied the build summary"},
    };
    ui::useInterfaceLanguage(display::Language::Chinese);
    for (const Case& c : cases) {
        EXPECT_EQ(text(c.shown), c.english) << c.control;
    }
}

// Each text of the workbench that holds names, figures or the words of a formula, in
// Chinese as it always was and in English: item names from the data's English names,
// the build summary, the pins' headings and default names, the formulas.
TEST_F(Workbench, ItemNamesSummaryPinsAndFormulasSpeakTheInterfaceLanguage) {
    ui::loadBuild(*form_, builds::Build{39, 12, {98, 102}, {5, 0, 0, 0, 10, 0}});
    // Taken once for both languages: the code is the same in either, and the expected texts below
    // are built from it.
    const std::string code = builds::encodeBuildCode(ui::currentBuild());
    // The texts collected from one run in one language. The two runs give two of these, which are
    // then compared field by field.
    struct Shown {
        std::string rankingName, pinHeading, summaryStart, formula, pickerFound, pickerByName,
            optimizerItems, savedPin, status, exportName;
    };
    // Makes a host and a window for one language and lets them go on return, so no window lives
    // through a change of language. The same file of saved builds serves both runs.
    const auto shownIn = [&](display::Language language) {
        ui::useInterfaceLanguage(language);
        ui::WorkbenchHost host(*form_, {appDir_.filePath("builds.json").toStdString(), false});
        ui::WorkbenchWindow* window = host.openWorkbench();
        Shown shown;
        EXPECT_NE(window, nullptr);
        // A function with a result cannot use an ASSERT, so the failure is recorded above and
        // empty texts are returned.
        if (window == nullptr) {
            return shown;
        }
        EXPECT_TRUE(window->pin());
        const QAbstractItemModel* ranking =
            window->findChild<QTableView*>(QStringLiteral("WorkbenchRanking"))->model();
        // The place of item 98 depends on its gain, so its row is found by the number in column 1,
        // which is the same in both languages.
        for (int row = 0; row < ranking->rowCount(); ++row) {
            if (ranking->index(row, 1).data().toString() == QStringLiteral("98")) {
                shown.rankingName = text(ranking->index(row, 0).data().toString());
            }
        }
        shown.pinHeading = text(window->findChild<QTableView*>(QStringLiteral("WorkbenchCompare"))
                                    ->model()
                                    ->headerData(2, Qt::Horizontal)
                                    .toString());
        EXPECT_TRUE(window->copySummary());
        const QStringList summary = QGuiApplication::clipboard()->text().split(QLatin1Char('\n'));
        // The first three lines of the summary and the fifth; the fourth is left out of the
        // comparison.
        shown.summaryStart =
            text(summary.mid(0, 3).join(QLatin1Char('\n')) + QLatin1Char('\n') + summary.value(4));
        const QString formula = window->findChild<QTableView*>(QStringLiteral("WorkbenchFigures"))
                                    ->model()
                                    ->index(static_cast<int>(builds::Figure::EffectiveHp), 1)
                                    .data(Qt::ToolTipRole)
                                    .toString();
        // The tooltip gives the formula in words and then, after a second equals sign, in numbers.
        // The first equals sign stands at position 4 in Chinese and 12 in English, so a search
        // from position 20 passes it and cuts at the second.
        shown.formula = text(formula.left(formula.indexOf(QStringLiteral(" = "), 20)));
        window->showTab(ui::WorkbenchWindow::Tab::Optimizer);
        ui::ItemPicker* picker = window->optimizerTab()->itemPicker();
        const auto* found = picker->findChild<QListWidget*>(QStringLiteral("OptimizerItemsFound"));
        picker->setSearch(QStringLiteral("#98"));
        shown.pickerFound = found->count() == 1 ? text(found->item(0)->text()) : "";
        // An English name typed into the picker: it finds the item when the interface is English
        // and nothing when it is Chinese, so the expected Chinese text is empty.
        picker->setSearch(QStringLiteral("Glimmer"));
        shown.pickerByName = found->count() == 1 ? text(found->item(0)->text()) : "";
        // Items 98 and 102 are to be kept in the result, so their names must appear in its list of
        // items whatever else the search adds.
        EXPECT_EQ(window->optimizerTab()->runAndWait(
                      optimizer::text::scriptedSearch("hp top=1 keep=98,102")),
                  ui::ActionResult::done());
        const auto* results = window->optimizerTab()->findChild<QTableWidget*>();
        shown.optimizerItems = results->rowCount() > 0 ? text(results->item(0, 3)->text()) : "";
        EXPECT_TRUE(window->savePin(1, ""));
        // A new build goes to the end of the list. Its name and the status text are read before
        // the deletion, which reports something of its own.
        shown.savedPin = window->savedBuilds().builds().back().name;
        shown.status = text(window->statusText());
        // Removed again, so the second run does not find the pin that the first one saved.
        EXPECT_TRUE(window->deleteSavedBuild(shown.savedPin));
        shown.exportName =
            text(QFileInfo(window->growthTab()->suggestedExportPath(ui::GrowthTab::ExportKind::Csv))
                     .fileName());
        return shown;
    };
    const Shown chinese = shownIn(display::Language::Chinese);
    const Shown english = shownIn(display::Language::English);
    ui::useInterfaceLanguage(display::Language::Chinese);
    // `text` is a pointer to a member: it names one field of Shown, which is then read from the
    // Chinese and from the English run.
    struct Case {
        const char* what;
        std::string Shown::*text;
        std::string zh;
        std::string en;
    };
    const Case cases[] = {
        {"ranking", &Shown::rankingName, "晨星战旗", "Morningstar Banner"},
        {"pin heading", &Shown::pinHeading, "固定1\n万律咏者 12级\n晨星战旗、微光圣徽",
         "Pin 1\nCantor of Myriad Modes level 12\nMorningstar Banner, Glimmer Sigil"},
        {"summary", &Shown::summaryStart,
         "万律咏者 卡西恩·玄律  12级\n物品: 晨星战旗、微光圣徽\n额外: 力量+5 "
         "基础攻击%+10\n构建代码: " +
             code,
         "Cantor of Myriad Modes Cassian Darkchord, level 12\n"
         "Items: Morningstar Banner, Glimmer Sigil\n"
         "Extras: Strength +5, Base damage +10%\nBuild code: " +
             code},
        {"formula", &Shown::formula, "有效生命 = 生命 × (1 + 0.06 × 总护甲)",
         "Effective HP = hit points × (1 + 0.06 × total armour)"},
        {"picker", &Shown::pickerFound, "晨星战旗 #98", "Morningstar Banner #98"},
        {"picker by name", &Shown::pickerByName, "", "Glimmer Sigil #102"},
        {"pin's default name", &Shown::savedPin, "固定1 " + code, "Pin 1 " + code},
        {"saved pin", &Shown::status, "已保存 固定1 " + code, "Saved Pin 1 " + code},
        {"export file", &Shown::exportName, "成长表-万律咏者-12级.csv",
         "growth-table-Cantor of Myriad Modes-level-12.csv"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(chinese.*c.text, c.zh) << c.what;
        EXPECT_EQ(english.*c.text, c.en) << c.what;
    }
    // The best build carries the two kept items among others the search chose.
    EXPECT_NE(chinese.optimizerItems.find("晨星战旗、"), std::string::npos)
        << chinese.optimizerItems;
    EXPECT_NE(chinese.optimizerItems.find("微光圣徽"), std::string::npos) << chinese.optimizerItems;
    EXPECT_NE(english.optimizerItems.find("Morningstar Banner, "), std::string::npos)
        << english.optimizerItems;
    EXPECT_NE(english.optimizerItems.find("Glimmer Sigil"), std::string::npos)
        << english.optimizerItems;
}

// The messages of the libraries below the windows, in Chinese as they always were and
// in English: the refusals of build codes, the data store's failure, the hero info
// file's and the window position's.
TEST_F(Workbench, MessagesOfTheLibrariesSpeakTheInterfaceLanguage) {
    // The refusal of a text that is no code quotes this build's code as its example, so the
    // expected message is put together from it.
    const std::string example = builds::encodeBuildCode(builds::Build{39, 12, {98, 102}, {}});
    const QTemporaryDir config;
    const QString positionFile = config.filePath(QStringLiteral("vexasim/workbench.ini"));
    ASSERT_TRUE(QDir().mkpath(positionFile));  // a folder where the file should be
    // The present value is kept, because the case that needs another one puts it back at once.
    const QByteArray configHome = qgetenv("XDG_CONFIG_HOME");
    struct Case {
        const char* what;
        // Each case causes its message through the host of the current language and returns the
        // words, whether they come from a status line, the message record or a result.
        std::function<std::string(ui::WorkbenchHost&)> message;
        std::string zh;
        std::string en;
    };
    const Case cases[] = {
        {"code pasted into the workbench",
         [](ui::WorkbenchHost& host) {
             auto* field = host.workbench()->findChild<QLineEdit*>(QStringLiteral("WorkbenchCode"));
             // The text has nothing of a build code in it, so the refusal explains the form of a
             // code and does not speak of a damaged one.
             field->setText(QStringLiteral("hello"));
             QTest::keyClick(field, Qt::Key_Return);
             return text(host.workbench()->statusText());
         },
         "这不是构建代码(应形如 " + example + ")",
         "This is not a build code (it should look like " + example + ")"},
        {"data store",
         [&](ui::WorkbenchHost&) {
             form_->showFixedMessage({"DataStoreFailure", model::kDataStoreErrorMessage, {}});
             // The newest message is the one just shown, as earlier cases and the other language
             // add to the same record. value() gives an empty text if nothing was recorded.
             return text(messages_.texts.value(messages_.texts.size() - 1));
         },
         "数据库错误，请检查data\\hsdata.mdb是否可用\r您不恰当的修改可能会导致此问题",
         "Data store error: please check that data\\hsdata.mdb can be used\r"
         "An unsuitable change to it may have caused this"},
        {"hero info file",
         [](ui::WorkbenchHost&) { return heroinfo::saveHeroInfo("relative", {}).reason; },
         "没有可用的保存文件夹", "No folder to save in"},
        {"window position",
         [&](ui::WorkbenchHost&) {
             // The variable points at the prepared folder during this one call only. The write is
             // refused because a folder stands where the position file should be.
             qputenv("XDG_CONFIG_HOME", config.path().toUtf8());
             const std::string why = ui::writeWorkbenchGeometry({}).reason();
             qputenv("XDG_CONFIG_HOME", configHome);
             return why;
         },
         "无法使用 " + text(positionFile) + ": 它不是普通文件",
         "Cannot use " + text(positionFile) + ": it is not an ordinary file"},
    };
    for (const display::Language language :
         {display::Language::Chinese, display::Language::English}) {
        ui::useInterfaceLanguage(language);
        // A new host for each language, so the window's own texts are made in it as well. The
        // cases then run in order on that one window.
        ui::WorkbenchHost host(*form_, {appDir_.filePath("builds.json").toStdString(), false});
        ASSERT_NE(host.openWorkbench(), nullptr);
        for (const Case& c : cases) {
            EXPECT_EQ(c.message(host), language == display::Language::English ? c.en : c.zh)
                << c.what << " " << display::languageCode(language);
        }
    }
    // Put back at the end, since the loop leaves the program in English.
    ui::useInterfaceLanguage(display::Language::Chinese);
}
