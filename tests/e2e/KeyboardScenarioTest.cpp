// A player's errand with the keyboard alone, through the scripted mode's `key`
// lines: every action goes to the control with the focus, as typed keys do.
#include <QDir>
#include <QFile>
#include <QJsonArray>

#include <gtest/gtest.h>

#include "tests/e2e/VexasimRun.h"

namespace {

std::vector<int> itemSlots(const VexasimRun& run) {
    std::vector<int> out;
    for (const QJsonValue& slot : run.state.value("intItemSlot").toArray()) {
        out.push_back(slot.toInt());
    }
    return out;
}

}  // namespace

TEST(KeyboardOnly, ChoosesBuysRemovesLevelsTypesAndSaves) {
    AppFolder folder;
    const QString script = QStringLiteral(
        // Tavern 4, then its third hero.
        "key Right Right Right Return\n"
        "key Tab Right Right Space\n"
        // Back past the taverns and the about picture to the shops: shop 9.
        "key Shift+Tab Shift+Tab Shift+Tab End Left Left Left Return\n"
        // Its first two goods, then the first of them removed from the inventory.
        "key Shift+Tab Return Right Space\n"
        "key Shift+Tab Return\n"
        "key Ctrl+Up Ctrl+Up\n"
        // The attack bonus edit: Tab selects its text, the key replaces it.
        "key Shift+Tab 7\n"
        "key Shift+Tab Shift+Tab Shift+Tab Shift+Tab Shift+Tab Shift+Tab Shift+Tab Shift+Tab\n"
        "key Return\n");
    const VexasimRun run = runVexasim(folder, script);
    ASSERT_EQ(run.exitCode, 0) << run.standardError.toStdString();
    // Every line reached its control.
    EXPECT_FALSE(run.standardError.contains("vexasim:")) << run.standardError.toStdString();
    EXPECT_EQ(run.state["intPubNo"].toInt(), 4);
    EXPECT_EQ(run.hero()["intHeroSN"].toInt(), 39);
    EXPECT_EQ(run.state["intShopNo"].toInt(), 9);
    EXPECT_EQ(itemSlots(run), (std::vector<int>{0, 98, 0, 0, 0, 0}));
    EXPECT_EQ(run.hero()["intHeroLvl"].toInt(), 3);
    EXPECT_EQ(run.hero()["intHeroExtraAtakB"].toInt(), 7);
    EXPECT_EQ(run.control("bbtnSave")["text"].toString(),
              QString::fromUtf8("文件已经保存在-\\信息保存"));
    EXPECT_TRUE(QFile::exists(folder.path() + QString::fromUtf8("/信息保存/") +
                              run.hero()["strHeroTitlCN"].toString() + QStringLiteral(".txt")));
    // The save button disables itself, and the focus moves on to the next control.
    EXPECT_EQ(run.state["focus"].toString(), QStringLiteral("bbtnHeroLvl1"));
}

TEST(KeyboardOnly, AKeyLineWithAnUnknownKeyIsNotUnderstood) {
    AppFolder folder;
    for (const QString& line : {QStringLiteral("key"), QStringLiteral("key Tab Bogus"),
                                QStringLiteral("key Ctrl+A,Ctrl+B")}) {
        const VexasimRun run = runVexasim(folder, line + QStringLiteral("\n"));
        EXPECT_EQ(run.exitCode, 2) << line.toStdString();
        EXPECT_TRUE(run.standardError.contains("not understood")) << line.toStdString();
    }
}
