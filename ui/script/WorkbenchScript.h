#pragma once

#include <optional>
#include <string>
#include <vector>

#include "model/ItemRanking.h"
#include "ui/script/ScriptParser.h"

namespace ui {

class JsonWriter;
class WorkbenchHost;
class WorkbenchWindow;

// The build and workbench actions of a script, performed as a player would: build
// pastes a code (Ctrl+V), copy-build copies one (Ctrl+C), workbench opens the window
// (F2); pin, unpin, rank, find-item, target-armour, level-table, the actions on saved builds
// and pins, the exports and optimize act on the open workbench, through its own
// buttons' code. What they produce goes into the state JSON.
class WorkbenchScript {
  public:
    explicit WorkbenchScript(WorkbenchHost& host) : host_(host) {}

    static bool handles(ScriptActionKind kind);

    // False when the action could not be performed (the workbench is not open, four
    // builds are pinned, no such pin, a refused code, no saved build of that name, a
    // name taken, a file not written), with the reason in `why`.
    bool perform(const ScriptAction& action, std::string& why);

    // "build" (the main window's build code and the codes and texts copied) and, once the
    // workbench is open, "workbench": its figures, pins with their differences, the
    // saved builds, the last ranking and growth table asked for; and "optimizer": the optimizer
    // tab's last search, null before any.
    void writeJson(JsonWriter& json) const;

  private:
    struct Ranking {
        builds::Figure figure;
        std::size_t slot = 0;
        std::string search;                   // what find-item searched for
        std::vector<builds::ItemGain> items;  // as the table shows them
    };

    // The ranking as the workbench's table shows it now.
    void recordRanking(const WorkbenchWindow& window);

    WorkbenchHost& host_;
    std::vector<std::string> copied_;
    std::optional<Ranking> ranking_;
    std::optional<std::vector<std::string>> levelTable_;  // the rows as JSON
};

}  // namespace ui
