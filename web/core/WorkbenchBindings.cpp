// The module's API of the build workbench (embind): the figures, comparisons, ranking
// and summary of web/core/Workbench, its target armour and growth exports, and the
// rule for the names of saved builds and the caption of the previous visit's build.
#include <emscripten/bind.h>
#include <emscripten/val.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "display/Language.h"
#include "display/SavedBuildTexts.h"
#include "model/SavedBuildNames.h"
#include "web/core/JsBytes.h"
#include "web/core/WebSession.h"
#include "web/core/Workbench.h"

using emscripten::val;

namespace web {
namespace {

std::vector<std::string> textsFrom(const val& array) {
    return emscripten::vecFromJSArray<std::string>(array);
}

std::string workbenchChart(const WebSession& session, const val& keys, bool relative) {
    return chartJson(session.session(), textsFrom(keys), relative);
}

// The growth table's CSV export, as bytes.
val workbenchGrowthCsv(const WebSession& session) {
    return bytesOf(growthCsv(session.session()));
}

// An empty text when `text` is taken as the target armour, otherwise why not.
std::string setTargetArmour(WebSession& session, const std::string& text) {
    return session.session().setTargetArmour(text).value_or("");
}

std::string targetArmour(const WebSession& session) {
    return targetArmourJson(session.session());
}

std::string lastBuildCaption() {
    return display::lastBuildCaption();
}

std::string workbenchCompare(const WebSession& session, const val& pins, int baseline) {
    return compareJson(session.session(), textsFrom(pins),
                       static_cast<std::size_t>(baseline < 0 ? 0 : baseline));
}

std::string workbenchRanking(const WebSession& session, const std::string& key, int replaceSlot,
                             const std::string& search) {
    return rankingJson(session.session(), key, replaceSlot, search);
}

// Buys an item of the ranking into the build on show (replaceSlot 1 to 6 for a full
// inventory).
void workbenchBuy(WebSession& session, int serial, int replaceSlot) {
    session.session().buyItem(serial, static_cast<std::size_t>(std::clamp(replaceSlot, 1, 6) - 1));
}

std::string workbenchSummary(const WebSession& session) {
    return summaryText(session.session());
}

std::string cleanBuildName(const std::string& name) {
    return builds::cleanBuildName(name);
}

std::string shownBuildName(const std::string& name) {
    return builds::shownBuildName(name);
}

// An empty text when a cleaned name may name a saved build, otherwise why not.
std::string buildNameProblem(const std::string& name) {
    const std::optional<model::FixedText> problem = builds::buildNameProblem(name);
    return problem ? display::translate(*problem) : std::string();
}

int maxPins() {
    return static_cast<int>(kMaxPins);
}

}  // namespace
}  // namespace web

EMSCRIPTEN_BINDINGS(vexa_workbench) {
    emscripten::function("workbenchChart", &web::workbenchChart);
    emscripten::function("workbenchCompare", &web::workbenchCompare);
    emscripten::function("workbenchRanking", &web::workbenchRanking);
    emscripten::function("workbenchSummary", &web::workbenchSummary);
    emscripten::function("workbenchBuy", &web::workbenchBuy);
    emscripten::function("goalFiguresJson", &web::goalFiguresJson);
    emscripten::function("cleanBuildName", &web::cleanBuildName);
    emscripten::function("buildNameProblem", &web::buildNameProblem);
    emscripten::function("shownBuildName", &web::shownBuildName);
    emscripten::function("maxPins", &web::maxPins);
    emscripten::function("workbenchGrowthCsv", &web::workbenchGrowthCsv);
    emscripten::function("setTargetArmour", &web::setTargetArmour);
    emscripten::function("targetArmour", &web::targetArmour);
    emscripten::function("lastBuildCaption", &web::lastBuildCaption);
}
