// Builds and the workbench through `vexasim --script` on the sample Data folder:
// a pasted code against the same build clicked by hand, refused codes, --build, and
// a session that builds, pins, compares and ranks.
#include <initializer_list>
#include <iterator>
#include <utility>

#include <QDir>
#include <QFile>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include "VexasimRun.h"

namespace {

// Gives hero 39 at level 4, three level-ups from level 1, with three items and two extras: the
// second is 7 and the fifth 15. Several tests rely on these numbers, so a change here must be
// carried into the expected codes, texts and table rows.
const QString kClickedByHand = QStringLiteral(
    "tavern 4\nportrait 3\nshop 4\ngoods 1\ngoods 5\nshop 9\ngoods 2\n"
    "level up\nlevel up\nlevel up\nset 2 7\nset 5 15\n");

// Gives an empty string when the state or its build is missing, since absent JSON members read as
// empty objects.
QString codeOf(const VexasimRun& run) {
    return run.state.value("build").toObject().value("code").toString();
}

// Empty when the workbench was not opened in the run, as the state then has no such member.
QJsonObject workbenchOf(const VexasimRun& run) {
    return run.state.value("workbench").toObject();
}

// A missing figure and a null one both read as 0, so a test that must tell an undefined figure
// apart has to look at the JSON value itself.
double figure(const QJsonObject& figures, const char* key) {
    return figures.value(key).toObject().value("value").toDouble();
}

TEST(BuildCodeScript, APastedCodeGivesTheStateOfTheBuildClickedByHand) {
    AppFolder folder;
    const VexasimRun clicked = runVexasim(folder, kClickedByHand);
    ASSERT_EQ(clicked.exitCode, 0) << clicked.standardError.toStdString();
    const QString code = codeOf(clicked);
    ASSERT_TRUE(code.startsWith("VX1-H39-L4-I")) << code.toStdString();
    const VexasimRun pasted = runVexasim(folder, "build " + code + "\n");
    ASSERT_EQ(pasted.exitCode, 0) << pasted.standardError.toStdString();
    // The whole state is compared byte for byte, not just the code, so a difference anywhere in
    // what the program reports shows up.
    EXPECT_EQ(pasted.stateBytes, clicked.stateBytes);

    // From another hero with other items, level and extras, the player empties the
    // inventory, buys, levels and types what differs.
    const QString before = QStringLiteral(
        "tavern 1\nportrait 1\nshop 2\ngoods 3\ngoods 4\ngoods 6\ngoods 6\nlevel up\n"
        "set 1 9\nset 5 15\n");
    // The four slot clicks empty the four items bought in `before`. One level-up there and two
    // here again make level 4, and extra 1 goes back from 9 to 0. Extra 5 is already 15, so it is
    // not typed again.
    const VexasimRun byHand =
        runVexasim(folder, before +
                               "tavern 4\nportrait 3\nslot 1\nslot 2\nslot 3\nslot 4\n"
                               "shop 4\ngoods 1\ngoods 5\nshop 9\ngoods 2\nlevel up\nlevel up\n"
                               "set 1 0\nset 2 7\n");
    const VexasimRun pastedLater = runVexasim(folder, before + "build " + code + "\n");
    // Proves first that the clicks really lead to the pasted build; without that, comparing the
    // two states would say nothing about pasting.
    ASSERT_EQ(codeOf(byHand), code);
    EXPECT_EQ(pastedLater.stateBytes, byHand.stateBytes);
}

TEST(BuildCodeScript, CopyBuildPutsTheCodeInTheState) {
    AppFolder folder;
    // The level-up between the two copies makes them differ, which shows that a copy keeps the
    // code of its own moment and that copies are listed in order.
    const VexasimRun run =
        runVexasim(folder, kClickedByHand + "copy-build\nlevel up\ncopy-build\n");
    const QJsonArray copied = run.state.value("build").toObject().value("copied").toArray();
    ASSERT_EQ(copied.size(), 2);
    EXPECT_TRUE(copied[0].toString().contains("-L4-"));
    EXPECT_TRUE(copied[1].toString().contains("-L5-"));
    // Nothing changes after the second copy, so it must equal the code of the final state.
    EXPECT_EQ(copied[1].toString(), codeOf(run));
}

TEST(BuildCodeScript, CopySummaryPutsTheBuildInWordsInTheState) {
    AppFolder folder;
    const VexasimRun run = runVexasim(folder, kClickedByHand + "workbench\ncopy-summary\n");
    const QJsonArray copied = run.state.value("build").toObject().value("copied").toArray();
    ASSERT_EQ(copied.size(), 1);
    // Empty parts are dropped, so a closing line break does not count as a sixth line.
    const QStringList lines = copied[0].toString().split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    ASSERT_EQ(lines.size(), 5) << copied[0].toString().toStdString();
    EXPECT_TRUE(lines[0].endsWith(QStringLiteral("  4级"))) << lines[0].toStdString();
    // Three items by name.
    EXPECT_TRUE(lines[1].startsWith(QStringLiteral("物品: "))) << lines[1].toStdString();
    // Two separators stand between three names.
    EXPECT_EQ(lines[1].count(QStringLiteral("、")), 2) << lines[1].toStdString();
    // Extras left at zero are not listed: just the two that the clicks set appear.
    EXPECT_EQ(lines[2], QStringLiteral("额外: 敏捷+7 基础攻击%+15"));
    EXPECT_TRUE(lines[3].contains(QStringLiteral("有效生命 "))) << lines[3].toStdString();
    EXPECT_EQ(lines[4], QStringLiteral("构建代码: ") + codeOf(run));
    EXPECT_EQ(workbenchOf(run).value("status").toString(), QStringLiteral("已复制构建说明"));
}

TEST(BuildCodeScript, ARefusedCodeChangesNothingAndSaysWhy) {
    AppFolder folder;
    const VexasimRun clicked = runVexasim(folder, kClickedByHand);
    QString badCheck = codeOf(clicked);
    // Replaces the last digit of the check by a different one: a final 0 becomes 1 and anything
    // else becomes 0, so the check is wrong whatever the code was.
    badCheck[badCheck.size() - 1] = badCheck.endsWith('0') ? '1' : '0';
    const struct {
        QString code;
        const char* reason;
    } cases[] = {
        {badCheck, "check does not match"},
        {QStringLiteral("VX1-H39-L4-E-C0000"), "not a build code"},
        {QStringLiteral("VX9-H39-L4-I-E-C0000"), "version"},
    };
    for (const auto& c : cases) {
        // The build is clicked first, so a refused code that had been applied in part would show
        // as a difference from `clicked`.
        const VexasimRun refused = runVexasim(folder, kClickedByHand + "build " + c.code + "\n");
        // A refused code does not make the script fail; the reason on standard error is the sign
        // of it.
        EXPECT_EQ(refused.exitCode, 0);
        EXPECT_EQ(refused.stateBytes, clicked.stateBytes) << c.code.toStdString();
        EXPECT_TRUE(refused.standardError.contains(c.reason))
            << refused.standardError.toStdString();
    }
}

// Another spelling of a build is refused with the program's own; an item the shops do
// not sell (120 in the sample data) loads like any other.
TEST(BuildCodeScript, OneSpellingPerBuildAndEveryItemOfTheTable) {
    AppFolder folder;
    const VexasimRun clicked = runVexasim(folder, kClickedByHand);
    // Hero 39 written "039", with the right check of that text.
    const VexasimRun respelt =
        runVexasim(folder, kClickedByHand + "build VX1-H039-L18-I98-E-C4436\n");
    // The refused text asks for level 18 and the single item 98, so loading it would have changed
    // the state visibly.
    EXPECT_EQ(respelt.stateBytes, clicked.stateBytes);
    EXPECT_TRUE(respelt.standardError.contains(
        "the build code is spelt another way than the program writes it: VX1-H39-L18-I98-E-CF1AB"))
        << respelt.standardError.toStdString();

    const VexasimRun unsold = runVexasim(folder, "build VX1-H39-L18-I98.120-E0.0.0.0.0.5-C9A03\n");
    ASSERT_EQ(unsold.exitCode, 0) << unsold.standardError.toStdString();
    // A line that is refused while the script runs still leaves exit code 0, so the words "nothing
    // done" have to be looked for as well.
    EXPECT_FALSE(unsold.standardError.contains("nothing done"))
        << unsold.standardError.toStdString();
    // The code comes back unchanged, with both items and the sixth extra at 5, so nothing was
    // dropped on loading.
    EXPECT_EQ(codeOf(unsold), QStringLiteral("VX1-H39-L18-I98.120-E0.0.0.0.0.5-C9A03"));
}

// The pin buttons' refusals, in the words of the buttons.
TEST(WorkbenchScript, PinAndUnpinRefuseAsTheButtonsDo) {
    AppFolder folder;
    const VexasimRun run =
        runVexasim(folder, "workbench\npin\npin\npin\npin\npin\nunpin 4\nunpin 4\n");
    ASSERT_EQ(run.exitCode, 0) << run.standardError.toStdString();
    const QString messages = QString::fromUtf8(run.standardError);
    EXPECT_TRUE(messages.contains(
        QStringLiteral("script line 6 (pin): 最多只能固定 4 个构建, nothing done")))
        << messages.toStdString();
    EXPECT_TRUE(
        messages.contains(QStringLiteral("script line 8 (unpin 4): 没有固定4, nothing done")))
        << messages.toStdString();
    // Four pins were accepted and one was removed.
    EXPECT_EQ(workbenchOf(run).value("pins").toArray().size(), 3);
    // The status shows the last message, here the refusal of the second unpin.
    EXPECT_EQ(workbenchOf(run).value("status").toString(), QStringLiteral("没有固定4"));
}

// The target armour is kept exactly as written; a value the box cannot hold stops
// the script before anything runs.
TEST(WorkbenchScript, TheTargetArmourIsWhatTheBoxHolds) {
    AppFolder folder;
    const VexasimRun run = runVexasim(folder, "workbench\ntarget-armour 2.25\n");
    ASSERT_EQ(run.exitCode, 0) << run.standardError.toStdString();
    // 2.25 has an exact binary form, so it can be compared without a tolerance.
    EXPECT_EQ(workbenchOf(run).value("targetArmour").toDouble(), 2.25);
    // "nan" and "inf" are words that number parsers commonly accept, 5000 lies beyond the range,
    // and 2.125 is within it but has one decimal more than the 2.25 accepted above.
    for (const char* value : {"nan", "inf", "5000", "2.125"}) {
        const VexasimRun refused =
            runVexasim(folder, QStringLiteral("workbench\ntarget-armour %1\n").arg(value));
        // Exit code 2 with no state marks a script refused as a whole, unlike a line refused while
        // running, which leaves 0 and a state.
        EXPECT_EQ(refused.exitCode, 2) << value;
        EXPECT_TRUE(refused.stateBytes.isEmpty()) << value;
        EXPECT_TRUE(refused.standardError.contains("from -100 to 1000"))
            << refused.standardError.toStdString();
    }
}

TEST(BuildCodeScript, StartsWithTheBuildOfTheCommandLine) {
    AppFolder folder;
    const VexasimRun clicked = runVexasim(folder, kClickedByHand);
    // The script is empty, so the build can come from nowhere but the command line.
    const VexasimRun started = runVexasim(folder, QString(), {"--build", codeOf(clicked)});
    ASSERT_EQ(started.exitCode, 0) << started.standardError.toStdString();
    EXPECT_EQ(codeOf(started), codeOf(clicked));
    EXPECT_EQ(started.hero(), clicked.hero());

    const VexasimRun refused = runVexasim(folder, QString(), {"--build", "VX1-nonsense"});
    // A bad code is fatal on the command line, whereas the same kind of fault in a script's build
    // line is reported and the script goes on.
    EXPECT_EQ(refused.exitCode, 2);
    EXPECT_TRUE(refused.standardError.contains("--build")) << refused.standardError.toStdString();
}

// A player's session: two builds compared, then the shop ranked for the second.
TEST(WorkbenchScript, BuildsPinsComparesAndRanks) {
    AppFolder folder;
    // These two runs serve to obtain the codes of the two builds, which the session then loads by
    // pasting.
    const VexasimRun first = runVexasim(folder, kClickedByHand);
    const VexasimRun second = runVexasim(folder,
                                         "tavern 9\nportrait 2\nshop 5\ngoods 7\n"
                                         "level up\nlevel up\n");
    const QString firstCode = codeOf(first);
    const QString secondCode = codeOf(second);

    // The first build is pinned before the second is loaded, so the pin and the current build
    // differ. The armour is set before the end, as the figures checked below are those of the
    // final state.
    const VexasimRun session =
        runVexasim(folder, "build " + firstCode + "\nworkbench\npin\nbuild " + secondCode +
                               "\ntarget-armour 5\nrank ehp\nlevel-table\n");
    ASSERT_EQ(session.exitCode, 0) << session.standardError.toStdString();
    EXPECT_FALSE(session.standardError.contains("nothing done"))
        << session.standardError.toStdString();
    const QJsonObject workbench = workbenchOf(session);
    EXPECT_TRUE(workbench.value("visible").toBool());
    EXPECT_EQ(workbench.value("code").toString(), secondCode);
    const QJsonObject now = workbench.value("figures").toObject();

    // The pin is the first build; every difference is pin - current, judged by the
    // way its figure counts.
    const QJsonArray pins = workbench.value("pins").toArray();
    ASSERT_EQ(pins.size(), 1);
    const QJsonObject pin = pins[0].toObject();
    EXPECT_EQ(pin.value("code").toString(), firstCode);
    const QJsonObject then = pin.value("figures").toObject();
    const QJsonObject differences = pin.value("differences").toObject();
    // Counts the differences that got a real verdict, since the loop would also pass if it were
    // empty or if everything came out the same.
    int judged = 0;
    for (const QString& key : differences.keys()) {
        const QJsonObject difference = differences.value(key).toObject();
        // A null difference, as for a figure with no value, has nothing to judge.
        if (difference.value("difference").isNull()) {
            continue;
        }
        // The figures the hero record holds as singles differ by the singles' difference,
        // written as the shortest number that reads back as it.
        const bool single = key == "attack-interval" || key == "hp-regen" || key == "mp-regen";
        const double pinned = figure(then, key.toUtf8());
        const double current = figure(now, key.toUtf8());
        const double delta =
            single ? double(float(pinned)) - double(float(current)) : pinned - current;
        const double written = difference.value("difference").toDouble();
        if (single) {
            // Both sides are narrowed to singles, because the written text identifies a single and
            // not the full double.
            EXPECT_EQ(float(written), float(delta)) << key.toStdString();
        } else {
            EXPECT_NEAR(written, delta, 1e-9) << key.toStdString();
        }
        const QString better = difference.value("better").toString();
        const QString verdict = difference.value("verdict").toString();
        // A figure for which neither direction is better gets "same" even when its values differ.
        if (delta == 0 || better == "neither") {
            EXPECT_EQ(verdict, "same") << key.toStdString();
        } else {
            // The verdict is about the pin. For a figure where lower is better, a difference of
            // -0.2 makes both comparisons false, hence equal, and the verdict "better"; +0.2 makes
            // them differ, which gives "worse".
            EXPECT_EQ(verdict, (better == "higher") == (delta > 0) ? "better" : "worse")
                << key.toStdString();
            ++judged;
        }
    }
    EXPECT_GT(judged, 5);
    EXPECT_EQ(differences.value("attack-interval").toObject().value("better").toString(), "lower");
    // Each derived figure's formula is written out with the build's own numbers and ends
    // in the figure's text; the others have none.
    const QJsonObject hero = session.hero();
    // The numbers in the formulas are looked up in the hero of the same state, so the test holds
    // whatever the sample data gives this build.
    const QString ehpFormula = now.value("ehp").toObject().value("formula").toString();
    EXPECT_TRUE(ehpFormula.contains(QString::number(hero["intHeroHPX"].toInt()) +
                                    QStringLiteral(" × (1 + 0.06 × ")))
        << ehpFormula.toStdString();
    EXPECT_TRUE(ehpFormula.endsWith(" = " + now.value("ehp").toObject().value("text").toString()))
        << ehpFormula.toStdString();
    const QString dpsFormula = now.value("dps-target").toObject().value("formula").toString();
    EXPECT_TRUE(dpsFormula.contains(QStringLiteral("((%1 + %2) ÷ 2 + %3)")
                                        .arg(hero["intHeroAtakX"].toInt())
                                        .arg(hero["intHeroAtakY"].toInt())
                                        .arg(hero["intHeroAtakE"].toInt())))
        << dpsFormula.toStdString();
    // The 5 is the target armour set in the session, so the formula must show the value in use and
    // not a default.
    EXPECT_TRUE(dpsFormula.contains(QStringLiteral("÷ (1 + 0.06 × 5)")))
        << dpsFormula.toStdString();
    EXPECT_FALSE(now.value("hp").toObject().contains("formula"));
    // Against 5 armour the damage per second is that against none over 1 + 0.06 x 5.
    EXPECT_NEAR(figure(now, "dps-target"), figure(now, "dps") / 1.3, 1e-9);

    // The growth table's row at the build's level shows what the figures show: every
    // value as a number, the live panel's texts apart.
    const QJsonArray table = workbench.value("levelTable").toArray();
    ASSERT_EQ(table.size(), 25);
    // The second build has two level-ups from level 1, so it is at level 3, which is index 2 in a
    // table that starts at level 1.
    const QJsonObject row = table[2].toObject();
    const QJsonObject texts = row.value("texts").toObject();
    // Makes sure that the loop over the texts has something to compare.
    EXPECT_GT(texts.size(), 10);
    for (const QString& key : texts.keys()) {
        EXPECT_EQ(texts.value(key).toString(), now.value(key).toObject().value("text").toString())
            << key.toStdString();
    }
    // The row has one member for each current figure, plus `texts`.
    EXPECT_EQ(row.size(), now.size() + 1);
    for (const QString& key : now.keys()) {
        EXPECT_EQ(row.value(key), now.value(key).toObject().value("value")) << key.toStdString();
        // A figure without a value must be null in the table, not a string or a missing member.
        EXPECT_TRUE(row.value(key).isDouble() || row.value(key).isNull()) << key.toStdString();
    }

    // The best item for effective hit points, bought by hand, gains what the ranking says.
    const QJsonObject ranking = workbench.value("ranking").toObject();
    EXPECT_EQ(ranking.value("figure").toString(), "ehp");
    const QJsonArray items = ranking.value("items").toArray();
    ASSERT_GT(items.size(), 100);
    // The items stand with the largest gain first. An item whose gain is null has no place in that
    // order, so it is not compared with the one before it.
    for (int i = 1; i < items.size(); ++i) {
        if (!items[i].toObject().value("gain").isNull()) {
            EXPECT_GE(items[i - 1].toObject().value("gain").toDouble(),
                      items[i].toObject().value("gain").toDouble());
        }
    }
    const QJsonObject best = items[0].toObject();
    const int serial = best.value("serial").toInt();
    // Turns the serial into a shop and a place in it, twelve goods to a shop and both counted from
    // 1. Serial 98 gives 97 / 12 + 1 = 9 and 97 % 12 + 1 = 2: shop 9, goods 2.
    const VexasimRun bought =
        runVexasim(folder, QStringLiteral("build %1\nshop %2\ngoods %3\nworkbench\n")
                               .arg(secondCode)
                               .arg((serial - 1) / 12 + 1)
                               .arg((serial - 1) % 12 + 1));
    // Buying the item must reach the figure that the ranking worked out without buying it.
    EXPECT_DOUBLE_EQ(figure(workbenchOf(bought).value("figures").toObject(), "ehp"),
                     best.value("value").toDouble());
    // The gain is measured from the current build's figure, before the purchase.
    EXPECT_NEAR(best.value("gain").toDouble(), best.value("value").toDouble() - figure(now, "ehp"),
                1e-9);
}

// Ranking by damage per second against an armoured target ranks and shows the figure
// dps, against no armour, which the figures of the build bought show under that key.
TEST(WorkbenchScript, RankingByAFigureShowsThatFigure) {
    AppFolder folder;
    // Both runs share this beginning, so the ranking and the build bought by hand face the same
    // armour.
    const QString start = kClickedByHand + "workbench\ntarget-armour 5\n";
    const VexasimRun run = runVexasim(folder, start + "rank dps\n");
    ASSERT_EQ(run.exitCode, 0) << run.standardError.toStdString();
    const QJsonObject ranking = workbenchOf(run).value("ranking").toObject();
    EXPECT_EQ(ranking.value("figure").toString(), "dps");
    const QJsonArray items = ranking.value("items").toArray();
    ASSERT_GT(items.size(), 100);
    const QJsonObject best = items[0].toObject();
    const int serial = best.value("serial").toInt();
    const VexasimRun bought = runVexasim(folder, start + QStringLiteral("shop %1\ngoods %2\n")
                                                             .arg((serial - 1) / 12 + 1)
                                                             .arg((serial - 1) % 12 + 1));
    const QJsonObject figures = workbenchOf(bought).value("figures").toObject();
    EXPECT_EQ(figures.value("dps").toObject().value("value").toDouble(),
              best.value("value").toDouble());
    // With 5 armour the two figures differ by the factor 1 + 0.06 × 5 = 1.3. Without armour they
    // would be equal, and a ranking that used the wrong one would go unnoticed.
    EXPECT_NE(figures.value("dps-target").toObject().value("value").toDouble(),
              best.value("value").toDouble());
}

TEST(WorkbenchScript, WithAFullInventoryRanksByReplacingTheSlotGiven) {
    AppFolder folder;
    // The build has three items and shop 9 is still open, so three more purchases of its first
    // goods fill the six slots.
    const QString full = kClickedByHand + "goods 1\ngoods 1\ngoods 1\n";
    // With no empty slot left, the second argument names the slot whose item each candidate
    // replaces.
    const VexasimRun run = runVexasim(folder, full + "workbench\nrank hp 2\n");
    ASSERT_EQ(run.exitCode, 0) << run.standardError.toStdString();
    const QJsonObject ranking = workbenchOf(run).value("ranking").toObject();
    EXPECT_EQ(ranking.value("slot").toInt(), 2);
    const QJsonArray items = ranking.value("items").toArray();
    ASSERT_GT(items.size(), 100);
    const QJsonObject best = items[0].toObject();
    const int serial = best.value("serial").toInt();
    // By hand: empty slot 2, then buy the item, which goes into the slot just freed.
    const VexasimRun bought = runVexasim(folder, full + QStringLiteral("slot 2\nshop %1\ngoods %2\n"
                                                                       "workbench\n")
                                                            .arg((serial - 1) / 12 + 1)
                                                            .arg((serial - 1) % 12 + 1));
    // The array counts from 0, so slot 2 is at index 1. This confirms that the item went where the
    // ranking assumed before the figures are compared.
    EXPECT_EQ(bought.state.value("intItemSlot").toArray()[1].toInt(), serial);
    EXPECT_DOUBLE_EQ(figure(workbenchOf(bought).value("figures").toObject(), "hp"),
                     best.value("value").toDouble());
}

TEST(WorkbenchScript, WorkbenchActionsNeedTheOpenWorkbench) {
    AppFolder folder;
    // The four lines are well formed, so they pass the reading of the script and are refused when
    // they run, which gives one message for each.
    const VexasimRun run =
        runVexasim(folder, "pin\nrank dps\nlevel-table\noptimize ehp budget=1000\n");
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_FALSE(run.state.contains("workbench"));
    // With the workbench closed the state has no optimizer member, whereas with it open and no
    // search done the member is there and null.
    EXPECT_FALSE(run.state.contains("optimizer"));
    EXPECT_EQ(run.standardError.count("the workbench is not open"), 4)
        << run.standardError.toStdString();
    const VexasimRun unknown = runVexasim(folder, "workbench\nrank beauty\n");
    // An unknown figure is a fault in the line itself, so the script is refused with exit code 2,
    // unlike the actions above.
    EXPECT_EQ(unknown.exitCode, 2);
}

TEST(OptimizeScript, KeepsItemsByNameAndMeasuresChangesFromTheCurrentBuild) {
    AppFolder folder;
    // Item 98 is 晨星战旗; an unknown name is the data's refusal: reported, and the
    // script goes on.
    const VexasimRun run = runVexasim(
        folder,
        kClickedByHand + "workbench\noptimize hp keep=没有这件\noptimize hp top=1 keep=晨星战旗\n");
    ASSERT_EQ(run.exitCode, 0) << run.standardError.toStdString();
    EXPECT_TRUE(run.standardError.contains("no item is named \"没有这件\""))
        << run.standardError.toStdString();
    const QJsonObject best =
        run.state.value("optimizer").toObject().value("builds").toArray()[0].toObject();
    // The slots hold serials, so the item asked for by name must appear as 98.
    EXPECT_TRUE(best.value("slots").toArray().contains(98));
    const QJsonObject hp = best.value("figures").toObject().value("hp").toObject();
    // A figure of a found build carries its change from the current build, so value minus change
    // must give back the workbench's own figure. The search itself does not alter the current
    // build.
    EXPECT_DOUBLE_EQ(hp.value("value").toDouble() - hp.value("change").toDouble(),
                     figure(workbenchOf(run).value("figures").toObject(), "hp"));
}

TEST(OptimizeScript, TheBestBuildsAreWhatTheirCodesGiveInTheWorkbench) {
    AppFolder folder;
    const VexasimRun before = runVexasim(folder, kClickedByHand + "workbench\n");
    // The member is present and null before a search; isNull would be false for a member that is
    // missing.
    EXPECT_TRUE(before.state.value("optimizer").isNull());
    const VexasimRun run =
        runVexasim(folder, kClickedByHand + "workbench\noptimize ehp budget=3000 top=3\n");
    ASSERT_EQ(run.exitCode, 0) << run.standardError.toStdString();
    EXPECT_FALSE(run.standardError.contains("nothing done")) << run.standardError.toStdString();
    const QJsonObject optimizer = run.state.value("optimizer").toObject();
    // Proven means that the search ended by itself and was not cut short; the time-limit test
    // below shows the other ending.
    EXPECT_TRUE(optimizer.value("proven").toBool());
    EXPECT_EQ(optimizer.value("goal").toString(), "ehp");
    EXPECT_EQ(optimizer.value("budget").toInt(), 3000);
    const QJsonArray found = optimizer.value("builds").toArray();
    ASSERT_EQ(found.size(), 3);
    for (int i = 0; i < found.size(); ++i) {
        const QJsonObject build = found[i].toObject();
        EXPECT_EQ(build.value("rank").toInt(), i + 1);
        EXPECT_LE(build.value("price").toInt(), 3000);
        // Equal values may follow one another, but a later build must not be worth more than the
        // one before it.
        if (i > 0) {
            EXPECT_GE(found[i - 1].toObject().value("value").toDouble(),
                      build.value("value").toDouble());
        }
    }

    // The best build, pasted as its code, is the main window's hero, level and extras
    // with other items, and the workbench shows the value the optimizer found.
    const QJsonObject best = found[0].toObject();
    const QString code = best.value("code").toString();
    const VexasimRun loaded = runVexasim(folder, "build " + code + "\nworkbench\n");
    ASSERT_EQ(loaded.exitCode, 0) << loaded.standardError.toStdString();
    EXPECT_EQ(codeOf(loaded), code);
    // The search leaves the main window as it was, so the code of the final state is the build it
    // started from.
    const QString start = codeOf(run);
    // Cut at the hyphens, a code such as VX1-H39-L18-I98-E-CF1AB has six sections counted from 0.
    // Section 3 holds the items and section 5 the check, and these two may differ from the
    // starting build.
    EXPECT_EQ(code.section('-', 0, 2), start.section('-', 0, 2));  // version, hero, level
    EXPECT_EQ(code.section('-', 4, 4), start.section('-', 4, 4));  // extras
    const QJsonObject figures = workbenchOf(loaded).value("figures").toObject();
    // The value ranked by, the figure listed with the build and the figure shown after loading
    // must agree.
    EXPECT_DOUBLE_EQ(figure(figures, "ehp"), best.value("value").toDouble());
    EXPECT_DOUBLE_EQ(
        figure(figures, "ehp"),
        best.value("figures").toObject().value("ehp").toObject().value("value").toDouble());
    QStringList inventory;
    for (const QJsonValue serial : loaded.state.value("intItemSlot").toArray()) {
        inventory << QString::number(serial.toInt());
    }
    QStringList reported;
    for (const QJsonValue serial : best.value("slots").toArray()) {
        reported << QString::number(serial.toInt());
    }
    // The lists are compared slot by slot, so the order of the items counts, not just which ones
    // they are.
    EXPECT_EQ(inventory, reported);
}

TEST(OptimizeScript, ATimeLimitEndsTheSearchWithTheBestBuildsFoundNotProven) {
    AppFolder folder;
    // The high budget, the five weighted figures and the wider choice of items make a large
    // search, and the limit is so small that it must run out before the search is complete.
    const VexasimRun run =
        runVexasim(folder,
                   "workbench\noptimize weighted weights=ehp=1,dps=40,mana=2,hp-regen=100,"
                   "move-speed=10 budget=30000 top=3 all-items time-limit=0.000001\n");
    ASSERT_EQ(run.exitCode, 0) << run.standardError.toStdString();
    const QJsonObject optimizer = run.state.value("optimizer").toObject();
    EXPECT_FALSE(optimizer.value("proven").toBool());
    EXPECT_EQ(optimizer.value("ending").toString(), "time-limit");
    // The builds asked for are delivered even when the time is up, so a caller has to read
    // `proven` to know whether better ones may exist.
    EXPECT_EQ(optimizer.value("builds").toArray().size(), 3);
}

TEST(OptimizeScript, AFaultyOptimizeLineStopsTheScriptBeforeAnythingRuns) {
    AppFolder folder;
    const struct {
        const char* line;
        const char* reason;
    } cases[] = {
        {"optimize", ""},
        {"optimize beauty", "unknown goal"},
        {"optimize ehp budget=lots", "the budget"},
        {"optimize ehp colour=red", "unknown key"},
        {"optimize weighted", "weights"},
        {"optimize ehp time-limit=0", "the time limit"},
    };
    const QString csvPath = folder.path() + "/growth.csv";
    for (const auto& c : cases) {
        // The faulty line is the third, after an export that would leave a file behind. If lines
        // ran as they were read, the export would happen before the fault was found.
        const VexasimRun run = runVexasim(
            folder, QStringLiteral("workbench\nexport-csv %1\n%2\n").arg(csvPath, c.line));
        EXPECT_EQ(run.exitCode, 2) << c.line;
        EXPECT_TRUE(run.standardError.contains("line 3 is not understood")) << c.line;
        EXPECT_TRUE(run.standardError.contains(c.reason)) << run.standardError.toStdString();
        EXPECT_TRUE(run.stateBytes.isEmpty()) << c.line;
    }
    // Nothing ran: the export of the second line did not happen.
    EXPECT_FALSE(QFile::exists(csvPath));

    // A search the data refuses is reported when it runs, and the script goes on.
    const VexasimRun refused = runVexasim(folder, "workbench\noptimize ehp keep=9999\n");
    EXPECT_EQ(refused.exitCode, 0);
    EXPECT_TRUE(refused.standardError.contains("no item 9999"))
        << refused.standardError.toStdString();
    EXPECT_TRUE(refused.standardError.contains("nothing done"));
    EXPECT_TRUE(refused.state.value("optimizer").isNull());
}

TEST(WorkbenchScript, ExportsTheGrowthTableAndItsChart) {
    AppFolder folder;
    const QString csvPath = folder.path() + "/growth.csv";
    const QString pngPath = folder.path() + "/growth.png";
    const VexasimRun run = runVexasim(folder, kClickedByHand + "workbench\nexport-csv " + csvPath +
                                                  "\nexport-chart " + pngPath + "\n");
    ASSERT_EQ(run.exitCode, 0) << run.standardError.toStdString();
    QFile csv(csvPath);
    ASSERT_TRUE(csv.open(QIODevice::ReadOnly));
    const QList<QByteArray> lines = csv.readAll().split('\n');
    // Splitting at the line breaks gives an empty last piece after the final one: 1 + 25 + 1 = 27.
    ASSERT_EQ(lines.size(), 27);  // header, 25 levels, nothing after the last CRLF
    EXPECT_TRUE(lines[0].startsWith("level,strength,"));
    EXPECT_TRUE(lines[26].isEmpty());
    // The row of the build's level holds the values and the panel's texts the workbench
    // shows: the values as numbers (empty where undefined), the texts under KEY-text.
    const QJsonObject figures = workbenchOf(run).value("figures").toObject();
    // The trimming removes the carriage return that the split at the line feed leaves on the last
    // cell.
    const QList<QByteArray> keys = lines[0].trimmed().split(',');
    // The header is at index 0, so the index of a row is its level; the clicked build is at level
    // 4.
    const QList<QByteArray> cells = lines[4].trimmed().split(',');
    ASSERT_EQ(keys.size(), cells.size());
    int texts = 0;
    for (int i = 0; i < keys.size(); ++i) {
        QString key = QString::fromUtf8(keys[i]);
        const QString cell = QString::fromUtf8(cells[i]);
        // Dropping the five characters of "-text" leaves the key of the figure whose text the
        // column holds.
        if (key.endsWith("-text")) {
            key.chop(5);
            ++texts;
            EXPECT_EQ(cell, figures.value(key).toObject().value("text").toString())
                << key.toStdString();
            continue;
        }
        const QJsonValue value = figures.value(key).toObject().value("value");
        // An empty cell is turned into a null value, so an undefined figure matches an empty cell
        // but not a 0.
        EXPECT_EQ(cell.isEmpty() ? QJsonValue() : QJsonValue(cell.toDouble()), value)
            << key.toStdString();
    }
    // Guards against a header without text columns, which the loop would accept silently.
    EXPECT_GT(texts, 10);
    const QImage chart(pngPath);
    // Loading the image back shows that the file is a readable picture and not just that a file
    // exists.
    ASSERT_FALSE(chart.isNull());
    EXPECT_GT(chart.width(), 100);

    // A file that cannot be written is reported and nothing else changes.
    const QString missing = folder.path() + "/no/such/dir/x.csv";
    const VexasimRun refused =
        runVexasim(folder, kClickedByHand + "workbench\nexport-csv " + missing + "\n");
    EXPECT_TRUE(refused.standardError.contains(
        (QStringLiteral("无法写入 ") + missing + ": No such file or directory, nothing done")
            .toUtf8()))
        << refused.standardError.toStdString();
}

TEST(WorkbenchScript, SavesABuildUnderAName) {
    QTemporaryDir config;
    // The child inherits the variable from the test process, because runVexasim sets no
    // environment of its own. It keeps the saved builds away from the configuration of whoever
    // runs the tests.
    qputenv("XDG_CONFIG_HOME", config.path().toUtf8());
    AppFolder folder;
    const VexasimRun run = runVexasim(folder, kClickedByHand + "workbench\nsave-build 法师\n");
    // Unset before the first assertion, which may leave the test early, so that later tests do not
    // inherit a folder that is gone.
    qunsetenv("XDG_CONFIG_HOME");
    ASSERT_EQ(run.exitCode, 0) << run.standardError.toStdString();
    QFile file(config.path() + "/vexasim/builds.json");
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QJsonObject saved = QJsonDocument::fromJson(file.readAll()).object();
    const QJsonArray builds = saved.value("builds").toArray();
    ASSERT_EQ(builds.size(), 1);
    EXPECT_EQ(builds[0].toObject().value("name").toString(), QStringLiteral("法师"));
    // The saved code must be the one that the state reports for the same build.
    EXPECT_EQ(builds[0].toObject().value("code").toString(), codeOf(run));
    // A scripted run records no last build.
    EXPECT_EQ(saved.value("last").toString(), QString());
}

}  // namespace

namespace {

// The saved builds as the state lists them, and as the file on disk holds them.
QJsonObject savedOf(const VexasimRun& run) {
    return workbenchOf(run).value("saved").toObject();
}

// Gives the list in the form the program stores it, in the order written, so the tests also check
// the order of the saved builds.
QJsonArray entries(std::initializer_list<std::pair<QString, QString>> builds) {
    QJsonArray list;
    for (const auto& [name, code] : builds) {
        list.append(QJsonObject{{"name", name}, {"code", code}});
    }
    return list;
}

// An array as compact JSON text, which a failure prints readably.
std::string compact(const QJsonArray& array) {
    // A JSON object keeps its keys sorted, so equal content gives equal text whatever order the
    // members were inserted in.
    return QJsonDocument(array).toJson(QJsonDocument::Compact).toStdString();
}

// A file that cannot be opened reads as empty, so a comparison with earlier content fails instead
// of stopping the test.
QByteArray bytesOf(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A missing or malformed file gives an empty object, which then differs from the lists expected.
QJsonObject fileOf(const QString& path) {
    return QJsonDocument::fromJson(bytesOf(path)).object();
}

// A player's builds kept across runs in the configuration folder: saved, renamed,
// loaded and deleted, pins saved, copied and loaded, the last build of an earlier run
// loaded; refusals and a failed write leave the file as it was.
TEST(WorkbenchScript, KeepsBuildsAndPinsAcrossRuns) {
    QTemporaryDir config;
    qputenv("XDG_CONFIG_HOME", config.path().toUtf8());
    AppFolder folder;
    const QString file = config.path() + "/vexasim/builds.json";
    const QString otherBuild = QStringLiteral("tavern 9\nportrait 2\nshop 5\ngoods 7\n");
    const QString a = codeOf(runVexasim(folder, kClickedByHand));
    // The second part changes the hero and adds an item but keeps the level and extras clicked
    // before, so `b` is a different build from `a`.
    const QString b = codeOf(runVexasim(folder, kClickedByHand + otherBuild));
    // The checks below tell the builds apart by their codes, so equal codes would make them pass
    // without meaning.
    ASSERT_NE(a, b);

    // The last name on a line runs to its end, spaces included, as in save-build. The first name
    // of rename-build has to be quoted when it contains a space, because a second one follows.
    const VexasimRun saving = runVexasim(
        folder, kClickedByHand + "workbench\nsave-build 法师 一号\npin\n" + otherBuild +
                    "save-build tank\nrename-build \"法师 一号\" 法师 二号\nsave-pin 1 pinned A\n"
                    "copy-pin 1\nload-pin 1\n");
    ASSERT_EQ(saving.exitCode, 0) << saving.standardError.toStdString();
    EXPECT_FALSE(saving.standardError.contains("nothing done"))
        << saving.standardError.toStdString();
    // A renamed build keeps its place in the list. The pin was taken before the switch to the
    // other build, so "pinned A" holds `a`.
    const QJsonArray afterSaving = entries({{"法师 二号", a}, {"tank", b}, {"pinned A", a}});
    EXPECT_EQ(compact(savedOf(saving).value("builds").toArray()), compact(afterSaving));
    EXPECT_TRUE(savedOf(saving).value("last").isNull());
    EXPECT_EQ(compact(saving.state.value("build").toObject().value("copied").toArray()),
              compact(QJsonArray{a}));
    EXPECT_EQ(codeOf(saving), a);  // the pin, loaded over the other build
    // The state and the file must list the same builds, so what the run shows is also what the
    // next run will find.
    EXPECT_EQ(compact(fileOf(file).value("builds").toArray()), compact(afterSaving));

    // The last build of an earlier run, as a player's session leaves it.
    QJsonObject withLast = fileOf(file);
    withLast.insert("last", a);
    {
        QFile out(file);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly | QIODevice::Truncate));
        out.write(QJsonDocument(withLast).toJson());
    }
    // The run starts from a hero at level 1, which is neither `a` nor `b`. A load that did nothing
    // would therefore show in the codes copied after it.
    const VexasimRun loading =
        runVexasim(folder, otherBuild +
                               "workbench\nload-last-build\ncopy-build\nload-build tank\n"
                               "copy-build\ndelete-build 法师 二号\n");
    ASSERT_EQ(loading.exitCode, 0) << loading.standardError.toStdString();
    EXPECT_FALSE(loading.standardError.contains("nothing done"))
        << loading.standardError.toStdString();
    EXPECT_EQ(compact(loading.state.value("build").toObject().value("copied").toArray()),
              compact(QJsonArray{a, b}));
    const QJsonArray afterDeleting = entries({{"tank", b}, {"pinned A", a}});
    EXPECT_EQ(compact(savedOf(loading).value("builds").toArray()), compact(afterDeleting));
    // Deleting the saved build with the same code does not touch the last build, which is kept
    // apart from the list.
    EXPECT_EQ(savedOf(loading).value("last").toString(), a);
    EXPECT_EQ(compact(fileOf(file).value("builds").toArray()), compact(afterDeleting));
    EXPECT_EQ(fileOf(file).value("last").toString(), a);

    // Refusals are reported line by line and change nothing.
    const QByteArray before = bytesOf(file);
    // Pins do not outlast a run: this one starts with none, so "load-pin 1" is refused although
    // the first run had such a pin. The rename is refused because its new name is taken.
    const struct {
        const char* line;
        const char* says;
    } refusals[] = {
        {"load-build nobody", "没有名为 nobody 的构建"},
        {"rename-build tank \"pinned A\"", "已有名为 pinned A 的构建"},
        {"delete-build nobody", "没有名为 nobody 的构建"},
        {"copy-pin 2", "没有固定2"},
        {"load-pin 1", "没有固定1"},
    };
    QString script = QStringLiteral("workbench\n");
    for (const auto& r : refusals) {
        script += QString::fromUtf8(r.line) + "\n";
    }
    const VexasimRun refused = runVexasim(folder, script);
    ASSERT_EQ(refused.exitCode, 0) << refused.standardError.toStdString();
    for (int i = 0; i < static_cast<int>(std::size(refusals)); ++i) {
        const QString expected =
            QStringLiteral("script line %1 (%2): %3, nothing done")
                .arg(i + 2)
                .arg(QString::fromUtf8(refusals[i].line), QString::fromUtf8(refusals[i].says));
        EXPECT_TRUE(QString::fromUtf8(refused.standardError).contains(expected))
            << expected.toStdString() << "\n"
            << refused.standardError.toStdString();
    }
    EXPECT_EQ(compact(savedOf(refused).value("builds").toArray()), compact(afterDeleting));
    // Comparing the bytes also rules out a rewrite that keeps the meaning but changes the layout.
    EXPECT_EQ(bytesOf(file), before);

    // With no room to write, each change is refused and the file stays whole.
    const VexasimRun full = runVexasimWithFileLimit(
        folder, "workbench\nrename-build tank 坦克\ndelete-build \"pinned A\"\nsave-build new\n",
        16);
    // The program survives the failed writes; had the limit's signal ended it, the exit code would
    // be -1.
    ASSERT_EQ(full.exitCode, 0) << full.standardError.toStdString();
    EXPECT_EQ(full.standardError.count("无法写入已存构建文件"), 3)
        << full.standardError.toStdString();
    // The list in memory must stay as it was too, or the workbench would show changes that the
    // file does not hold.
    EXPECT_EQ(compact(savedOf(full).value("builds").toArray()), compact(afterDeleting));
    EXPECT_EQ(bytesOf(file), before);
    // Hidden files are listed so that a temporary file left by a failed write would be noticed,
    // whatever its name. The lock file stays beside the builds.
    EXPECT_EQ(QDir(config.path() + "/vexasim").entryList(QDir::Files | QDir::Hidden),
              (QStringList{"builds.json", "builds.json.lock"}));
    qunsetenv("XDG_CONFIG_HOME");
}

}  // namespace
