#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "model/optimizer/Problem.h"
#include "platform/jet/Table.h"

namespace optimizer {

// One figure of a build found, beside its value for the build it is compared with.
struct FigureChange {
    builds::Figure figure;
    std::optional<extended::Real> value;
    std::optional<extended::Real> before;
};

// One build found, ready to show: its items with their names and every figure.
struct ReportedBuild {
    Candidate candidate;
    std::vector<std::string> itemNames;  // one per carried item, in slot order
    std::vector<FigureChange> figures;   // every goal figure, in the order of goalFigures()
};

// A search's answer as the command line and the workbench show it.
struct Report {
    Problem problem;
    Result result;
    std::vector<ReportedBuild> builds;
};

// The report of `result`, with the item names of the data (ItenNameCN) and every
// figure computed by the recalculation chain, compared with the build `compared` (the
// player's current build in the workbench) or, without it, with the build the search
// started from (the kept items alone).
Report reportOf(const jet::Table& heroes, const jet::Table& items, const Problem& problem,
                const Result& result, const std::optional<builds::Build>& compared = {});

// A goal's value for people: eight significant digits, independent of the locale.
std::string roundedValue(extended::Real value);

// The report as text for people, one block per build with its build code.
std::string reportText(const Report& report);

// The report as JSON, independent of the locale: {"goal":..,"proven":..,"ending":
// "proven"|"cancelled"|"time-limit","evaluated":..,
// "builds":[{"rank":1,"value":..,"price":..,"code":"VX1-..","slots":[..],"items":[{"serial":..,
// "name":..}],"figures":{"ehp":{"value":..,"change":..},..}},..]}.
std::string reportJson(const Report& report);

// The report as JSON, or null where there is none (before any search).
std::string reportJsonOrNull(const std::optional<Report>& report);

}  // namespace optimizer
