#pragma once

#include <memory>
#include <optional>
#include <string>

#include <QObject>

#include "display/HeroView.h"
#include "model/BuildCode.h"
#include "ui/workbench/SavedBuilds.h"
#include "ui/workbench/SavedBuildsWatcher.h"

class TForm1;

namespace ui {

class WorkbenchWindow;

// Joins the build workbench to the main window without changing the main window's
// controls: Ctrl+C / Ctrl+V copy and paste the build, F2 and a last entry of the
// about menu open the workbench, and every display of the main window is passed on
// to the workbench, which then follows it. Create it once the main window's
// creation has run; it keeps the saved builds and, when asked, records the build of
// this run as the last build for the next: when the program ends as the player
// asked, or the desktop session asks to save, never after a failure or a refused
// start.
class WorkbenchHost : public QObject, private display::HeroView {
  public:
    struct Options {
        std::string savedBuildsPath;  // empty for SavedBuilds::defaultPath()
        // Whether this run is the player's session: it then records its build as the
        // last build and the workbench's position for the next run.
        bool rememberSession = true;
    };

    WorkbenchHost(TForm1& form, Options options);
    ~WorkbenchHost() override;

    // The code of the main window's build, also put on the clipboard.
    std::string copyBuild();
    // Loads a code into the main window; otherwise changes nothing and returns why.
    std::optional<builds::CodeError> pasteCode(const std::string& text);

    // Opens (creating it on first use) and shows the workbench.
    WorkbenchWindow* openWorkbench();
    // The workbench once it exists, shown or not.
    WorkbenchWindow* workbench() const { return window_.get(); }
    // Brings the workbench up to date now rather than when the event loop runs.
    void refreshNow();

    SavedBuilds& savedBuilds() { return saved_; }
    // What reading the saved builds at start-up came upon (the file set aside, kept
    // read-only, entries not listed), shown in the status bar; nothing when all was well.
    const std::optional<std::string>& savedBuildsNotice() const { return savedReport_; }
    TForm1& form() const { return form_; }

  private:
    // HeroView: the main window's display, then a refresh of the workbench.
    void showStaticPanel(const display::StaticPanel& panel) override;
    void showLivePanel(const display::LivePanel& panel) override;
    std::string stxtAtakRnge2Caption() const override;

    void scheduleRefresh();
    // The workbench opens beside the main window when the screen has room.
    void placeBesideMainWindow();
    void pasteFromClipboard(bool inWorkbench);
    // Loads a code and reports the outcome: a refused code in a message box when
    // pasted in the main window, and in the workbench's status line, whose code
    // field then shows the current build's code again.
    void pasteText(const std::string& text, bool inWorkbench);
    // Records this run's build as the last build for the next, when this run is the
    // player's session.
    void recordSession();

    TForm1& form_;
    Options options_;
    SavedBuilds saved_;
    std::optional<std::string> savedReport_;
    // Follows changes of the saved builds made by other processes once the workbench
    // first opened.
    std::unique_ptr<SavedBuildsWatcher> watcher_;
    std::string previousLast_;
    std::unique_ptr<WorkbenchWindow> window_;
    bool refreshPending_ = false;
};

}  // namespace ui
