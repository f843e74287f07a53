/*
 * Stands between the program's display calls and the main window: as display::heroView it hands
 * each panel to the form first and then queues a refresh of the workbench. It owns the saved
 * builds, their watcher and the workbench window, which reaches the main window only through the
 * callbacks filled in by openWorkbench. Loading, buying and pasting change the form and then
 * refresh at once instead of waiting for the queue. The build of the run is recorded as the last
 * build when the session ends, while the workbench goes on offering the one read at start-up.
 */
#include "ui/workbench/WorkbenchHost.h"

#include <QAction>
#include <QClipboard>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QLabel>
#include <QMenu>
#include <QScreen>
#include <QShortcut>

#include "display/Language.h"
#include "model/ModelContext.h"
#include "platform/CasePath.h"
#include "ui/DataStoreAccess.h"
#include "ui/ExportFolder.h"
#include "ui/Form1.h"
#include "ui/widgets/ControlProps.h"
#include "ui/workbench/BuildShortcuts.h"
#include "ui/workbench/BuildTransfer.h"
#include "ui/workbench/WindowPlacement.h"
#include "ui/workbench/WorkbenchWindow.h"

namespace ui {

// The initialisers depend on the order of the members: options_ gives the path for saved_, and
// savedReport_ holds what loading saved_ had to say.
WorkbenchHost::WorkbenchHost(TForm1& form, Options options)
    : form_(form),
      options_(std::move(options)),
      saved_(options_.savedBuildsPath.empty() ? SavedBuilds::defaultPath()
                                              : options_.savedBuildsPath),
      savedReport_(saved_.load()) {
    // Taken before recordSession can overwrite it, so that the workbench offers the previous run's
    // build even after the desktop session has asked for a save.
    previousLast_ = saved_.lastBuild();
    if (savedReport_) {
        form_.statusPanels[0]->setText(u8(*savedReport_));
    }

    // From here on the displays arrive at this object, which must pass them to the form; the
    // destructor gives the place back.
    display::heroView = this;
    installBuildShortcuts(
        &form_, [this] { copyBuild(); }, [this] { pasteFromClipboard(false); });
    auto* f2 = new QShortcut(QKeySequence(Qt::Key_F2), &form_);
    connect(f2, &QShortcut::activated, this, [this] { openWorkbench(); });
    // The workbench's own entry, above the last one, 退出程序, as programs put theirs.
    auto* entry =
        new QAction(QCoreApplication::translate("WorkbenchHost", "->构建工作台(F2)"), form_.pop1);
    entry->setObjectName(QStringLiteral("pop1Workbench"));
    form_.pop1->insertAction(form_.pop1no6, entry);
    connect(entry, &QAction::triggered, this, [this] { openWorkbench(); });
    // The desktop session asks to save before it ends the program.
    connect(qApp, &QGuiApplication::commitDataRequest, this, [this] { recordSession(); });
}

void WorkbenchHost::recordSession() {
    // Without hero data there is no build to encode, and the last build already stored is kept.
    if (options_.rememberSession && model::modelContext.heroData != nullptr) {
        saved_.setLastBuild(builds::encodeBuildCode(currentBuild()));
    }
}

WorkbenchHost::~WorkbenchHost() {
    // Only an end the player asked for (the window closed, 退出程序, the desktop
    // session ending) is the end of a session: not a failure, nor a refused start.
    if (form_.endRequested() && form_.exitCode() == 0) {
        recordSession();
    }
    // The window goes while the host is still whole, because its links capture `this`. If it is
    // still on show, its destructor saves its position.
    window_.reset();
    // Gives the displays back to the form, but only if this object still receives them; a view set
    // by someone else since then is left alone.
    if (display::heroView == this) {
        display::heroView = &form_;
    }
}

std::string WorkbenchHost::copyBuild() {
    const std::string code = builds::encodeBuildCode(currentBuild());
    QGuiApplication::clipboard()->setText(u8(code));
    if (window_) {
        window_->report(QCoreApplication::translate("WorkbenchHost", "已复制 ") + u8(code));
    }
    return code;
}

std::optional<builds::CodeError> WorkbenchHost::pasteCode(const std::string& text) {
    const std::optional<builds::CodeError> error = loadBuildCode(form_, text);
    // Runs after a refused code too. It also clears refreshPending_, so a refresh queued by the
    // displays during loading finds nothing left to do.
    refreshNow();
    return error;
}

void WorkbenchHost::pasteFromClipboard(bool inWorkbench) {
    pasteText(QGuiApplication::clipboard()->text().toStdString(), inWorkbench);
}

void WorkbenchHost::pasteText(const std::string& text, bool inWorkbench) {
    const std::optional<builds::CodeError> error = pasteCode(text);
    if (error && !inWorkbench) {
        form_.showMessage(display::translate(builds::problemMessage(*error)));
    }
    if (!window_) {
        return;
    }
    if (error) {
        window_->report(u8(display::translate(builds::problemMessage(*error))));
        window_->showCurrentCode();
    } else {
        // Encodes the build now loaded instead of repeating the pasted text, so the message shows
        // what the main window really holds.
        window_->report(QCoreApplication::translate("WorkbenchHost", "已载入 %1")
                            .arg(u8(builds::encodeBuildCode(currentBuild()))));
    }
}

WorkbenchWindow* WorkbenchHost::openWorkbench() {
    // Until both the heroes and the items are loaded there is no workbench: F2 does nothing, and
    // callers must expect a null pointer.
    if (model::modelContext.heroData == nullptr || model::modelContext.itemData.cursor == nullptr) {
        return nullptr;
    }
    if (!window_) {
        // The saved builds are followed from the first opening on, not from start-up,
        // whose end would wait for the file watch to close: the workbench opens on
        // what the file holds now, whatever other processes changed in between.
        watcher_ = std::make_unique<SavedBuildsWatcher>(
            saved_, [this](const std::optional<std::string>& notice) {
                // The watcher is made and checked before the window exists, so a notice can come
                // while window_ is still null.
                if (window_) {
                    window_->showSavedBuilds(notice);
                }
            });
        watcher_->check();
        WorkbenchLinks links;
        links.currentBuild = [] { return currentBuild(); };
        // The refresh is immediate, so a visible workbench already shows the new build when the
        // action that asked for the load reports its outcome.
        links.loadBuild = [this](const builds::Build& build) {
            loadBuild(form_, build);
            refreshNow();
        };
        links.buyItem = [this](std::int32_t serial, std::size_t slot) {
            buyItem(form_, serial, slot);
            refreshNow();
        };
        links.dataPath = [](const std::string& relative) {
            return u8(platform::locateDataFile(ui::appPath(), relative));
        };
        links.exportFolder = [] {
            return u8(platform::joinDataPath(ui::documentsFolder(), "\\VexaSim"));
        };
        window_ = std::make_unique<WorkbenchWindow>(model::modelContext.heroData->table(),
                                                    model::modelContext.itemData.cursor->table(),
                                                    std::move(links), saved_, previousLast_);
        // The stored geometry comes first and the place beside the main window second. The
        // restored size thus counts when looking for room, and the restored position stands only
        // when there is none.
        window_->setRemembersPosition(options_.rememberSession);
        placeBesideMainWindow();
        installBuildShortcuts(
            window_.get(), [this] { copyBuild(); }, [this] { pasteFromClipboard(true); });
        connect(window_.get(), &WorkbenchWindow::copyRequested, this, [this] { copyBuild(); });
        connect(window_.get(), &WorkbenchWindow::pasteRequested, this,
                [this] { pasteFromClipboard(true); });
        connect(window_.get(), &WorkbenchWindow::codeEntered, this,
                [this](const std::string& code) { pasteText(code, true); });
        // The notice from start-up appeared in the main window's status bar; it is repeated here
        // once, when the workbench is created.
        if (savedReport_) {
            window_->report(u8(*savedReport_));
        }
    }
    // A hidden workbench is not kept up to date: it catches up as it opens.
    window_->refresh();
    // The refresh above is called directly because refreshNow passes over a window that is not
    // visible, as this one may be until now.
    window_->show();
    window_->raise();
    return window_.get();
}

void WorkbenchHost::placeBesideMainWindow() {
    const QScreen* screen = form_.screen();
    if (screen == nullptr) {
        return;
    }
    // The available geometry leaves out areas such as a task bar. Without room on either side the
    // window is not moved.
    if (const std::optional<QPoint> beside = besidePosition(
            form_.frameGeometry(), window_->frameGeometry().size(), screen->availableGeometry())) {
        window_->move(*beside);
    }
}

void WorkbenchHost::refreshNow() {
    // Cleared even when the workbench is hidden, so that a call still waiting in the event queue
    // does nothing.
    refreshPending_ = false;
    if (window_ && window_->isVisible()) {
        window_->refresh();
    }
}

void WorkbenchHost::scheduleRefresh() {
    // A build loaded click by click displays many times; the workbench follows once.
    if (!window_ || !window_->isVisible() || refreshPending_) {
        return;
    }
    // Set until the refresh has run: if one click causes ten displays, the first queues the
    // refresh and the other nine return above.
    refreshPending_ = true;
    // The queued call runs from the event loop, after the code that is displaying has finished.
    // With `this` as its context, Qt drops the call if the host is destroyed first.
    QMetaObject::invokeMethod(
        this,
        [this] {
            // A direct refreshNow may have done the work in the meantime.
            if (refreshPending_)
                refreshNow();
        },
        Qt::QueuedConnection);
}

// The form draws at once and the workbench later, so a slow workbench table does not hold up this
// display.
void WorkbenchHost::showStaticPanel(const display::StaticPanel& panel) {
    form_.showStaticPanel(panel);
    scheduleRefresh();
}

void WorkbenchHost::showLivePanel(const display::LivePanel& panel) {
    form_.showLivePanel(panel);
    scheduleRefresh();
}

// Only reads a caption from the form, so no refresh is needed.
std::string WorkbenchHost::stxtAtakRnge2Caption() const {
    return form_.stxtAtakRnge2Caption();
}

}  // namespace ui
