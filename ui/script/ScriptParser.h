#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace ui {

// One user action of a script, in the order the script gives them.
enum class ScriptActionKind {
    Tavern,     // tavern N: tavern button N
    Portrait,   // portrait K: portrait K of the tavern on show
    Shop,       // shop N: shop button N
    Goods,      // goods K: goods picture K of the shop on show
    Slot,       // slot S: inventory slot S
    LevelUp,    // level up
    LevelDown,  // level down
    SetExtra,   // set N TEXT: the whole text of extra-bonus edit N becomes TEXT
    ClickEdit,  // click-edit N: a click into extra-bonus edit N
    Save,       // save: the export button
    Skills,     // skills: the button that opens the skill list window
    Spell,      // spell N: the spell picture whose tag is N
    Quit,       // quit: the about menu's quit item
    Language,   // language zh|en: the about menu's language entry, remembered
    Key,        // key NAME...: the keys, pressed in turn (see ScriptKeys.h)
    // The build and the build workbench.
    Build,          // build CODE: paste a build code into the main window
    CopyBuild,      // copy-build: copy the main window's build code
    CopySummary,    // copy-summary: copy the workbench's build in words
    Workbench,      // workbench: open the build workbench (F2)
    Pin,            // pin: pin the current build in the workbench
    Unpin,          // unpin N: remove pin N (1 to 4)
    Rank,           // rank FIGURE [S]: rank the items by a figure ("ehp", "dps", ...),
                    // replacing slot S (1 to 6) when the inventory is full
    FindItem,       // find-item TEXT: the ranking shows only the items TEXT finds
    LevelTable,     // level-table: record the growth table of levels 1 to 25
    TargetArmour,   // target-armour X: the armour of the target of the attacks
    SaveBuild,      // save-build NAME: save the current build under NAME
    LoadBuild,      // load-build NAME: load the saved build NAME into the main window
    LoadLastBuild,  // load-last-build: load the last build of the previous run
    RenameBuild,    // rename-build OLD NEW: rename a saved build
    DeleteBuild,    // delete-build NAME: delete a saved build
    UndoSaved,      // undo-saved: bring back the saved build last deleted or replaced
    SavePin,        // save-pin N [NAME]: save pin N (1 to 4), under NAME or its own name
    CopyPin,        // copy-pin N: copy the code of pin N
    LoadPin,        // load-pin N: load pin N into the main window
    ExportCsv,      // export-csv FILE: the growth table as CSV
    ExportChart,    // export-chart FILE: the growth chart as PNG
    Optimize,       // optimize GOAL [key=value ...]: the optimizer's best builds
};

struct ScriptAction {
    ScriptActionKind kind = ScriptActionKind::Quit;
    int number = 0;       // the control's number, where the action names one
    std::string text;     // the new text of SetExtra, the argument of a word verb, a name
    int line = 0;         // 1-based line of the script
    std::string newName;  // the new name of RenameBuild
};

struct ScriptParseError {
    int line = 0;
    std::string text;    // the line as written
    std::string reason;  // why, where more can be said than "not understood"
};

struct ParsedScript {
    std::vector<ScriptAction> actions;
    std::optional<ScriptParseError> error;  // the first line that is not understood
};

// Reads a script: one action a line; empty lines and lines starting with '#' are
// skipped, and a line may end in CR LF. Parsing stops at the first line that is
// not understood, so that nothing of a faulty script runs.
ParsedScript parseScript(std::string_view script);

// The action as a script line, for messages.
std::string describeAction(const ScriptAction& action);

}  // namespace ui
