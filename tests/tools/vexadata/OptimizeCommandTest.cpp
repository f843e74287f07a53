// vexadata optimize end to end on the sample Data folder: the answer of the library,
// and exit status 2 with a message for every bad argument.
#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "model/BuildCode.h"
#include "model/optimizer/Optimizer.h"
#include "model/optimizer/ResultReport.h"
#include "platform/jet/Database.h"
#include "platform/jet/Password.h"
#include "tests/support/SampleTables.h"
#include "tests/support/ShellCommand.h"

namespace {

// Runs the vexadata program through a shell and judges it by exit status, standard output and
// standard error, which are kept apart here. The first test repeats the search in process through
// optimizer::optimize and compares the builds; the others look for fragments of the report or of
// the message. A search that runs exits with 0 even when its time limit cuts it short, a bad
// argument exits with 2, and a data folder that does not exist with 1.
struct OptimizeRun {
    int status = -1;
    std::string out;  // standard output only
    std::string err;  // standard error only
};

// Puts args into the shell command as they stand, so a caller must quote its own paths, as
// dataArgument() does. Standard error takes the way through a file so that it never mixes with the
// output under test.
OptimizeRun optimize(const std::string& args) {
    // One file per process: CTest runs the tests of this program side by side.
    const std::string errFile =
        testing::TempDir() + "/optimize-stderr-" + std::to_string(getpid()) + ".txt";
    const test_support::CommandRun command = test_support::runShellCommand(
        std::string("'") + VEXADATA_PATH + "' optimize " + args + " 2>'" + errFile + "'");
    OptimizeRun run{command.status, command.out, {}};
    // If the file cannot be opened, err stays empty and the checks for a message fail, instead of
    // this helper.
    if (FILE* err = std::fopen(errFile.c_str(), "r")) {
        char buffer[4096];
        std::size_t n;
        while ((n = std::fread(buffer, 1, sizeof buffer, err)) > 0) {
            run.err.append(buffer, n);
        }
        std::fclose(err);
    }
    // Every call in this process uses the same file name. That works because a call reads and
    // removes its file before it returns, so calls must not overlap.
    std::remove(errFile.c_str());
    return run;
}

std::string dataArgument() {
    return "--data '" + test_support::builtDataDir() + "'";
}

// The builds of a JSON report, without the count of builds evaluated, which depends
// on how the threads shared the work.
std::string buildsOf(const std::string& json) {
    // Cuts away everything before the member, so the count has to stand ahead of it in the report.
    // A report without builds gives an empty string.
    const auto at = json.find("\"builds\":");
    return at == std::string::npos ? std::string() : json.substr(at);
}

TEST(OptimizeCommandTest, PrintsTheLibrarysBestBuildsAsJson) {
    const OptimizeRun run = optimize(dataArgument() +
                                     " --hero 50 --level 10 --goal ehp --weights dps=40 "
                                     "--budget 8000 --keep 98 --exclude 77 --top 3 --format json");
    ASSERT_EQ(run.status, 0) << run.err;

    jet::OpenOptions options;
    options.password = jet::databasePassword();
    const jet::Database database =
        jet::openDatabase(test_support::builtDataDir() + "/hsdata.mdb", options);
    // The problem must mirror the command line above option by option; a change to one side alone
    // makes the comparison fail.
    optimizer::Problem problem;
    problem.start.heroSN = 50;
    problem.start.level = 10;
    // Both options feed one list of terms: --goal ehp stands for effective hit points with weight
    // 1, and --weights dps=40 adds damage with weight 40.
    problem.goal.terms = {{builds::Figure::EffectiveHp, 1}, {builds::Figure::Dps, 40}};
    problem.constraints.budget = 8000;
    problem.constraints.keep = {98};
    problem.constraints.exclude = {77};
    problem.top = 3;
    const jet::Table& heroes = *database.table("HeroData");
    const jet::Table& items = *database.table("ItemData");
    const optimizer::Result result = optimizer::optimize(heroes, items, problem);
    const std::string expected =
        optimizer::reportJson(optimizer::reportOf(heroes, items, problem, result));
    // The program ends its report with a line feed that reportJson() does not add.
    EXPECT_EQ(buildsOf(run.out), buildsOf(expected + "\n"));
    // Equal builds can be expected only of a search that ran to its end; one that was cut short
    // could stop at others.
    EXPECT_NE(run.out.find("\"proven\":true"), std::string::npos);
    // Stops the test here if builds are missing, since the loop below would pass on an empty list
    // without checking anything.
    ASSERT_EQ(result.best.size(), 3u);
    for (const optimizer::Candidate& found : result.best) {
        const auto& slots = found.build.slots;
        EXPECT_NE(std::find(slots.begin(), slots.end(), 98), slots.end());
        EXPECT_EQ(std::find(slots.begin(), slots.end(), 77), slots.end());
        EXPECT_LE(found.price, 8000);
        // Each build carries its code, which names the very build found.
        EXPECT_NE(run.out.find("\"code\":\"" + builds::encodeBuildCode(found.build) + "\""),
                  std::string::npos);
    }
}

TEST(OptimizeCommandTest, RefusesBadArgumentsWithExitStatus2) {
    // The message is a fragment to be found anywhere in standard error, so the wording around it
    // may change.
    struct Case {
        std::string args;
        std::string message;
    };
    // Apart from the one fault under test, the arguments are kept valid, so that no other check
    // answers first. In the pair of 1e308 weights each fits a double, but their sum, 2e308, is
    // beyond its largest value of about 1.8e308; the message names dps, the first of the two.
    const std::vector<Case> cases = {
        {dataArgument() + " --goal ehp", "--hero is required"},
        {dataArgument() + " --hero 1", "a goal is needed"},
        {dataArgument() + " --hero 1 --goal speed", "unknown goal \"speed\""},
        {dataArgument() + " --hero 1 --goal ehp --level 26", "the level must be"},
        {dataArgument() + " --hero x --goal ehp", "the hero must be"},
        {dataArgument() + " --hero 9999 --goal ehp", "no hero 9999"},
        {dataArgument() + " --hero 1 --goal ehp --keep 98,9999", "no item 9999"},
        {dataArgument() + " --hero 1 --goal ehp --keep 98 --exclude 98", "both kept and excluded"},
        {dataArgument() + " --hero 1 --goal ehp --budget -5", "the budget must be"},
        {dataArgument() + " --hero 1 --goal ehp --keep 50 --budget 100", "more than the budget"},
        {dataArgument() + " --hero 1 --weights dps=-1", "the weight of dps"},
        {dataArgument() + " --hero 1 --weights dps=1e308,ehp=1e308", "the weight of dps"},
        {dataArgument() + " --hero 1 --goal ehp --time-limit 0", "the time limit must be"},
        {dataArgument() + " --hero 1 --goal ehp --time-limit soon", "the time limit must be"},
        {dataArgument() + " --hero 1 --goal ehp --top 0", "--top must be"},
        {dataArgument() + " --hero 1 --goal ehp --format xml", "--format must be text or json"},
        {dataArgument() + " --hero 1 --goal ehp --extras 1,2", "the extras must be"},
        {dataArgument() + " --hero 1 --goal ehp --extras +-5,0,0,0,0,0", "each extra must be"},
        {dataArgument() + " --hero 1 --goal ehp --unique --unique", "--unique is given twice"},
        {dataArgument() + " --hero 1 --goal ehp --budget 1 --budget 2", "--budget is given twice"},
        {dataArgument() + " --hero 1 --goal ehp --hero 2", "--hero is given twice"},
        {dataArgument() + " --hero 1 --goal ehp --fast", "unknown argument \"--fast\""},
        {dataArgument() + " --hero 1 --goal", "--goal needs a value"},
    };
    for (const Case& c : cases) {
        const OptimizeRun run = optimize(c.args);
        EXPECT_EQ(run.status, 2) << c.args;
        EXPECT_NE(run.err.find(c.message), std::string::npos) << c.args << "\n" << run.err;
        // A refused command leaves standard output empty, so whoever reads the report from there
        // never takes a message for a result.
        EXPECT_TRUE(run.out.empty()) << c.args;
    }
}

TEST(OptimizeCommandTest, ATimeLimitEndsWithTheBestBuildsFoundMarkedNotProven) {
    // The limit is tiny but above 0, which is refused as an argument. Five weighted figures over
    // all items keep the search busy far longer than that, so the limit is sure to end it.
    const std::string heavy = dataArgument() +
                              " --hero 39 --level 18 --weights "
                              "ehp=1,dps=40,mana=2,hp-regen=100,move-speed=10 --budget 30000 "
                              "--top 3 --all-items --time-limit 0.000001";
    const OptimizeRun json = optimize(heavy + " --format json");
    ASSERT_EQ(json.status, 0) << json.err;
    EXPECT_NE(json.out.find("\"proven\":false,\"ending\":\"time-limit\""), std::string::npos)
        << json.out;
    // Even a search cut short fills all three places asked for by --top 3.
    EXPECT_NE(json.out.find("\"rank\":3"), std::string::npos) << json.out;
    // Without --format the report is text, which has to carry the same warning in words.
    const OptimizeRun text = optimize(heavy);
    ASSERT_EQ(text.status, 0) << text.err;
    EXPECT_NE(text.out.find("NOT proven: the time limit ended the search"), std::string::npos)
        << text.out;
}

TEST(OptimizeCommandTest, AMissingDataFolderIsExitStatus1) {
    // The other arguments are valid, so the status can only come from the folder: 1 for data that
    // cannot be read, against 2 for a bad argument.
    const OptimizeRun run = optimize("--data /nonexistent/Data --hero 1 --goal ehp");
    EXPECT_EQ(run.status, 1);
    EXPECT_NE(run.err.find("vexadata optimize:"), std::string::npos) << run.err;
}

}  // namespace
