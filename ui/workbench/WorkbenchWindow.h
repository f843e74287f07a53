#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include <QWidget>

#include "display/BuildSheet.h"
#include "model/Build.h"
#include "model/BuildFigures.h"
#include "model/ItemRanking.h"
#include "platform/jet/Table.h"
#include "ui/workbench/ActionResult.h"
#include "ui/workbench/SavedBuilds.h"

class QLabel;
class QTabWidget;

namespace ui {

struct SheetFormat;
class CompareTab;
class FiguresTab;
class GrowthTab;
class OptimizerTab;
class RankingTab;
class SavedTab;

// What the workbench asks of the main window.
struct WorkbenchLinks {
    std::function<builds::Build()> currentBuild;
    std::function<void(const builds::Build&)> loadBuild;
    std::function<void(std::int32_t serial, std::size_t replaceSlot)> buyItem;
    // A picture file under the data folder by its backslash-separated relative path.
    std::function<QString(const std::string&)> dataPath;
    // The folder the export dialogs start in.
    std::function<QString()> exportFolder;
};

// The build workbench: the current build with its derived figures, its growth over
// levels 1 to 25 with a chart, up to four pinned builds side by side, the items
// ranked by what they add to a figure, the saved builds, and last the optimizer's
// best builds, a chosen one of which goes into the main window. It follows the main
// window: refresh() recomputes everything from the main window's build. Each tab is
// a widget of its own (FiguresTab, GrowthTab, CompareTab, RankingTab, SavedTab,
// OptimizerTab) over the figures, pins and ranking the window holds; the window
// holds the tabs and the status line, does what their buttons ask, and keeps its
// place on the screen (WorkbenchPosition).
class WorkbenchWindow : public QWidget {
    Q_OBJECT
  public:
    static constexpr std::size_t kMaxPins = 4;

    WorkbenchWindow(const jet::Table& heroes, const jet::Table& items, WorkbenchLinks links,
                    SavedBuilds& saved, std::string previousLast, QWidget* parent = nullptr);
    ~WorkbenchWindow() override;

    // Recomputes every table from the main window's build.
    void refresh();

    // The pin buttons, for the scripted mode as well: each reports in the status line
    // what it did or why it did nothing, and returns that refusal. Pins the current build (at most
    // four); removes pin `number` (1 to 4).
    ActionResult pin();
    ActionResult unpin(std::size_t number);
    void setRankFigure(builds::Figure figure);
    // The ranking shows only the items found by `text` (RankingSearch); an empty text
    // shows them all.
    void setRankingFilter(const std::string& text);
    std::string rankingSearch() const;
    // The ranked items as the table shows them: filtered, in its order.
    std::vector<builds::ItemGain> shownRanking() const;
    // The slot (0 to 5) a ranked item replaces when the inventory is full.
    void setReplaceSlot(std::size_t slot);
    void setTargetArmour(double armour);
    // The build the compare tab's differences are taken from: 0 for the current
    // build, N for pin N (an N without a pin is the current build).
    void setBaseline(std::size_t baseline);
    std::size_t baseline() const { return baseline_; }
    // Whether the window takes its position from the last run and saves it for the
    // next (no by default); asked once, before the window is first shown.
    void setRemembersPosition(bool remembers);
    // Brings a tab to the top, as a click on it would.
    enum class Tab { Figures, Growth, Compare, Ranking, Saved, Optimizer };
    void showTab(Tab tab);
    // A one-line report in the window's status line; an empty text clears it.
    void report(const QString& text);
    // The build code field shows the current build's code again.
    void showCurrentCode();

    // The buttons of the saved builds and of the pins, for the scripted mode as well.
    // Each reports in the status line what it did, or why it did nothing, and returns
    // that refusal. Names lose the blanks and invisible characters
    // around them (cleanBuildName); pins are numbered 1 to 4.
    ActionResult saveBuild(const std::string& name);
    ActionResult loadSavedBuild(const std::string& name);
    // The entry "上次的构建": the last build of the previous run.
    ActionResult loadLastBuild();
    ActionResult renameSavedBuild(const std::string& from, const std::string& to);
    ActionResult deleteSavedBuild(const std::string& name);
    // Shows the saved builds again after another process changed them, and the notice
    // of reading them, if any.
    void showSavedBuilds(const std::optional<std::string>& notice);
    // Brings back the saved build the last delete removed or the last save replaced
    // (the button «撤销»).
    ActionResult undoSavedChange();
    // An empty name saves the pin under its own name: "固定N CODE" ("Pin N CODE" in English).
    ActionResult savePin(std::size_t number, const std::string& name);
    // Puts the build in words on the clipboard (display::buildSummary).
    ActionResult copySummary();
    // Puts the pin's code on the clipboard.
    ActionResult copyPin(std::size_t number);
    ActionResult loadPin(std::size_t number);

    const builds::Build& build() const { return build_; }
    const std::vector<builds::Build>& pins() const { return pins_; }
    const display::SheetRow& currentRow() const { return currentRow_; }
    const std::vector<display::SheetRow>& pinRows() const { return pinRows_; }
    const std::vector<display::SheetRow>& growthRows() const { return growthRows_; }
    const std::vector<builds::ItemGain>& ranking() const { return ranking_; }
    builds::Figure rankFigure() const { return rankFigure_; }
    double targetArmour() const { return targetArmour_; }
    const SavedBuilds& savedBuilds() const { return saved_; }
    // The build shown as "上次的构建"; empty when there is none.
    const std::string& previousLast() const { return previousLast_; }
    OptimizerTab* optimizerTab() const { return optimizerTab_; }
    GrowthTab* growthTab() const { return growthTab_; }
    QString statusText() const;
    // The item's name in the interface's language (display::itemName).
    std::string itemName(std::int32_t serial) const;

  Q_SIGNALS:
    void copyRequested();
    void pasteRequested();
    // A code typed or pasted into the build code field, confirmed with Enter.
    void codeEntered(const std::string& code);

  protected:
    void closeEvent(QCloseEvent* event) override;

  private:
    // Connects the buttons and boxes of the tabs to what they ask.
    void connectFiguresTab();
    void connectCompareTab();
    void connectRankingTab();
    std::vector<std::string> searchWords(std::int32_t serial);
    void connectSavedTab();
    // Fits the tables of tab `tab` to their contents and draws its chart, when the
    // build changed since they were last fitted.
    void fitViews(int tab);
    void resetComparison();
    void showComparison();
    SheetFormat sheetFormat() const;
    // The heading of a pin: its number, hero, level and items.
    QString pinLabel(std::size_t index) const;
    void showRanking();
    void showSaved();
    // The code of the saved build `name`, if there is one.
    std::optional<std::string> savedCode(const std::string& name) const;
    // What undoSavedChange brings back; none leaves nothing to undo.
    void keepForUndo(std::optional<NamedBuild> before);
    ActionResult loadCode(const std::string& code, const std::string& what);
    ActionResult loadChecked(const builds::Build& build);
    // A pin by its number, or the reason there is none.
    ActionResult checkPin(std::size_t number);
    // Reports the outcome of a change of the saved builds and shows the list again.
    ActionResult savedChanged(ActionResult result, const std::string& done);
    ActionResult refuse(const std::string& why);
    // The ranking's double click: buys the item in the main window.
    void buyRanked(std::int32_t serial);
    void restorePosition();
    void savePosition();

    const jet::Table& heroes_;
    const jet::Table& items_;
    WorkbenchLinks links_;
    SavedBuilds& saved_;
    std::string previousLast_;

    builds::Build build_;
    std::optional<CHero> base_;  // the hero record of build_.heroSN
    std::vector<builds::Build> pins_;
    display::SheetRow currentRow_;
    std::vector<display::SheetRow> pinRows_;
    std::vector<display::SheetRow> growthRows_;
    std::vector<builds::ItemGain> ranking_;
    // The words besides its name each item is found by, measured on base_ and build_
    // when a search first reads them after a refresh.
    std::map<std::int32_t, std::vector<std::string>> searchWords_;
    builds::Figure rankFigure_ = builds::Figure::EffectiveHp;
    double targetArmour_ = 0.0;
    std::size_t replaceSlot_ = 5;
    std::size_t baseline_ = 0;  // the build the differences are taken from: 0 current, N pin N
    bool remembersPosition_ = false;
    // The tabs whose tables and chart have not followed the last refresh, by Tab.
    std::array<bool, 6> viewsStale_{};
    std::optional<NamedBuild> undo_;

    QTabWidget* tabs_ = nullptr;
    FiguresTab* figuresTab_ = nullptr;
    GrowthTab* growthTab_ = nullptr;
    CompareTab* compareTab_ = nullptr;
    RankingTab* rankingTab_ = nullptr;
    SavedTab* savedTab_ = nullptr;
    OptimizerTab* optimizerTab_ = nullptr;
    QLabel* status_ = nullptr;
};

}  // namespace ui
