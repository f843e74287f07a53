/*
 * Carries out the script actions on builds and the build workbench, and reports the result as
 * JSON. Once handles has claimed a kind, perform runs it through the host or the workbench window
 * and puts the reason for a refusal in `why`. Copied texts, the latest ranking and the latest
 * growth table are kept as they stood when their action ran; writeJson later puts them beside the
 * live state of the window. Pasting a code, copying the main window's build and opening the
 * workbench work at any time, while the other actions need the workbench to be visible, so a
 * script has to open it first.
 */
#include "ui/script/WorkbenchScript.h"

#include <stdexcept>

#include <QClipboard>
#include <QGuiApplication>

#include "display/NumberText.h"
#include "model/BuildCode.h"
#include "model/TargetArmour.h"
#include "model/optimizer/ProblemText.h"
#include "model/optimizer/ResultReport.h"
#include "platform/JsonText.h"
#include "ui/script/StateJsonWriter.h"
#include "ui/workbench/BuildTransfer.h"
#include "ui/workbench/GrowthTab.h"
#include "ui/workbench/OptimizerTab.h"
#include "ui/workbench/SavedBuilds.h"
#include "ui/workbench/WorkbenchHost.h"
#include "ui/workbench/WorkbenchWindow.h"

namespace ui {

namespace {

// A value of `figure` as the shortest number that reads back as it (a single-precision
// figure's as a single), null where undefined.
void writeNumber(JsonWriter& json, builds::Figure figure, std::optional<extended::Real> value) {
    // The caller has just written a key, so one value must follow on both paths. Without the null,
    // the writer would put the next key straight after this one and the JSON would be invalid.
    if (value) {
        json.rawValue(platform::jsonNumber(builds::figureNumber(figure, *value)));
    } else {
        json.null();
    }
}

// Every figure of a row: its text, its value and, for the derived ones, the formula.
void writeRow(JsonWriter& json, const display::SheetRow& row) {
    json.beginObject();
    // The loop runs over the figure table and not over the row, so each row has the same keys in
    // the same order, and an undefined figure still appears, with a null value.
    for (const builds::FigureInfo& info : builds::allFigures()) {
        json.key(info.key);
        json.beginObject();
        json.key("text");
        json.value(display::cellText(row, info.figure));
        json.key("value");
        writeNumber(json, info.figure, display::cellValue(row, info.figure));
        if (info.derived()) {
            json.key("formula");
            json.value(display::formulaText(row, info.figure));
        }
        json.endObject();
    }
    json.endObject();
}

// A pinned build against the current one: per figure the difference pin - current,
// which way the figure counts and whether the pin is better, worse or the same.
void writeDifferences(JsonWriter& json, const display::SheetRow& pin,
                      const display::SheetRow& current) {
    json.beginObject();
    for (const builds::FigureInfo& info : builds::allFigures()) {
        const std::optional<extended::Real> then = display::cellValue(pin, info.figure);
        const std::optional<extended::Real> now = display::cellValue(current, info.figure);
        json.key(info.key);
        json.beginObject();
        json.key("better");
        json.value(builds::betterKey(info.better));
        json.key("difference");
        // One undefined side is enough to make the difference null; the verdict below then stays
        // "unknown".
        writeNumber(json, info.figure,
                    then && now ? std::optional<extended::Real>(*then - *now) : std::nullopt);
        json.key("verdict");
        std::string verdict = "unknown";
        if (then && now) {
            const extended::Real delta = *then - *now;
            // The verdict comes from the extended difference, not from the number printed above. A
            // figure that counts neither way is "same" even when the two values differ.
            if (delta == 0 || info.better == builds::Better::Neither) {
                verdict = "same";
            } else {
                // The sign is read by the figure's direction: a pin at 1.5 against a current 1.7
                // gives a negative delta, which is "better" where lower counts and "worse" where
                // higher does.
                const bool better = info.better == builds::Better::Higher ? delta > 0 : delta < 0;
                verdict = better ? "better" : "worse";
            }
        }
        json.value(verdict);
        json.endObject();
    }
    json.endObject();
}

// The outcome of a workbench button: true when it acted, otherwise false with its
// report in `why`.
bool succeeded(const ActionResult& result, std::string& why) {
    // On success `why` keeps whatever the caller had in it, so it means something only after a
    // false return.
    if (!result) {
        why = result.reason();
    }
    return result.ok();
}

// The saved builds as the tab of saved builds lists them: "上次的构建" (null when there
// is none), then the named builds in their order.
void writeSaved(JsonWriter& json, const WorkbenchWindow& window) {
    json.beginObject();
    json.key("last");
    // An empty code stands for no previous build and is written as null, so a reader need not
    // treat an empty string as a build code.
    if (window.previousLast().empty()) {
        json.null();
    } else {
        json.value(window.previousLast());
    }
    json.key("builds");
    json.beginArray();
    for (const NamedBuild& build : window.savedBuilds().builds()) {
        json.beginObject();
        json.key("name");
        json.value(build.name);
        json.key("code");
        json.value(build.code);
        json.endObject();
    }
    json.endArray();
    json.endObject();
}

}  // namespace

// This list and the cases of perform have to be kept in step: a kind accepted here without a case
// there would return false with no reason in `why`.
bool WorkbenchScript::handles(ScriptActionKind kind) {
    switch (kind) {
        case ScriptActionKind::Build:
        case ScriptActionKind::CopyBuild:
        case ScriptActionKind::CopySummary:
        case ScriptActionKind::Workbench:
        case ScriptActionKind::Pin:
        case ScriptActionKind::Unpin:
        case ScriptActionKind::Rank:
        case ScriptActionKind::FindItem:
        case ScriptActionKind::LevelTable:
        case ScriptActionKind::TargetArmour:
        case ScriptActionKind::SaveBuild:
        case ScriptActionKind::LoadBuild:
        case ScriptActionKind::LoadLastBuild:
        case ScriptActionKind::RenameBuild:
        case ScriptActionKind::DeleteBuild:
        case ScriptActionKind::UndoSaved:
        case ScriptActionKind::SavePin:
        case ScriptActionKind::CopyPin:
        case ScriptActionKind::LoadPin:
        case ScriptActionKind::ExportCsv:
        case ScriptActionKind::ExportChart:
        case ScriptActionKind::Optimize:
            return true;
        default:
            return false;
    }
}

bool WorkbenchScript::perform(const ScriptAction& action, std::string& why) {
    // The first switch holds the actions that need no open workbench; any other kind falls through
    // to the visibility check below.
    switch (action.kind) {
        case ScriptActionKind::Build:
            // An empty optional means the code was accepted; an error is turned into its English
            // text for the script's message.
            if (const std::optional<builds::CodeError> error = host_.pasteCode(action.text)) {
                why = builds::problemTextEnglish(*error);
                return false;
            }
            return true;
        case ScriptActionKind::CopyBuild:
            copied_.push_back(host_.copyBuild());
            return true;
        case ScriptActionKind::Workbench:
            if (host_.openWorkbench() == nullptr) {
                why = "the workbench needs the data store";
                return false;
            }
            return true;
        default:
            break;
    }
    WorkbenchWindow* window = host_.workbench();
    // A workbench that was opened and then closed may still exist, so the pointer alone is not
    // enough: a hidden window is refused just like a missing one.
    if (window == nullptr || !window->isVisible()) {
        why = "the workbench is not open";
        return false;
    }
    // The refresh comes before the action, so that what is pinned, ranked or tabulated below does
    // not come from a window whose update is still due.
    host_.refreshNow();
    // Counted from 1 as in the script. The window's pin methods take it unchanged; only direct
    // indexing into pins() subtracts 1.
    const auto pinNumber = static_cast<std::size_t>(action.number);
    switch (action.kind) {
        case ScriptActionKind::Pin:
            // The compare tab is shown only after a successful pin, whereas the saved-build and
            // other pin actions that show a tab do so before they act, and so even when they fail.
            if (!succeeded(window->pin(), why)) {
                return false;
            }
            window->showTab(WorkbenchWindow::Tab::Compare);
            return true;
        case ScriptActionKind::Unpin:
            return succeeded(window->unpin(pinNumber), why);
        case ScriptActionKind::Rank: {
            // The optional is dereferenced directly, so the text must already be a key that
            // goalFigureByKey knows.
            const builds::Figure figure = *builds::goalFigureByKey(action.text);
            // Zero means the script named no slot, and the window's present choice stays.
            // Otherwise slots 1 to 6 become 0 to 5.
            if (action.number > 0) {
                window->setReplaceSlot(static_cast<std::size_t>(action.number - 1));
            }
            window->setRankFigure(figure);
            window->showTab(WorkbenchWindow::Tab::Ranking);
            // Recorded last, once slot and figure are set, because the record is a copy and does
            // not follow later changes.
            recordRanking(*window);
            return true;
        }
        case ScriptActionKind::FindItem:
            // Only the filter changes here; the figure and the replaced slot stay as an earlier
            // action or the window left them.
            window->setRankingFilter(action.text);
            window->showTab(WorkbenchWindow::Tab::Ranking);
            recordRanking(*window);
            return true;
        case ScriptActionKind::TargetArmour:
            // The script's reader took only a value the box holds.
            window->setTargetArmour(*builds::readTargetArmour(action.text));
            return true;
        case ScriptActionKind::LevelTable: {
            // The rows are turned into JSON text at once, so the report shows the build of this
            // moment even if later actions change it. A second level-table replaces the first.
            std::vector<std::string> table;
            for (const display::SheetRow& row : window->growthRows()) {
                table.push_back(display::rowJson(row));
            }
            levelTable_ = std::move(table);
            window->showTab(WorkbenchWindow::Tab::Growth);
            return true;
        }
        case ScriptActionKind::SaveBuild:
            window->showTab(WorkbenchWindow::Tab::Saved);
            return succeeded(window->saveBuild(action.text), why);
        case ScriptActionKind::LoadBuild:
            window->showTab(WorkbenchWindow::Tab::Saved);
            return succeeded(window->loadSavedBuild(action.text), why);
        case ScriptActionKind::LoadLastBuild:
            window->showTab(WorkbenchWindow::Tab::Saved);
            return succeeded(window->loadLastBuild(), why);
        case ScriptActionKind::RenameBuild:
            window->showTab(WorkbenchWindow::Tab::Saved);
            return succeeded(window->renameSavedBuild(action.text, action.newName), why);
        case ScriptActionKind::DeleteBuild:
            window->showTab(WorkbenchWindow::Tab::Saved);
            return succeeded(window->deleteSavedBuild(action.text), why);
        case ScriptActionKind::UndoSaved:
            window->showTab(WorkbenchWindow::Tab::Saved);
            return succeeded(window->undoSavedChange(), why);
        case ScriptActionKind::SavePin:
            window->showTab(WorkbenchWindow::Tab::Compare);
            return succeeded(window->savePin(pinNumber, action.text), why);
        case ScriptActionKind::CopyPin:
            window->showTab(WorkbenchWindow::Tab::Compare);
            // The check must come before the indexing below: only a pin the window has accepted
            // may be looked up. For copy-pin 2 the code recorded is that of pins()[1].
            if (!succeeded(window->copyPin(pinNumber), why)) {
                return false;
            }
            copied_.push_back(builds::encodeBuildCode(window->pins()[pinNumber - 1]));
            return true;
        case ScriptActionKind::LoadPin:
            window->showTab(WorkbenchWindow::Tab::Compare);
            return succeeded(window->loadPin(pinNumber), why);
        case ScriptActionKind::CopySummary:
            window->showTab(WorkbenchWindow::Tab::Figures);
            if (!succeeded(window->copySummary(), why)) {
                return false;
            }
            // The text is read back from the clipboard, so the report holds what a paste would
            // give.
            copied_.push_back(QGuiApplication::clipboard()->text().toStdString());
            return true;
        case ScriptActionKind::ExportCsv:
            return succeeded(window->growthTab()->exportCsv(QString::fromStdString(action.text)),
                             why);
        case ScriptActionKind::ExportChart:
            return succeeded(window->growthTab()->exportChart(QString::fromStdString(action.text)),
                             why);
        case ScriptActionKind::Optimize:
            window->showTab(WorkbenchWindow::Tab::Optimizer);
            // Reading the search text and running it both happen inside the try, so an
            // invalid_argument from either becomes a failed action with a reason and does not
            // leave perform.
            try {
                return succeeded(window->optimizerTab()->runAndWait(optimizer::text::scriptedSearch(
                                     action.text, &window->optimizerTab()->items())),
                                 why);
            } catch (const std::invalid_argument& error) {  // an item name the data lacks
                why = error.what();
                return false;
            }
        default:
            return false;
    }
}

void WorkbenchScript::recordRanking(const WorkbenchWindow& window) {
    // The slot is taken from the full ranking, not the filtered one, so a search that finds
    // nothing still reports it. With no entries at all it falls back to index 0.
    const std::vector<builds::ItemGain>& all = window.ranking();
    ranking_ = Ranking{window.rankFigure(), all.empty() ? 0 : all.front().slot,
                       window.rankingSearch(), window.shownRanking()};
}

// Writes members only, without braces of its own, so the caller must have an object open in
// `json`.
void WorkbenchScript::writeJson(JsonWriter& json) const {
    host_.refreshNow();
    json.key("build");
    json.beginObject();
    json.key("code");
    json.value(builds::encodeBuildCode(currentBuild()));
    json.key("copied");
    json.beginArray();
    for (const std::string& code : copied_) {
        json.value(code);
    }
    json.endArray();
    json.endObject();

    const WorkbenchWindow* window = host_.workbench();
    // Without a workbench the report ends after "build". One that exists but is hidden is still
    // written, with "visible" false.
    if (window == nullptr) {
        return;
    }
    const double armour = window->targetArmour();
    json.key("workbench");
    json.beginObject();
    json.key("visible");
    json.value(window->isVisible());
    json.key("status");
    json.value(window->statusText().toStdString());
    json.key("targetArmour");
    json.value(armour);
    json.key("code");
    // This is the build the workbench holds, while the "build" member above encodes
    // currentBuild(); the two are read from different places.
    json.value(builds::encodeBuildCode(window->build()));
    json.key("figures");
    writeRow(json, window->currentRow());

    json.key("pins");
    json.beginArray();
    // pins() and pinRows() are read by the same index, so they must have the same length and
    // order.
    for (std::size_t p = 0; p < window->pins().size(); ++p) {
        json.beginObject();
        json.key("code");
        json.value(builds::encodeBuildCode(window->pins()[p]));
        json.key("figures");
        writeRow(json, window->pinRows()[p]);
        json.key("differences");
        writeDifferences(json, window->pinRows()[p], window->currentRow());
        json.endObject();
    }
    json.endArray();

    json.key("saved");
    writeSaved(json, *window);

    // Present only after a rank or find-item action, and then as recorded by the latest of them,
    // not as the window ranks now.
    if (ranking_) {
        json.key("ranking");
        json.beginObject();
        json.key("figure");
        json.value(builds::figureInfo(ranking_->figure).key);
        json.key("slot");
        // Back to the script's counting: index 0 is written as slot 1.
        json.value(static_cast<std::int32_t>(ranking_->slot + 1));
        json.key("search");
        json.value(ranking_->search);
        json.key("items");
        json.beginArray();
        for (const builds::ItemGain& gain : ranking_->items) {
            json.beginObject();
            json.key("serial");
            json.value(gain.serial);
            json.key("name");
            json.value(window->itemName(gain.serial));
            json.key("price");
            json.value(gain.price);
            json.key("value");
            writeNumber(json, ranking_->figure, gain.value);
            json.key("gain");
            writeNumber(json, ranking_->figure, gain.gain);
            json.key("gainPer1000");
            if (gain.gainPer1000) {
                json.value(static_cast<double>(*gain.gainPer1000));
            } else {
                json.null();
            }
            json.endObject();
        }
        json.endArray();
        json.endObject();
    }
    if (levelTable_) {
        json.key("levelTable");
        json.beginArray();
        for (const std::string& row : *levelTable_) {
            // Each row is already a complete JSON object; value() would quote it as a string.
            json.rawValue(row);
        }
        json.endArray();
    }
    json.endObject();

    // The workbench object is closed by now, so this member stands beside "workbench" and not
    // inside it.
    json.key("optimizer");
    json.rawValue(optimizer::reportJsonOrNull(window->optimizerTab()->lastReport()));
}

}  // namespace ui
