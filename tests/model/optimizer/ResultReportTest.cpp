// The optimizer's report shows each figure with the digits it deserves, and gives
// machines the shortest numbers that read back as the figures' values.
#include <gtest/gtest.h>

#include <string>

#include "model/ExtendedHost.h"
#include "model/optimizer/Goal.h"
#include "model/optimizer/ResultReport.h"

namespace {

using builds::Figure;

// Both tests read this one report, so a changed value here must be changed in the text and the
// JSON they expect.
optimizer::Report reportOfOneBuild() {
    optimizer::Report report;
    report.problem.start = {50, 10, {}, {}};
    report.problem.goal = *optimizer::singleFigureGoal("ehp");
    report.result.proven = true;
    const extended::Real ehp = extended::fromLongDouble(1216.0984L);
    const optimizer::Candidate candidate{{50, 10, {27, 0, 0, 0, 0, 0}, {}}, ehp, 450};
    // Each figure holds its value, then the value its change is counted from: 1216.0984 - 924.3412
    // = 291.7572 for ehp. The two equal hp-regen values give the case of no change.
    report.builds.push_back({candidate,
                             {"渡鸦羽饰"},
                             {{Figure::EffectiveHp, ehp, extended::fromLongDouble(924.3412L)},
                              {Figure::HitPoints, 739, 737},
                              {Figure::MpRegen, 3.69f, 3.19f},
                              {Figure::HpRegen, 2.32f, 2.32f}}});
    return report;
}

TEST(ResultReport, FiguresShowTheirDigits) {
    const std::string text = optimizer::reportText(reportOfOneBuild());
    // Two decimals round 1216.0984 to 1216.10 and 291.7572 to 291.76, while hp stays whole. The
    // unchanged hp-regen has no parentheses.
    EXPECT_NE(text.find("   ehp 1216.10 (+291.76), hp 739 (+2), mp-regen 3.69 (+0.50), "
                        "hp-regen 2.32\n"),
              std::string::npos)
        << text;
}

TEST(ResultReport, JsonGivesTheShortestNumbers) {
    const std::string json = optimizer::reportJson(reportOfOneBuild());
    // Here a change of 0 is still written. 3.69f must appear as 3.69, not with the extra digits it
    // has when widened to double.
    EXPECT_NE(json.find("\"figures\":{\"ehp\":{\"value\":1216.0984,\"change\":291.7572},"
                        "\"hp\":{\"value\":739,\"change\":2},\"mp-regen\":{\"value\":3.69,"
                        "\"change\":0.5},\"hp-regen\":{\"value\":2.32,\"change\":0}}"),
              std::string::npos)
        << json;
}

}  // namespace
