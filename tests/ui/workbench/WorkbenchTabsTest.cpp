// The workbench's tabs on their own, over rows and rankings made by hand: what their
// buttons and boxes ask of the window, and what they show of what it holds.
#include "ui/workbench/CompareTab.h"
#include "ui/workbench/RankingTab.h"
#include "ui/workbench/SavedTab.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTableView>

#include <map>
#include <string>
#include <utility>
#include <vector>

namespace {

// A name that matches no child is recorded as a failure printing that name, and null is still
// returned, since an ASSERT cannot be used in a function that returns a value.
QPushButton* button(const QWidget& tab, const char* name) {
    auto* found = tab.findChild<QPushButton*>(QString::fromLatin1(name));
    EXPECT_NE(found, nullptr) << name;
    return found;
}

// The row and the empty pin list are declared before the tab, so they outlive it however it holds
// them. Each signal lands in one list, so a single comparison checks its name, its number and its
// order.
TEST(CompareTabTest, EachPinButtonAsksForThePinChosenInTheBox) {
    const display::SheetRow current;
    const std::vector<display::SheetRow> pins;
    ui::CompareTab tab(current, pins, 4);
    std::vector<std::pair<std::string, std::size_t>> asked;
    // The outer lambda is called once for each signal. The inner one copies the pointer `what`,
    // because that parameter is gone by the time the signal arrives, and it refers to `asked`,
    // which stays in scope for the whole test.
    const auto record = [&asked](const char* what) {
        return [&asked, what](std::size_t number) { asked.emplace_back(what, number); };
    };
    QObject::connect(&tab, &ui::CompareTab::loadRequested, record("load"));
    QObject::connect(&tab, &ui::CompareTab::copyRequested, record("copy"));
    QObject::connect(&tab, &ui::CompareTab::saveRequested, record("save"));
    QObject::connect(&tab, &ui::CompareTab::unpinRequested, record("unpin"));
    auto* choice = tab.findChild<QComboBox*>(QStringLiteral("WorkbenchPinChoice"));
    ASSERT_NE(choice, nullptr);
    // Four choices with no pins at all: the box follows the capacity handed to the constructor,
    // not the pins held.
    ASSERT_EQ(choice->count(), 4);
    // The first and the last choice. Indexes count from 0 and the signals from 1, so index 0 must
    // ask for pin 1 and index 3 for pin 4.
    for (const int index : {0, 3}) {
        choice->setCurrentIndex(index);
        for (const char* name :
             {"WorkbenchLoadPin", "WorkbenchCopyPin", "WorkbenchSavePin", "WorkbenchUnpin"}) {
            button(tab, name)->click();
        }
    }
    const auto n = [](int number) { return static_cast<std::size_t>(number); };
    // Exactly eight entries: a signal sent by merely changing the choice would appear here as an
    // extra one.
    EXPECT_EQ(asked, (std::vector<std::pair<std::string, std::size_t>>{{"load", n(1)},
                                                                       {"copy", n(1)},
                                                                       {"save", n(1)},
                                                                       {"unpin", n(1)},
                                                                       {"load", n(4)},
                                                                       {"copy", n(4)},
                                                                       {"save", n(4)},
                                                                       {"unpin", n(4)}}));
}

// showBaseline returns whether the choice moved, and its second argument keeps the signal back.
// Trace: 2 is told, 3 is set quietly, 3 again changes nothing and returns false, 0 is told, which
// leaves {2, 0}.
TEST(CompareTabTest, TheBaselineBoxTellsItsChoiceUnlessShownQuietly) {
    const display::SheetRow current;
    const std::vector<display::SheetRow> pins;
    ui::CompareTab tab(current, pins, 4);
    std::vector<std::size_t> chosen;
    QObject::connect(&tab, &ui::CompareTab::baselineChosen,
                     [&chosen](std::size_t baseline) { chosen.push_back(baseline); });
    auto* box = tab.findChild<QComboBox*>(QStringLiteral("WorkbenchBaseline"));
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->count(), 5);  // the current build and four pins

    box->setCurrentIndex(2);  // as the player's choice
    EXPECT_TRUE(tab.showBaseline(3, true));
    EXPECT_FALSE(tab.showBaseline(3));
    EXPECT_EQ(box->currentIndex(), 3);
    EXPECT_TRUE(tab.showBaseline(0));
    EXPECT_EQ(chosen, (std::vector<std::size_t>{2, 0}));
}

TEST(SavedTabTest, TheButtonsAskForTheSelectedBuildWhoseRowStaysSelected) {
    ui::SavedTab tab;
    std::vector<std::string> asked;
    QObject::connect(&tab, &ui::SavedTab::loadRequested,
                     [&asked](const std::string& name) { asked.push_back("load " + name); });
    QObject::connect(&tab, &ui::SavedTab::deleteRequested,
                     [&asked](const std::string& name) { asked.push_back("delete " + name); });
    QObject::connect(&tab, &ui::SavedTab::renameRequested,
                     [&asked](const std::string& from, const std::string& to) {
                         asked.push_back("rename " + from + " " + to);
                     });
    QObject::connect(&tab, &ui::SavedTab::saveRequested,
                     [&asked](const std::string& name) { asked.push_back("save " + name); });
    auto* list = tab.findChild<QListWidget*>(QStringLiteral("WorkbenchSaved"));
    auto* name = tab.findChild<QLineEdit*>(QStringLiteral("WorkbenchSaveName"));
    ASSERT_TRUE(list != nullptr && name != nullptr);

    tab.showBuilds("VX1-LAST", {{"a", "VX1-A"}, {"b", "VX1-B"}});
    // Two named builds make three rows, because a last build's code that is not empty takes row 0
    // and moves the named ones down by one.
    ASSERT_EQ(list->count(), 3);
    EXPECT_EQ(list->item(0)->text(), QStringLiteral("上次的构建  VX1-LAST"));
    button(tab, "WorkbenchLoadBuild")->click();  // nothing selected: nothing asked
    list->setCurrentRow(0);
    button(tab, "WorkbenchLoadBuild")->click();  // the last build has no name
    // Row 2 is "b". Load and delete take the name from the selection, save takes it from the text
    // field, and rename needs both: from "b" to "c".
    list->setCurrentRow(2);
    name->setText(QStringLiteral("c"));
    for (const char* control : {"WorkbenchLoadBuild", "WorkbenchRenameBuild",
                                "WorkbenchDeleteBuild", "WorkbenchSaveBuild"}) {
        button(tab, control)->click();
    }
    // Shown again the row stays selected, or the last row where the list is shorter.
    tab.showBuilds("VX1-LAST", {{"a", "VX1-A"}, {"b2", "VX1-B"}});
    button(tab, "WorkbenchLoadBuild")->click();
    // Without a last build the list shrinks to one row. The selected row 2 is now past the end, so
    // the selection falls back to row 0, which is "a".
    tab.showBuilds("", {{"a", "VX1-A"}});
    button(tab, "WorkbenchLoadBuild")->click();
    // The leading "load " has nothing after the space: an empty name is how the tab asks for the
    // last build. The click made before any row was selected adds no entry.
    EXPECT_EQ(asked, (std::vector<std::string>{"load ", "load b", "rename b c", "delete b",
                                               "save c", "load b2", "load a"}));
}

TEST(SavedTabTest, UndoIsOfferedOnlyWithWhatItBringsBack) {
    ui::SavedTab tab;
    int undone = 0;
    QObject::connect(&tab, &ui::SavedTab::undoRequested, [&undone] { ++undone; });
    QPushButton* undo = button(tab, "WorkbenchUndoSaved");
    ASSERT_NE(undo, nullptr);
    EXPECT_FALSE(undo->isEnabled());
    // One optional build drives both the button's state and its tooltip. Handing over no build, as
    // further down, takes the offer back and empties the tooltip.
    tab.showUndo(ui::NamedBuild{"a", "VX1-A"});
    EXPECT_TRUE(undo->isEnabled());
    EXPECT_EQ(undo->toolTip(), QStringLiteral("恢复 a  VX1-A"));
    undo->click();
    tab.showUndo(std::nullopt);
    EXPECT_FALSE(undo->isEnabled());
    EXPECT_TRUE(undo->toolTip().isEmpty());
    EXPECT_EQ(undone, 1);
}

// The value is the gain on top of a base of 100, so the two agree. For price 200 and gain 5 the
// value is 105 and the gain per 1000 is 5000 / 200 = 25. The price must not be 0.
builds::ItemGain gainOf(std::int32_t serial, std::int32_t price, std::int32_t gain) {
    builds::ItemGain item;
    item.serial = serial;
    item.price = price;
    item.value = extended::Real(100 + gain);
    item.gain = extended::Real(gain);
    item.gainPer1000 = extended::Real(gain * 1000) / extended::Real(price);
    return item;
}

TEST(RankingTabTest, ShowsTheBestGainFirstFindsByNameAndBuysTheRowClicked) {
    // The rows are handed over out of order. Items 11 and 13 both gain 10 per 1000, so only the
    // plain gain, 1 against 3, puts 13 ahead of 11.
    const std::vector<builds::ItemGain> ranking = {gainOf(11, 100, 1), gainOf(12, 200, 5),
                                                   gainOf(13, 300, 3)};
    const std::map<std::int32_t, std::string> names = {
        {11, "Ring"}, {12, "Sword of Light"}, {13, "Shield"}};
    // Item 11 raises the armour, by the words it is found by beside its name.
    ui::RankingTab tab(ranking, 5,
                       {[&names](std::int32_t serial) { return names.at(serial); },
                        [](const std::string&) { return QString(); },
                        [](std::int32_t serial) {
                            return serial == 11 ? std::vector<std::string>{"Store 1", "Armour"}
                                                : std::vector<std::string>{"Store 2"};
                        }});
    tab.reset(builds::Figure::EffectiveHp, ".");
    const auto serials = [&tab] {
        std::vector<std::int32_t> shown;
        for (const builds::ItemGain& gain : tab.shown()) {
            shown.push_back(gain.serial);
        }
        return shown;
    };
    EXPECT_EQ(serials(), (std::vector<std::int32_t>{12, 13, 11}));
    // The blanks around the search are cut off and case is ignored: "sh" is found in "Shield" and
    // in no other name or word.
    tab.setSearch(QStringLiteral("  sh "));
    EXPECT_EQ(tab.search(), "sh");
    EXPECT_EQ(serials(), (std::vector<std::int32_t>{13}));
    tab.setSearch(QStringLiteral("armour"));
    EXPECT_EQ(serials(), (std::vector<std::int32_t>{11}));
    // Every item has a store among its words, so all three return, still ordered by gain and not
    // by store.
    tab.setSearch(QStringLiteral("store"));
    EXPECT_EQ(serials(), (std::vector<std::int32_t>{12, 13, 11}));
    tab.setSearch({});
    EXPECT_EQ(serials().size(), 3u);

    std::vector<std::int32_t> bought;
    QObject::connect(&tab, &ui::RankingTab::buyRequested,
                     [&bought](std::int32_t serial) { bought.push_back(serial); });
    auto* view = tab.findChild<QTableView*>(QStringLiteral("WorkbenchRanking"));
    ASSERT_NE(view, nullptr);
    // Rows count in the sorted view, so 0 and 2 are items 12 and 11. Rows taken as positions in
    // the unsorted ranking would have bought 11 and 13.
    for (const int row : {0, 2}) {
        Q_EMIT view->doubleClicked(view->model()->index(row, 0));
    }
    EXPECT_EQ(bought, (std::vector<std::int32_t>{12, 11}));
}

}  // namespace
