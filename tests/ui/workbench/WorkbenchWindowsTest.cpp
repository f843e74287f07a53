// The build workbench on the sample data, in process with the real main window: the
// growth table's rows are the main window's panel at each level, the ranking is what
// buying each item in the main window gives, and the keys and menu reach the builds.
#include <cstdlib>
#include <functional>
#include <random>

#include <QAction>
#include <QApplication>
#include <QChartView>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QDoubleSpinBox>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QLineSeries>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QRegularExpression>
#include <QSet>
#include <QStringDecoder>
#include <QTabWidget>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include "datamodule/DataAccess.h"
#include "display/BuildSheet.h"
#include "model/BuildCode.h"
#include "model/CommonHero.h"
#include "model/CommonItem.h"
#include "model/ItemRanking.h"
#include "model/ModelContext.h"
#include "model/TargetArmour.h"
#include "model/TotalArmour.h"
#include "model/optimizer/ProblemText.h"
#include "platform/jet/Value.h"
#include "tests/support/DecimalCommaLocale.h"
#include "ui/Form1.h"
#include "ui/MessageSink.h"
#include "ui/widgets/CaptionGroup.h"
#include "ui/widgets/ChangeEdit.h"
#include "ui/widgets/ControlProps.h"
#include "ui/widgets/MultiLineButton.h"
#include "ui/widgets/PictureBox.h"
#include "ui/widgets/StaticLabel.h"
#include "ui/workbench/BuildTransfer.h"
#include "ui/workbench/OptimizerTab.h"
#include "ui/workbench/SavedBuilds.h"
#include "ui/workbench/WorkbenchHost.h"
#include "ui/workbench/WorkbenchWindow.h"

namespace {

std::string text(const QString& value) {
    return value.toStdString();
}

class Workbench : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(QFile::link(QStringLiteral(VEXA_SAMPLE_DATA), appDir_.filePath("Data")));
        const std::string folder = appDir_.path().toStdString();
        DataMo = TDataMo([folder] { return folder; });
        TForm1::Options options;
        options.appDir = folder;
        options.seed = 3;
        options.messages = &messages_;
        form_ = std::make_unique<TForm1>(std::move(options));
        Form1 = form_.get();
        form_->FormCreate();
        ASSERT_FALSE(form_->endRequested());
        form_->show();
    }

    void TearDown() override {
        Form1 = nullptr;
        form_.reset();
        intItemSlot.fill(0);
        objHero = CHero{};
        objItem = CItem{};
    }

    const jet::Table& heroes() const { return model::modelContext.heroData->table(); }
    const jet::Table& items() const { return model::modelContext.itemData.cursor->table(); }

    // Random builds of available heroes and items, with random extras.
    std::vector<builds::Build> randomBuilds(std::size_t count, std::uint32_t seed) const {
        std::mt19937 random(seed);
        std::uniform_int_distribution<int> serial(1, 144);
        std::uniform_int_distribution<int> extra(-5, 40);
        std::vector<builds::Build> out;
        while (out.size() < count) {
            builds::Build build{serial(random), 1, {}, {}};
            const int filled = static_cast<int>(out.size() % 7);
            for (int s = 0; s < filled && s < 6; ++s) {
                build.slots[s] = serial(random);
            }
            for (auto& value : build.extras) {
                value = out.size() % 2 == 0 ? 0 : extra(random);
            }
            if (!builds::checkAgainstData(build, heroes(), items())) {
                out.push_back(build);
            }
        }
        return out;
    }

    QTemporaryDir appDir_;
    ui::RecordingMessageSink messages_;
    std::unique_ptr<TForm1> form_;
};

TEST_F(Workbench, GrowthRowAtEachLevelIsTheMainWindowsPanelAtThatLevel) {
    for (builds::Build build : randomBuilds(6, 11)) {
        const CHero base = builds::readHero(heroes(), build.heroSN);
        const std::vector<display::SheetRow> rows =
            display::growthTable(base, build, items(), {0.0, display::userDecimalSeparator()});
        ASSERT_EQ(rows.size(), 25u);
        for (const std::int32_t level : {1, 2, 7, 13, 24, 25}) {
            build.level = level;
            ui::loadBuild(*form_, build);
            ASSERT_EQ(ui::currentBuild(), build);
            const display::SheetRow& row = rows[level - 1];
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
            EXPECT_EQ(panel.imgHujiaHint.value_or(""), text(ui::hintOf(form_->imgHujia))) << where;
            // The figures come from the very records the main window holds.
            EXPECT_EQ(row.stats.hero.intHeroHPX, objHero.intHeroHPX) << where;
            EXPECT_EQ(row.stats.hero.sngHeroAtakTimeX, objHero.sngHeroAtakTimeX) << where;
            EXPECT_EQ(row.stats.totalArmour, model::totalArmour(objHero, objItem)) << where;
        }
    }
    EXPECT_TRUE(messages_.texts.isEmpty());
}

TEST_F(Workbench, RankingIsWhatBuyingEachItemInTheMainWindowGives) {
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
        const std::vector<builds::ItemGain> ranking =
            builds::rankItems(base, c.build, items(), c.figure, context, c.replaceSlot);
        ASSERT_FALSE(ranking.empty());
        ui::loadBuild(*form_, c.build);
        const auto now = builds::figureValue(
            {objHero, objItem, model::totalArmour(objHero, objItem)}, c.figure, context);
        for (std::size_t i = 0; i < ranking.size(); ++i) {
            const builds::ItemGain& gain = ranking[i];
            if (i > 0 && gain.gain && ranking[i - 1].gain) {
                EXPECT_GE(*ranking[i - 1].gain, *gain.gain);
            }
            ui::loadBuild(*form_, c.build);
            ui::buyItem(*form_, gain.serial, c.replaceSlot);
            const auto bought = builds::figureValue(
                {objHero, objItem, model::totalArmour(objHero, objItem)}, c.figure, context);
            const std::string where =
                builds::encodeBuildCode(c.build) + " + item " + std::to_string(gain.serial);
            EXPECT_EQ(intItemSlot[gain.slot], gain.serial) << where;
            ASSERT_TRUE(bought && now && gain.gain) << where;
            EXPECT_EQ(*gain.value, *bought) << where;
            EXPECT_EQ(*gain.gain, *bought - *now) << where;
        }
    }
    EXPECT_TRUE(messages_.texts.isEmpty());
}

TEST_F(Workbench, KeysAndMenuCopyPasteAndOpenTheWorkbench) {
    const int menuEntries = static_cast<int>(form_->pop1->actions().size());
    ui::WorkbenchHost host(*form_, {appDir_.filePath("builds.json").toStdString(), false});
    // One entry more, the last; the others stay as they were.
    ASSERT_EQ(form_->pop1->actions().size(), menuEntries + 1);
    EXPECT_EQ(form_->pop1->actions().last()->objectName(), "pop1Workbench");

    QApplication::setActiveWindow(form_.get());
    form_->setFocus();
    QTest::keyClick(form_.get(), Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QGuiApplication::clipboard()->text().toStdString(),
              builds::encodeBuildCode(ui::currentBuild()));

    const builds::Build wanted{39, 9, {98, 0, 105}, {0, 4, 0, 0, 10, 0}};
    QGuiApplication::clipboard()->setText(QString::fromStdString(builds::encodeBuildCode(wanted)));
    QTest::keyClick(form_.get(), Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(ui::currentBuild(), wanted);

    // A damaged code changes nothing and says why in one message of one line.
    QGuiApplication::clipboard()->setText(QStringLiteral("VX1-H39-L9-I-E-C0000"));
    QTest::keyClick(form_.get(), Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(ui::currentBuild(), wanted);
    ASSERT_EQ(messages_.texts.size(), 1);
    EXPECT_EQ(messages_.texts.front().toStdString(),
              builds::problemText({builds::CodeProblem::BadCheck, 0}));
    messages_.texts.clear();

    // In a text field the keys keep their meaning: the edit gets the text.
    QGuiApplication::clipboard()->setText(QStringLiteral("8"));
    form_->editExtraStre->setFocus();
    form_->editExtraStre->selectAll();
    QTest::keyClick(form_->editExtraStre, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(form_->editExtraStre->text(), "8");
    EXPECT_EQ(objHero.intHeroExtraStre, 8);
    EXPECT_EQ(objHero.intHeroSN, 39);

    // F2 opens the workbench, which then follows the main window.
    form_->setFocus();
    QTest::keyClick(form_.get(), Qt::Key_F2);
    ASSERT_NE(host.workbench(), nullptr);
    EXPECT_TRUE(host.workbench()->isVisible());
    Q_EMIT form_->bbtnHeroLvl2->clickedBy(form_->bbtnHeroLvl2);
    QCoreApplication::processEvents();
    EXPECT_EQ(host.workbench()->build(), ui::currentBuild());
    EXPECT_EQ(host.workbench()->currentRow().panel.stxtLvlCaption, "10");
    // The ranking table shows the best gain first.
    const auto* ranking = host.workbench()->findChild<QTableWidget*>("WorkbenchRanking");
    ASSERT_NE(ranking, nullptr);
    ASSERT_FALSE(host.workbench()->ranking().empty());
    ASSERT_EQ(ranking->rowCount(), static_cast<int>(host.workbench()->ranking().size()));
    for (int row = 0; row < 5; ++row) {
        EXPECT_EQ(ranking->item(row, 1)->text().toInt(),
                  host.workbench()->ranking()[static_cast<std::size_t>(row)].serial);
    }
    EXPECT_TRUE(messages_.texts.isEmpty());
}

TEST_F(Workbench, TheBuildOfARunIsOfferedAsTheLastBuildOfTheNext) {
    const std::string path = appDir_.filePath("builds.json").toStdString();
    const builds::Build last{39, 9, {98, 0, 105}, {0, 4, 0, 0, 10, 0}};
    {
        ui::WorkbenchHost run(*form_, {path, true});
        ui::loadBuild(*form_, last);
    }
    ui::WorkbenchHost next(*form_, {path, false});
    ui::loadBuild(*form_, builds::Build{17, 2, {}, {}});
    ui::WorkbenchWindow* window = next.openWorkbench();
    ASSERT_NE(window, nullptr);
    auto* saved = window->findChild<QListWidget*>("WorkbenchSaved");
    ASSERT_NE(saved, nullptr);
    ASSERT_GT(saved->count(), 0);
    EXPECT_EQ(saved->item(0)->text().toStdString(), "上次的构建  " + builds::encodeBuildCode(last));
    // A double click loads it into the main window, and the workbench follows.
    saved->setCurrentRow(0);
    Q_EMIT saved->itemDoubleClicked(saved->item(0));
    EXPECT_EQ(ui::currentBuild(), last);
    EXPECT_EQ(window->build(), last);
    EXPECT_TRUE(messages_.texts.isEmpty());
}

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

    // The search starts from the main window's hero, level and extras.
    tab->runAndWait(optimizer::text::scriptedSearch("ehp budget=3000 top=2"));
    ASSERT_TRUE(tab->lastReport());
    ASSERT_EQ(tab->lastReport()->builds.size(), 2u);
    const builds::Build second = tab->lastReport()->builds[1].candidate.build;
    EXPECT_EQ(second.heroSN, start.heroSN);
    EXPECT_EQ(second.level, start.level);
    EXPECT_EQ(second.extras, start.extras);
    ASSERT_NE(second.slots, start.slots);

    // A double click on a result loads it through the main window's own handlers, and
    // the workbench follows.
    auto* results = tab->findChild<QTableWidget*>();
    ASSERT_NE(results, nullptr);
    Q_EMIT results->cellDoubleClicked(1, 0);
    EXPECT_EQ(ui::currentBuild(), second);
    EXPECT_EQ(window->build(), second);

    // A build the main window cannot show (an item the data lacks) is refused with the
    // reason, and the main window keeps its build.
    builds::Build missing = second;
    missing.slots[5] = 145;
    Q_EMIT tab->buildChosen(missing);
    EXPECT_EQ(ui::currentBuild(), second);
    EXPECT_EQ(window->statusText().toStdString(),
              builds::problemText(*builds::checkAgainstData(missing, heroes(), items())));
    // An item the shops do not sell (120) loads like any other, with its own picture
    // in its slot.
    builds::Build unsold = second;
    unsold.slots[4] = 120;
    Q_EMIT tab->buildChosen(unsold);
    EXPECT_EQ(ui::currentBuild(), unsold);
    EXPECT_TRUE(form_->imgItems[4]->isVisibleTo(form_.get()));
    EXPECT_TRUE(form_->imgItems[4]->sourcePath().endsWith("/Item/120.jpg"))
        << text(form_->imgItems[4]->sourcePath());
    EXPECT_TRUE(messages_.texts.isEmpty());
}

TEST_F(Workbench, RemembersItsPositionForTheNextRun) {
    QTemporaryDir config;
    qputenv("XDG_CONFIG_HOME", config.path().toUtf8());
    const std::string path = appDir_.filePath("builds.json").toStdString();
    const QRect placed(123, 87, 1010, 700);
    {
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
    // A run that is no session of the player's keeps no position.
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
    for (const ui::NamedBuild& build : window.savedBuilds().builds()) {
        names.push_back(build.name);
    }
    return names;
}

QPushButton* button(const ui::WorkbenchWindow& window, const char* name) {
    auto* found = window.findChild<QPushButton*>(QString::fromLatin1(name));
    EXPECT_NE(found, nullptr) << name;
    return found;
}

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
    button(*window, "WorkbenchSaveBuild")->click();
    EXPECT_EQ(savedNames(*window), std::vector<std::string>{"坦克"});
    ASSERT_EQ(list->count(), 1);
    EXPECT_EQ(list->item(0)->text().toStdString(), "坦克  " + builds::encodeBuildCode(first));
    list->setCurrentRow(0);
    name->setText(QStringLiteral("重甲 坦克"));
    button(*window, "WorkbenchRenameBuild")->click();
    EXPECT_EQ(savedNames(*window), std::vector<std::string>{"重甲 坦克"});
    ui::loadBuild(*form_, second);
    list->setCurrentRow(0);
    button(*window, "WorkbenchLoadBuild")->click();
    EXPECT_EQ(ui::currentBuild(), first);
    EXPECT_EQ(window->statusText().toStdString(), "已载入 重甲 坦克");

    // The same through the calls the scripted mode makes.
    ui::loadBuild(*form_, second);
    EXPECT_FALSE(window->saveBuild("second"));
    EXPECT_FALSE(window->renameSavedBuild("second", "第二"));
    EXPECT_FALSE(window->loadSavedBuild("重甲 坦克"));
    EXPECT_EQ(ui::currentBuild(), first);
    EXPECT_EQ(window->build(), first);
    EXPECT_FALSE(window->deleteSavedBuild("重甲 坦克"));
    EXPECT_EQ(savedNames(*window), std::vector<std::string>{"第二"});
    list->setCurrentRow(0);
    button(*window, "WorkbenchDeleteBuild")->click();
    EXPECT_TRUE(savedNames(*window).empty());
    EXPECT_EQ(list->count(), 0);

    // Pins: saved under their own name or one given, copied, loaded.
    ASSERT_FALSE(window->pin());
    ui::loadBuild(*form_, second);
    ASSERT_FALSE(window->pin());
    EXPECT_FALSE(window->savePin(1, {}));
    EXPECT_FALSE(window->savePin(2, " 两件 "));
    const std::string firstCode = builds::encodeBuildCode(first);
    EXPECT_EQ(savedNames(*window), (std::vector<std::string>{"固定1 " + firstCode, "两件"}));
    EXPECT_EQ(window->savedBuilds().builds()[1].code, builds::encodeBuildCode(second));
    EXPECT_FALSE(window->copyPin(1));
    EXPECT_EQ(QGuiApplication::clipboard()->text().toStdString(), firstCode);
    EXPECT_EQ(window->statusText().toStdString(), "已复制 " + firstCode);
    EXPECT_FALSE(window->loadPin(1));
    EXPECT_EQ(ui::currentBuild(), first);
    EXPECT_EQ(window->pins().size(), 2u);

    // The pin buttons act on the pin chosen beside them, and say so when it is not there.
    auto* choice = window->findChild<QComboBox*>("WorkbenchPinChoice");
    ASSERT_NE(choice, nullptr);
    choice->setCurrentIndex(3);
    button(*window, "WorkbenchUnpin")->click();
    EXPECT_EQ(window->statusText().toStdString(), "没有固定4");
    EXPECT_EQ(window->pins().size(), 2u);
    choice->setCurrentIndex(1);
    button(*window, "WorkbenchCopyPin")->click();
    EXPECT_EQ(QGuiApplication::clipboard()->text().toStdString(), builds::encodeBuildCode(second));
    button(*window, "WorkbenchUnpin")->click();
    EXPECT_EQ(window->pins(), std::vector<builds::Build>{first});

    // What was written is what a new run reads.
    ui::SavedBuilds again(path);
    EXPECT_FALSE(again.load());
    ASSERT_EQ(again.builds().size(), 2u);
    EXPECT_EQ(again.builds()[1].name, "两件");
    EXPECT_TRUE(messages_.texts.isEmpty());
}

// Each refused action says why in the status line, returns the same words, and
// changes neither the saved builds nor the main window.
TEST_F(Workbench, RefusedBuildActionsSayWhyAndChangeNothing) {
    const QString path = appDir_.filePath("builds.json");
    // A folder stands where the file goes while the file cannot be written.
    const std::string cannotWrite =
        "已存构建文件无法读取,不会写入它: cannot read " + path.toStdString() + ": it is a folder";
    const builds::Build kept{39, 9, {98, 0, 105}, {0, 4, 0, 0, 10, 0}};
    using Action = std::function<std::optional<std::string>(ui::WorkbenchWindow&)>;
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
             for (int n = 0; n < 3; ++n) {
                 EXPECT_FALSE(w.pin());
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
        ASSERT_FALSE(host.savedBuilds().save("a", "VX1-H1-L1-I-E-C0001"));
        ASSERT_FALSE(host.savedBuilds().save("b", "VX1-H2-L1-I-E-C0002"));
        if (c.blocked) {
            // While a folder stands where the file goes, no write can put a file there.
            ASSERT_TRUE(QFile::remove(path));
            ASSERT_TRUE(QDir(appDir_.path()).mkpath("builds.json/inside"));
        }
        ui::loadBuild(*form_, kept);
        ui::WorkbenchWindow* window = host.openWorkbench();
        ASSERT_NE(window, nullptr);
        ASSERT_FALSE(window->pin());
        const std::optional<std::string> refusal = c.action(*window);
        ASSERT_TRUE(refusal);
        EXPECT_EQ(*refusal, c.says);
        EXPECT_EQ(window->statusText().toStdString(), c.says);
        EXPECT_EQ(savedNames(*window), (std::vector<std::string>{"a", "b"}));
        EXPECT_EQ(ui::currentBuild(), kept);
        if (c.blocked) {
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

TEST_F(Workbench, DerivedFiguresExplainThemselvesWithTheCurrentNumbers) {
    ui::WorkbenchHost host(*form_, {appDir_.filePath("builds.json").toStdString(), false});
    ui::loadBuild(*form_, builds::Build{39, 9, {98, 0, 105}, {0, 4, 0, 3, 10, 0}});
    ui::WorkbenchWindow* window = host.openWorkbench();
    ASSERT_NE(window, nullptr);
    window->setTargetArmour(5.0);
    ASSERT_FALSE(window->pin());
    Q_EMIT form_->bbtnHeroLvl2->clickedBy(form_->bbtnHeroLvl2);
    host.refreshNow();
    auto* figures = window->findChild<QTableWidget*>("WorkbenchFigures");
    auto* growth = window->findChild<QTableWidget*>("WorkbenchGrowth");
    auto* compare = window->findChild<QTableWidget*>("WorkbenchCompare");
    ASSERT_TRUE(figures != nullptr && growth != nullptr && compare != nullptr);
    const auto all = builds::allFigures();
    ASSERT_EQ(figures->rowCount(), static_cast<int>(all.size()));
    const int level = objHero.intHeroLvl;
    int derived = 0;
    for (int r = 0; r < figures->rowCount(); ++r) {
        const builds::FigureInfo& info = all[static_cast<std::size_t>(r)];
        SCOPED_TRACE(std::string(info.key));
        const std::string tip = text(figures->item(r, 1)->toolTip());
        if (!info.derived()) {
            EXPECT_TRUE(tip.empty()) << tip;
            continue;
        }
        ++derived;
        // The formula with the numbers of the build on show, ending in the figure's text.
        EXPECT_EQ(tip, display::formulaText(window->currentRow(), info.figure));
        EXPECT_NE(tip.find(" = " + text(figures->item(r, 1)->text())), std::string::npos) << tip;
        // The growth table's row of this level and the compare tab's current build
        // explain themselves alike; the pin with its own numbers.
        EXPECT_EQ(text(growth->item(level - 1, static_cast<int>(r))->toolTip()), tip);
        EXPECT_EQ(text(compare->item(r, 2)->toolTip()), tip);
        EXPECT_EQ(text(compare->item(r, 3)->toolTip()),
                  display::formulaText(window->pinRows()[0], info.figure));
    }
    EXPECT_EQ(derived, 6);
    // Written out with the main window's own numbers.
    const auto tipOf = [&](builds::Figure figure) {
        return text(figures->item(static_cast<int>(figure), 1)->toolTip());
    };
    const std::string hp = std::to_string(objHero.intHeroHPX);
    EXPECT_NE(tipOf(builds::Figure::EffectiveHp).find("= " + hp + " × (1 + 0.06 × "),
              std::string::npos)
        << tipOf(builds::Figure::EffectiveHp);
    const std::string attack = "((" + std::to_string(objHero.intHeroAtakX) + " + " +
                               std::to_string(objHero.intHeroAtakY) + ") ÷ 2 + " +
                               std::to_string(objHero.intHeroAtakE) + ")";
    EXPECT_NE(tipOf(builds::Figure::Dps).find(attack), std::string::npos)
        << tipOf(builds::Figure::Dps);
    EXPECT_NE(tipOf(builds::Figure::DpsTarget).find("÷ (1 + 0.06 × 5)"), std::string::npos)
        << tipOf(builds::Figure::DpsTarget);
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
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The fields of a CSV line, quotes taken off.
QList<QByteArray> csvFields(const QByteArray& line) {
    QList<QByteArray> fields{QByteArray()};
    bool quoted = false;
    for (qsizetype i = 0; i < line.size(); ++i) {
        const char c = line[i];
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
    ASSERT_EQ(window->exportCsv(out.filePath("plain.csv")), std::nullopt);
    const QByteArray csv = fileBytes(out.filePath("plain.csv"));
    {
        test_support::DecimalCommaLocale german;
        if (!german.active()) {
            GTEST_SKIP() << "the locale de_DE.UTF-8 is not generated on this system";
        }
        window->refresh();
        ASSERT_EQ(window->exportCsv(out.filePath("german.csv")), std::nullopt);
    }
    EXPECT_EQ(fileBytes(out.filePath("german.csv")), csv);

    QStringDecoder utf8(QStringDecoder::Utf8);
    const QString decoded = utf8(csv);
    EXPECT_FALSE(utf8.hasError());
    QList<QByteArray> lines = csv.split('\n');
    ASSERT_EQ(lines.size(), 27);  // header, 25 levels, nothing after the last line end
    EXPECT_TRUE(lines.takeLast().isEmpty());
    const QList<QByteArray> header = csvFields(lines[0].chopped(1));
    EXPECT_EQ(header.front(), "level");
    const qsizetype ehp = header.indexOf("ehp");
    const qsizetype interval = header.indexOf("attack-interval");
    const qsizetype intervalText = header.indexOf("attack-interval-text");
    const qsizetype dps = header.indexOf("dps");
    ASSERT_TRUE(ehp > 0 && interval > 0 && intervalText > 0 && dps > 0);
    const QRegularExpression number(QStringLiteral("^-?[0-9]+(\\.[0-9]+)?$"));
    const QRegularExpression decimal(QStringLiteral("^-?[0-9]+\\.[0-9]+$"));
    for (int level = 1; level <= 25; ++level) {
        const QByteArray& line = lines[level];
        ASSERT_TRUE(line.endsWith('\r')) << level;
        const QList<QByteArray> fields = csvFields(line.chopped(1));
        ASSERT_EQ(fields.size(), header.size()) << line.toStdString();
        EXPECT_EQ(fields[0].toInt(), level);
        EXPECT_TRUE(fields[ehp].isEmpty()) << line.toStdString();
        for (const qsizetype column : {interval, dps}) {
            EXPECT_TRUE(number.match(QString::fromUtf8(fields[column])).hasMatch())
                << fields[column].toStdString();
        }
        EXPECT_TRUE(decimal.match(QString::fromUtf8(fields[intervalText])).hasMatch())
            << fields[intervalText].toStdString();
    }
}

// The chart's export is a picture of the chart: at the size it has on screen, or at
// 800 x 400 while its tab is not on show, and not of one colour.
TEST_F(Workbench, ExportsTheChartAsAPngPictureOfIt) {
    ui::WorkbenchHost host(*form_, {appDir_.filePath("builds.json").toStdString(), false});
    ui::loadBuild(*form_, builds::Build{39, 9, {98, 0, 105}, {0, 4, 0, 0, 10, 0}});
    ui::WorkbenchWindow* window = host.openWorkbench();
    ASSERT_NE(window, nullptr);
    auto* view = window->findChild<QChartView*>("WorkbenchChart");
    ASSERT_NE(view, nullptr);
    ASSERT_FALSE(view->chart()->series().isEmpty());
    const auto* series = qobject_cast<const QLineSeries*>(view->chart()->series().front());
    ASSERT_NE(series, nullptr);
    const QColor line = series->color();
    QTemporaryDir out;
    for (const bool onShow : {false, true}) {
        SCOPED_TRACE(onShow ? "growth tab on show" : "another tab on show");
        if (onShow) {
            window->showTab(ui::WorkbenchWindow::Tab::Growth);
            QCoreApplication::processEvents();
        }
        const QString path = out.filePath(onShow ? "shown.png" : "hidden.png");
        ASSERT_EQ(window->exportChart(path), std::nullopt);
        EXPECT_TRUE(fileBytes(path).startsWith("\x89PNG\r\n\x1a\n"));
        QImage image;
        ASSERT_TRUE(image.load(path, "PNG"));
        const QSize expected =
            onShow ? (QSizeF(view->size()) * view->devicePixelRatioF()).toSize() : QSize(800, 400);
        EXPECT_EQ(image.size(), expected);
        // More than a ground: the line of the first ticked figure in its colour.
        QSet<QRgb> colours;
        bool lineSeen = false;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                const QColor pixel = image.pixelColor(x, y);
                colours.insert(pixel.rgb());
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
    EXPECT_EQ(window->exportChart(missing),
              "无法写入 " + missing.toStdString() + ": No such file or directory");
    const QString blocked = out.filePath("blocked.png");
    ASSERT_TRUE(QDir(out.path()).mkpath("blocked.png/inside"));
    EXPECT_EQ(window->exportChart(blocked),
              "无法写入 " + blocked.toStdString() + ": Is a directory");
    EXPECT_TRUE(QFileInfo::exists(blocked + "/inside"));
    EXPECT_EQ(QDir(out.path()).entryList(QDir::Files), (QStringList{"hidden.png", "shown.png"}));
}

}  // namespace

namespace {

// An open workbench follows the saved builds another process changes: the file made
// with its folder, a new file renamed over it, the file removed. A file damaged by
// another program is reported, and set aside before the next change is written.
TEST_F(Workbench, AnOpenWorkbenchFollowsTheChangesOfAnotherProcess) {
    QTemporaryDir config;
    const QString path = config.filePath("vexasim/builds.json");
    ui::WorkbenchHost host(*form_, {path.toStdString(), false});
    ui::WorkbenchWindow* window = host.openWorkbench();
    ASSERT_NE(window, nullptr);
    const auto* list = window->findChild<QListWidget*>("WorkbenchSaved");
    ASSERT_NE(list, nullptr);
    // Waits for the news of the file to arrive; nothing is measured.
    const auto shows = [&](const std::vector<std::string>& names) {
        return QTest::qWaitFor(
            [&] {
                return savedNames(*window) == names &&
                       list->count() == static_cast<int>(names.size());
            },
            30000);
    };
    ui::SavedBuilds other(path.toStdString());
    ASSERT_FALSE(other.save("a", "VX1-H1-L1-I-E-C0001"));
    EXPECT_TRUE(shows({"a"}));
    ASSERT_FALSE(other.save("b", "VX1-H2-L1-I-E-C0002"));
    EXPECT_TRUE(shows({"a", "b"}));
    ASSERT_FALSE(other.rename("a", "c"));
    EXPECT_TRUE(shows({"c", "b"}));
    ASSERT_TRUE(QFile::remove(path));
    EXPECT_TRUE(shows({}));
    ASSERT_FALSE(other.save("d", "VX1-H3-L1-I-E-C0003"));
    EXPECT_TRUE(shows({"d"}));

    {
        QFile damaged(path + ".new");
        ASSERT_TRUE(damaged.open(QIODevice::WriteOnly));
        damaged.write("{\"format\": \"vexasim-builds\", \"version\": 1, \"builds\": [");
    }
    ASSERT_TRUE(QFile::remove(path));
    ASSERT_TRUE(QFile::rename(path + ".new", path));
    EXPECT_TRUE(QTest::qWaitFor(
        [&] { return window->statusText().contains(QStringLiteral("已损坏")); }, 30000))
        << window->statusText().toStdString();
    EXPECT_EQ(savedNames(*window), std::vector<std::string>{"d"});
    EXPECT_TRUE(QFile::exists(path));
    const std::optional<std::string> refusal = window->saveBuild("e");
    ASSERT_TRUE(refusal);
    EXPECT_NE(refusal->find("已改名保留为"), std::string::npos) << *refusal;
    EXPECT_FALSE(window->saveBuild("e"));
    EXPECT_EQ(savedNames(*window), std::vector<std::string>{"e"});
    EXPECT_TRUE(messages_.texts.isEmpty());
}

// What reading the saved builds came upon at start-up is said in the status bar, and
// again in the workbench when it opens.
TEST_F(Workbench, AFileSetAsideAtStartUpIsSaidInTheStatusBar) {
    const QString path = appDir_.filePath("builds.json");
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("{\"format\": \"vexasim-builds\", \"version\": 0, \"builds\": []}");
    }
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
