#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "web/core/Session.h"

// The build workbench of the web edition: what the desktop workbench shows of the
// build on show, computed by the same core (display::BuildSheet, builds::rankItems,
// display::buildSummary, display::growthChart), each answer one JSON text for the page;
// the figures against the session's target armour (Session::targetArmour).
namespace web {

// At most this many builds are pinned, as on the desktop.
inline constexpr std::size_t kMaxPins = 4;

// The growth chart of figures `keys` (builds::FigureInfo::key; unknown keys are left
// out), levels 1 to 25, as display::growthChart draws it for the desktop: {"level": the
// build's level, "title", "relative", "valueTitle": the value axis's caption, "levels":
// [1, ..., 25], "series": [{"key", "caption", "values": [number or null per level],
// "texts": [...]}], "scale": {"low", "high", "step", "ticks": [{"value", "text"}]},
// "export": {"width", "height": the exported picture's, "csvName", "pngName": the
// names the exports propose}}; the values as the growth table's JSON gives them, or
// with `relative` each divided by its value at level 1 times 100 (a figure without one
// left out), the texts the figures' own. No series before a hero is shown. Every
// figure is measured against the session's target armour.
std::string chartJson(const Session& session, const std::vector<std::string>& keys, bool relative);

// The growth table's CSV export of the build on show (display::growthCsv), the bytes
// the desktop's export writes; empty before a hero is shown.
std::string growthCsv(const Session& session);

// The target armour's box: {"low", "high", "decimals", "value": the session's}.
std::string targetArmourJson(const Session& session);

// The current build against pinned builds (build codes): {"pins": [{"code", "hero",
// "level", "items": [names]}], "rows": [{"key", "caption", "better": "higher",
// "lower" or "neither", "current": text, "pins": [{"text", "difference": text,
// "verdict": "better", "worse", "same" or "unknown"}]}]}, the differences against
// the baseline: 0 the current build, N pin N (the current build when there is no pin
// N). A pin whose code does not open is headed {"code", "problem"} and its cells are
// "—", "unknown".
std::string compareJson(const Session& session, const std::vector<std::string>& pins,
                        std::size_t baseline);

// The goal figures in their order, as the ranking and the optimizer panel offer them:
// [{"key", "caption"}].
std::string goalFiguresJson();

// The item ranking of goal figure `key` for the build on show, bought into the free
// slot or, with a full inventory, into slot `replaceSlot` (1 to 6): the rows that
// answer `search` (a serial number with or without "#", or text found in the name,
// the shop "商店3" or a caption of a figure the item raises, in either case),
// best gain first: {"figure", "slot", "rows": [{"serial", "name", "shop", "price",
// "value", "gain", "gainPer1000", "numbers": {"value", "gain", "gainPer1000"}}]}.
std::string rankingJson(const Session& session, const std::string& key, int replaceSlot,
                        const std::string& search);

// The build on show in words, as the desktop's "copy summary" gives it; empty before a
// hero is shown.
std::string summaryText(const Session& session);

}  // namespace web
