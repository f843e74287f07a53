/*
 * Turns the outcome of a finished search into a Report and renders that report as text for people
 * or as JSON. reportOf does the table lookups and the evaluation of builds once; the two renderers
 * then work from the report alone and need no tables. They rely on a rule that reportOf sets up: a
 * build's item names have one entry per nonzero slot, in slot order, so a renderer walking the
 * slots must advance its name index only on nonzero ones.
 */
#include "model/optimizer/ResultReport.h"

#include <charconv>
#include <cmath>

#include "model/BuildCode.h"
#include "model/BuildEvaluation.h"
#include "model/ItemRanking.h"
#include "platform/JsonText.h"

namespace optimizer {

namespace {

// Shortest text that reads back as the same double, in the C locale's notation.
// JSON has no infinity or NaN, which the weights' limit keeps out of every value; a
// value that is no finite double would be null.
std::string number(extended::Real value) {
    // Checked after the narrowing, because a value too large for a double becomes infinite only in
    // this cast.
    const auto shown = static_cast<double>(value);
    if (!std::isfinite(shown)) {
        return "null";
    }
    char text[64];
    // The shortest form of a double is at most 24 characters, so the buffer cannot run out.
    // to_chars writes no terminating zero; the length comes from result.ptr.
    const auto result = std::to_chars(text, text + sizeof text, shown);
    return std::string(text, result.ptr);
}

// A figure's value as the shortest number that reads back as it; null where undefined.
std::string figureNumber(builds::Figure figure, const std::optional<extended::Real>& value) {
    return value ? platform::jsonNumber(builds::figureNumber(figure, *value)) : "null";
}

// A budget of 0 is still a budget and reads "budget 0"; only an absent one reads "no budget".
std::string constraintsText(const Problem& problem) {
    const Constraints& c = problem.constraints;
    std::string text = c.budget ? "budget " + std::to_string(*c.budget) : "no budget";
    text += c.unique ? ", one copy of each item" : ", repeats allowed";
    return text;
}

}  // namespace

Report reportOf(const jet::Table& heroes, const jet::Table& items, const Problem& problem,
                const Result& result, const std::optional<builds::Build>& compared) {
    Report report{problem, result, {}};
    const CHero hero = builds::readHero(heroes, problem.start.heroSN);
    builds::Build start = problem.start;
    // The slots of the problem's start are dropped and the kept items packed from the first slot:
    // keeping 98 and 102 gives 98, 102 and then zeros, which count as empty. The copy has no bound
    // of its own, so there must be no more kept items than slots.
    start.slots = {};
    std::copy(problem.constraints.keep.begin(), problem.constraints.keep.end(),
              start.slots.begin());
    // Computed once, as every candidate is measured against the same build. The hero row is that
    // of the problem, so `compared` has to be a build of the same hero.
    const builds::BuildStats before = builds::evaluate(hero, compared.value_or(start), items);
    for (const Candidate& candidate : result.best) {
        ReportedBuild reported{candidate, {}, {}};
        for (const std::int32_t serial : candidate.build.slots) {
            if (serial != 0) {
                reported.itemNames.push_back(builds::itemName(items, serial));
            }
        }
        const builds::BuildStats stats = builds::evaluate(hero, candidate.build, items);
        // Both values are taken in the goal's context, so a difference between them comes from the
        // builds and not from the circumstances assumed.
        for (const builds::FigureInfo& info : builds::goalFigures()) {
            reported.figures.push_back(
                {info.figure, builds::figureValue(stats, info.figure, problem.goal.context),
                 builds::figureValue(before, info.figure, problem.goal.context)});
        }
        report.builds.push_back(std::move(reported));
    }
    return report;
}

std::string roundedValue(extended::Real value) {
    char text[64];
    // General notation drops trailing zeros and turns to an exponent when eight digits cannot hold
    // the whole part: 2500 stays "2500", 123456789 becomes "1.2345679e+08".
    const auto result = std::to_chars(text, text + sizeof text, static_cast<double>(value),
                                      std::chars_format::general, 8);
    return std::string(text, result.ptr);
}

std::string reportText(const Report& report) {
    const Problem& problem = report.problem;
    std::string text = "hero " + std::to_string(problem.start.heroSN) + ", level " +
                       std::to_string(problem.start.level) + ", goal " + goalText(problem.goal) +
                       ", " + constraintsText(problem) + "\n";
    for (std::size_t rank = 0; rank < report.builds.size(); ++rank) {
        const ReportedBuild& build = report.builds[rank];
        text += "#" + std::to_string(rank + 1) + "  value " + roundedValue(build.candidate.value) +
                "  price " + std::to_string(build.candidate.price) + "  code " +
                builds::encodeBuildCode(build.candidate.build) + "\n   items:";
        // Index into itemNames, apart from the slot index: with slots 98, 0, 102 the third slot
        // takes the second name.
        std::size_t named = 0;
        for (const std::int32_t serial : build.candidate.build.slots) {
            if (serial != 0) {
                text += " " + std::to_string(serial) + " " + build.itemNames[named++] + ";";
            }
        }
        text += "\n   ";
        for (const FigureChange& change : build.figures) {
            text += std::string(builds::figureInfo(change.figure).key) + " " +
                    (change.value ? builds::figureText(change.figure, *change.value) : "-");
            // The change is shown only where both values exist and differ. They are compared
            // before rounding, so a difference too small to see in the printed value still gets
            // its parentheses.
            if (change.value && change.before && *change.value != *change.before) {
                const extended::Real delta = *change.value - *change.before;
                text += " (" + builds::figureChangeText(change.figure, delta) + ")";
            }
            // The last figure is recognised by its address, which works only while the loop
            // variable is a reference to the element.
            text += &change == &build.figures.back() ? "\n" : ", ";
        }
    }
    // A proven result is tested first, so the time limit is named only for an unproven one, and
    // cancellation is what remains.
    text += std::string(report.result.proven     ? "proven best"
                        : report.result.timedOut ? "NOT proven: the time limit ended the search"
                                                 : "NOT proven: the search was cancelled") +
            "; builds considered: " + std::to_string(report.result.considered) +
            ", computed exactly: " + std::to_string(report.result.evaluated) + "\n";
    return text;
}

std::string reportJson(const Report& report) {
    const Problem& problem = report.problem;
    std::string json =
        "{\"hero\":" + std::to_string(problem.start.heroSN) +
        ",\"level\":" + std::to_string(problem.start.level) +
        ",\"goal\":" + platform::jsonQuoted(goalText(problem.goal)) + ",\"budget\":" +
        (problem.constraints.budget ? std::to_string(*problem.constraints.budget) : "null") +
        ",\"unique\":" + (problem.constraints.unique ? "true" : "false") +
        ",\"proven\":" + (report.result.proven ? "true" : "false") + ",\"ending\":" +
        (report.result.proven     ? "\"proven\""
         : report.result.timedOut ? "\"time-limit\""
                                  : "\"cancelled\"") +
        ",\"considered\":" + std::to_string(report.result.considered) +
        ",\"evaluated\":" + std::to_string(report.result.evaluated) + ",\"builds\":[";
    for (std::size_t rank = 0; rank < report.builds.size(); ++rank) {
        const ReportedBuild& build = report.builds[rank];
        json += rank == 0 ? "" : ",";
        json += "{\"rank\":" + std::to_string(rank + 1) +
                ",\"value\":" + number(build.candidate.value) +
                ",\"price\":" + std::to_string(build.candidate.price) + ",\"code\":" +
                platform::jsonQuoted(builds::encodeBuildCode(build.candidate.build)) +
                ",\"slots\":[";
        // Gathered in the same pass as the slots but appended after their array closes. "slots"
        // keeps the zeros and so the positions, while "items" leaves empty slots out.
        std::string items;
        std::size_t named = 0;
        for (std::size_t slot = 0; slot < build.candidate.build.slots.size(); ++slot) {
            const std::int32_t serial = build.candidate.build.slots[slot];
            json += (slot == 0 ? "" : ",") + std::to_string(serial);
            if (serial != 0) {
                // The comma depends on what has been gathered, not on the slot number, since the
                // first slot may be empty.
                items += std::string(items.empty() ? "" : ",") +
                         "{\"serial\":" + std::to_string(serial) +
                         ",\"name\":" + platform::jsonQuoted(build.itemNames[named++]) + "}";
            }
        }
        json += "],\"items\":[" + items + "],\"figures\":{";
        for (const FigureChange& change : build.figures) {
            // Unlike the text form, an unchanged figure is written with its zero difference; null
            // means that one of the two values is undefined.
            json += std::string(&change == &build.figures.front() ? "" : ",") +
                    platform::jsonQuoted(builds::figureInfo(change.figure).key) +
                    ":{\"value\":" + figureNumber(change.figure, change.value) + ",\"change\":" +
                    (change.value && change.before
                         ? figureNumber(change.figure, *change.value - *change.before)
                         : "null") +
                    "}";
        }
        json += "}}";
    }
    // Without builds the array simply closes empty, as "builds":[].
    return json + "]}";
}

std::string reportJsonOrNull(const std::optional<Report>& report) {
    return report ? reportJson(*report) : "null";
}

}  // namespace optimizer
