// Random actions on the real windows, as a careless player would make them, with
// the invariants checked after every one: the level stays within 1 to 25, every
// inventory picture is shown exactly when its slot holds an item, and the records
// equal a fresh recalculation from the inventory, the level and the extras.
//
// VEXA_MONKEY_ACTIONS sets the number of actions (500 when unset), VEXA_MONKEY_SEED
// the generator's seed; a failure names both, so that the run can be repeated.
#include <cstdlib>
#include <deque>
#include <functional>
#include <iostream>
#include <map>
#include <memory>
#include <random>
#include <string>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include "datamodule/DataAccess.h"
#include "model/CommonHero.h"
#include "model/CommonItem.h"
#include "model/ModelContext.h"
#include "tests/support/ProgramGlobals.h"
#include "ui/Form1.h"
#include "ui/Form2.h"
#include "ui/MessageSink.h"
#include "ui/script/ScriptParser.h"
#include "ui/script/ScriptRunner.h"
#include "ui/script/StateJson.h"
#include "ui/widgets/PictureBox.h"
#include "ui/widgets/StaticLabel.h"

namespace {

unsigned long environmentNumber(const char* name, unsigned long fallback) {
    const char* text = std::getenv(name);
    return text != nullptr && *text != '\0' ? std::strtoul(text, nullptr, 10) : fallback;
}

// Texts a player might paste into an extra-bonus edit, the absurd ones included.
const char* const kExtraTexts[] = {"0",  "1",   "7",           "-3",          "25",  "100",
                                   "",   "abc", "2.5",         "3.5",         "1e2", " 4 ",
                                   "+6", ".",   "99999999999", "-2147483648", "1e",  "--1"};

class Monkey {
  public:
    explicit Monkey(std::uint32_t seed) : random_(seed) {}

    ui::ScriptAction next() {
        ui::ScriptAction action;
        // Weighted towards what players do most: buying, levelling, typing.
        static constexpr ui::ScriptActionKind kKinds[] = {
            ui::ScriptActionKind::Tavern,    ui::ScriptActionKind::Portrait,
            ui::ScriptActionKind::Portrait,  ui::ScriptActionKind::Shop,
            ui::ScriptActionKind::Goods,     ui::ScriptActionKind::Goods,
            ui::ScriptActionKind::Goods,     ui::ScriptActionKind::Slot,
            ui::ScriptActionKind::Slot,      ui::ScriptActionKind::LevelUp,
            ui::ScriptActionKind::LevelUp,   ui::ScriptActionKind::LevelDown,
            ui::ScriptActionKind::LevelDown, ui::ScriptActionKind::SetExtra,
            ui::ScriptActionKind::SetExtra,  ui::ScriptActionKind::ClickEdit,
            ui::ScriptActionKind::Skills,    ui::ScriptActionKind::Spell,
            ui::ScriptActionKind::Save};
        action.kind = kKinds[pick(std::size(kKinds)) - 1];
        switch (action.kind) {
            case ui::ScriptActionKind::Tavern:
            case ui::ScriptActionKind::Portrait:
            case ui::ScriptActionKind::Shop:
            case ui::ScriptActionKind::Goods:
                action.number = pick(12);
                break;
            case ui::ScriptActionKind::Slot:
            case ui::ScriptActionKind::ClickEdit:
                action.number = pick(6);
                break;
            case ui::ScriptActionKind::SetExtra:
                action.number = pick(6);
                action.text = kExtraTexts[pick(std::size(kExtraTexts)) - 1];
                break;
            case ui::ScriptActionKind::Spell:
                action.number = pick(10);
                break;
            default:
                break;
        }
        return action;
    }

  private:
    // 1 to `highest`.
    int pick(std::size_t highest) {
        return std::uniform_int_distribution<int>(1, static_cast<int>(highest))(random_);
    }

    std::mt19937 random_;
};

// Where the fresh recalculation's failures would go; the sample data has none.
class RecordingShell : public model::AppShell {
  public:
    void hideMainWindow() override {}
    void showMessage(const std::string& text) override { messages.push_back(text); }
    void requestEnd() override { endRequested = true; }
    void setMainCaption(const std::string&) override {}

    std::vector<std::string> messages;
    bool endRequested = false;
};

// Empty when every invariant holds, otherwise what is wrong.
std::string brokenInvariant(const TForm1& form, const ui::RecordingMessageSink& messages) {
    if (objHero.intHeroLvl < 1 || objHero.intHeroLvl > 25) {
        return "level " + std::to_string(objHero.intHeroLvl);
    }
    if (form.stxtLvl->caption() != QString::number(objHero.intHeroLvl)) {
        return "level label " + form.stxtLvl->caption().toStdString();
    }
    for (std::size_t slot = 0; slot < intItemSlot.size(); ++slot) {
        const bool shown = form.imgItems[slot]->isVisibleTo(&form);
        if (shown != (intItemSlot[slot] != 0)) {
            return "inventory slot " + std::to_string(slot + 1) + " holds item " +
                   std::to_string(intItemSlot[slot]) + " but its picture is " +
                   (shown ? "shown" : "hidden");
        }
    }
    RecordingShell shell;
    CItem item;
    ItemCalc(item, intItemSlot, model::modelContext.itemData, shell);
    CHero hero = objHero;
    HeroCalcData(hero, item);
    if (ui::itemJson(item) != ui::itemJson(objItem)) {
        return "item sums " + ui::itemJson(objItem) + " recalculate to " + ui::itemJson(item);
    }
    if (ui::heroJson(hero) != ui::heroJson(objHero)) {
        return "hero statistics " + ui::heroJson(objHero) + " recalculate to " + ui::heroJson(hero);
    }
    if (!shell.messages.empty() || !messages.texts.isEmpty()) {
        return "a message was shown: " + (messages.texts.isEmpty()
                                              ? shell.messages.front()
                                              : messages.texts.front().toStdString());
    }
    if (form.endRequested()) {
        return "the program was told to end";
    }
    return {};
}

// The windows as the program starts them, on a folder of our own that stands for
// the executable's (exports land in it), whose Data is the sample's.
class Windows : public ::testing::Test {
  protected:
    void start(std::uint32_t seed) {
        ASSERT_TRUE(QFile::link(QStringLiteral(VEXA_SAMPLE_DATA), appDir_.filePath("Data")));
        const std::string folder = appDir_.path().toStdString();
        DataMo = TDataMo([folder] { return folder; });
        TForm1::Options options;
        options.appDir = folder;
        options.seed = seed;
        options.messages = &messages_;
        form_ = std::make_unique<TForm1>(std::move(options));
        Form1 = form_.get();
        form_->FormCreate();
        TForm2::Options skillListOptions;
        skillListOptions.appDir = folder;
        skillList_ = std::make_unique<TForm2>(std::move(skillListOptions));
        Form2 = skillList_.get();
        ASSERT_FALSE(form_->endRequested());
        form_->show();
    }

    void TearDown() override {
        Form2 = nullptr;
        Form1 = nullptr;
        skillList_.reset();
        form_.reset();
        // The records are globals: the next test starts from the program's start.
        test_support::resetProgramGlobals();
    }

    std::string broken() const { return brokenInvariant(*form_, messages_); }

    QTemporaryDir appDir_;
    ui::RecordingMessageSink messages_;
    std::unique_ptr<TForm1> form_;
    std::unique_ptr<TForm2> skillList_;
};

TEST_F(Windows, RandomActionsKeepEveryInvariant) {
    const unsigned long actions = environmentNumber("VEXA_MONKEY_ACTIONS", 500);
    const auto seed = static_cast<std::uint32_t>(environmentNumber("VEXA_MONKEY_SEED", 20261216));
    start(seed);
    ASSERT_EQ(broken(), "") << "after start-up";

    Monkey monkey(seed);
    ui::ScriptRunner runner(*form_);
    std::deque<std::string> recent;
    std::map<ui::ScriptActionKind, unsigned long> performed;
    for (unsigned long n = 1; n <= actions; ++n) {
        const ui::ScriptAction action = monkey.next();
        if (runner.perform(action)) {
            ++performed[action.kind];
        }
        recent.push_back(ui::describeAction(action));
        if (recent.size() > 12) {
            recent.pop_front();
        }
        const std::string wrong = broken();
        if (!wrong.empty()) {
            std::string history;
            for (const std::string& line : recent) {
                history += "  " + line + "\n";
            }
            FAIL() << "seed " << seed << ", action " << n << ": " << wrong
                   << "\nthe last actions:\n"
                   << history;
        }
    }
    // The monkey reached the controls that change the statistics, not only hidden ones.
    for (const ui::ScriptActionKind kind :
         {ui::ScriptActionKind::Tavern, ui::ScriptActionKind::Portrait, ui::ScriptActionKind::Goods,
          ui::ScriptActionKind::Slot, ui::ScriptActionKind::LevelUp,
          ui::ScriptActionKind::LevelDown, ui::ScriptActionKind::SetExtra}) {
        EXPECT_GT(performed[kind], 0u) << "no action of kind " << static_cast<int>(kind);
    }
    unsigned long total = 0;
    for (const auto& [kind, count] : performed) {
        total += count;
    }
    std::cout << "performed " << total << " of " << actions << " actions\n";
}

// The checks themselves catch what they are there for: each fault below, made by
// hand in an otherwise sound state, is reported.
TEST_F(Windows, TheInvariantsCatchEachKindOfFault) {
    start(7);
    ui::ScriptRunner runner(*form_);
    for (const char* line : {"tavern 4", "portrait 3", "shop 4", "goods 1", "level up"}) {
        ASSERT_TRUE(runner.perform(ui::parseScript(line).actions.at(0))) << line;
    }
    ASSERT_EQ(broken(), "");

    struct Fault {
        const char* name;
        std::function<void()> make;
        std::function<void()> undo;
    };
    const Fault faults[] = {
        {"level above 25", [] { objHero.intHeroLvl += 25; }, [] { objHero.intHeroLvl -= 25; }},
        {"level label",
         [this] { form_->stxtLvl->setCaption(QString::number(objHero.intHeroLvl + 1)); },
         [this] { form_->stxtLvl->setCaption(QString::number(objHero.intHeroLvl)); }},
        {"stale hit points", [] { ++objHero.intHeroHPX; }, [] { --objHero.intHeroHPX; }},
        {"stale armour", [] { objHero.sngHeroArmrE += 0.5f; },
         [] { objHero.sngHeroArmrE -= 0.5f; }},
        {"stale item sum", [] { objItem.intItemSumMoney += 1; },
         [] { objItem.intItemSumMoney -= 1; }},
        {"empty slot shown", [this] { form_->imgItems[3]->show(); },
         [this] { form_->imgItems[3]->hide(); }},
        {"filled slot hidden", [this] { form_->imgItems[0]->hide(); },
         [this] { form_->imgItems[0]->show(); }},
        {"message shown", [this] { messages_.texts << "oops"; },
         [this] { messages_.texts.clear(); }},
    };
    for (const Fault& fault : faults) {
        fault.make();
        EXPECT_NE(broken(), "") << fault.name;
        fault.undo();
        ASSERT_EQ(broken(), "") << "after undoing " << fault.name;
    }
}

}  // namespace
