// The workbench's actions on kept builds: what the buttons of the saved builds and of
// the pins ask, which the scripted mode shares.
#include <QClipboard>
#include <QGuiApplication>

#include <variant>

#include "display/Language.h"
#include "display/SavedBuildTexts.h"
#include "model/BuildCode.h"
#include "ui/widgets/ControlProps.h"
#include "ui/workbench/SavedBuilds.h"
#include "ui/workbench/SavedTab.h"
#include "ui/workbench/WorkbenchWindow.h"

namespace ui {

// Returns a copy rather than a pointer into the store: saveBuild and deleteSavedBuild read the old
// code first, then change saved_, and still need that code for the undo.
std::optional<std::string> WorkbenchWindow::savedCode(const std::string& name) const {
    const NamedBuild* found = saved_.find(name);
    return found != nullptr ? std::optional<std::string>(found->code) : std::nullopt;
}

// There is one step of undo only. Each call replaces what was kept before, nullopt clears it, and
// the tab is told in both cases so that its undo control follows undo_.
void WorkbenchWindow::keepForUndo(std::optional<NamedBuild> before) {
    undo_ = std::move(before);
    savedTab_->showUndo(undo_);
}

ActionResult WorkbenchWindow::undoSavedChange() {
    if (!undo_) {
        return refuse(tr("没有可撤销的删除或覆盖").toStdString());
    }
    // A copy, because keepForUndo(std::nullopt) empties undo_ while the name is still needed for
    // the message.
    const NamedBuild before = *undo_;
    ActionResult saved = saved_.save(before.name, before.code);
    // The kept build is dropped only once it is back in the store; after a refused save the undo
    // can be tried again.
    if (saved) {
        keepForUndo(std::nullopt);
    }
    return savedChanged(std::move(saved), tr("已恢复 %1").arg(u8(before.name)).toStdString());
}

void WorkbenchWindow::showSaved() {
    savedTab_->showBuilds(previousLast_, saved_.builds());
}

// Puts the reason in the status line and also returns it, so a button, which drops the result, and
// a caller that reads it get the same text.
ActionResult WorkbenchWindow::refuse(const std::string& why) {
    report(u8(why));
    return ActionResult::refused(why);
}

void WorkbenchWindow::showSavedBuilds(const std::optional<std::string>& notice) {
    showSaved();
    if (notice) {
        report(u8(*notice));
    }
}

// The common end of the actions that change the store. The list is shown again after a refusal
// too, and `done` is reported only when the result is a success.
ActionResult WorkbenchWindow::savedChanged(ActionResult result, const std::string& done) {
    showSaved();
    report(u8(result ? done : result.reason()));
    return result;
}

ActionResult WorkbenchWindow::saveBuild(const std::string& name) {
    // Cleaned before the empty test, the lookup and the save, so that all three work on the same
    // name.
    const std::string trimmed = builds::cleanBuildName(name);
    if (trimmed.empty()) {
        return refuse(tr("请先输入名称").toStdString());
    }
    const std::string code = builds::encodeBuildCode(build_);
    // Has to be read before the save, which puts the new code in its place.
    const std::optional<std::string> replaced = savedCode(trimmed);
    ActionResult saved = saved_.save(trimmed, code);
    // Only a real change can be undone. Saving the same build again under its own name counts as a
    // plain save and leaves an earlier undo as it was.
    if (saved && replaced && *replaced != code) {
        keepForUndo(NamedBuild{trimmed, *replaced});
        return savedChanged(std::move(saved),
                            tr("已覆盖 %1 (可撤销)").arg(u8(trimmed)).toStdString());
    }
    return savedChanged(std::move(saved), tr("已保存 %1").arg(u8(trimmed)).toStdString());
}

ActionResult WorkbenchWindow::loadSavedBuild(const std::string& name) {
    const NamedBuild* found = saved_.find(name);
    if (found == nullptr) {
        return refuse(tr("没有名为 %1 的构建")
                          .arg(u8(builds::shownBuildName(builds::cleanBuildName(name))))
                          .toStdString());
    }
    return loadCode(found->code, found->name);
}

ActionResult WorkbenchWindow::loadLastBuild() {
    if (previousLast_.empty()) {
        return refuse(tr("没有%1").arg(u8(display::lastBuildCaption())).toStdString());
    }
    return loadCode(previousLast_, display::lastBuildCaption());
}

ActionResult WorkbenchWindow::loadCode(const std::string& code, const std::string& what) {
    // Decoding judges the text alone; whether the hero and items can be loaded is decided
    // afterwards by loadChecked.
    const std::variant<builds::Build, builds::CodeError> decoded = builds::decodeBuildCode(code);
    if (const auto* error = std::get_if<builds::CodeError>(&decoded)) {
        return refuse(what + ": " + display::translate(builds::problemMessage(*error)));
    }
    // loadChecked has already reported its reason, so the result is passed on without a second
    // message.
    if (ActionResult loaded = loadChecked(std::get<builds::Build>(decoded)); !loaded) {
        return loaded;
    }
    report(tr("已载入 %1").arg(u8(what)));
    return ActionResult::done();
}

ActionResult WorkbenchWindow::loadChecked(const builds::Build& build) {
    // An item the shops do not sell is loaded like any other; a hero the taverns do not
    // show, or an item the data lacks, is not.
    if (const std::optional<builds::CodeError> error =
            builds::checkAgainstData(build, heroes_, items_)) {
        return refuse(display::translate(builds::problemMessage(*error)));
    }
    links_.loadBuild(build);
    return ActionResult::done();
}

ActionResult WorkbenchWindow::renameSavedBuild(const std::string& from, const std::string& to) {
    const std::string trimmed = builds::cleanBuildName(to);
    // An empty `from` is how the saved tab names the last build (see connectSavedTab), which is
    // not an entry of the store.
    if (from.empty() || trimmed.empty()) {
        return refuse(tr("请选择一个已存构建并输入新名称").toStdString());
    }
    return savedChanged(saved_.rename(from, trimmed),
                        tr("已重命名为 %1").arg(u8(trimmed)).toStdString());
}

ActionResult WorkbenchWindow::deleteSavedBuild(const std::string& name) {
    if (name.empty()) {
        return refuse(tr("请选择一个已存构建").toStdString());
    }
    // Read before the removal, since afterwards the code is gone and there would be nothing to
    // undo with.
    const std::optional<std::string> code = savedCode(name);
    ActionResult removed = saved_.remove(name);
    if (removed && code) {
        keepForUndo(NamedBuild{name, *code});
        return savedChanged(std::move(removed),
                            tr("已删除 %1 (可撤销)").arg(u8(name)).toStdString());
    }
    return savedChanged(std::move(removed), tr("已删除 %1").arg(u8(name)).toStdString());
}

// Pins are numbered from 1, as the player sees them, while pins_ counts from 0. With three pins, 1
// to 3 pass and 0 and 4 are refused. The other pin actions call this first, because number - 1
// would wrap round for 0.
ActionResult WorkbenchWindow::checkPin(std::size_t number) {
    if (number < 1 || number > pins_.size()) {
        return refuse(tr("没有固定%1").arg(number).toStdString());
    }
    return ActionResult::done();
}

ActionResult WorkbenchWindow::savePin(std::size_t number, const std::string& name) {
    if (ActionResult there = checkPin(number); !there) {
        return there;
    }
    const std::string code = builds::encodeBuildCode(pins_[number - 1]);
    // The button of the compare tab passes an empty name, which leads to the default below: the
    // pin's number and its code.
    const std::string trimmed = builds::cleanBuildName(name);
    // The default name follows the interface's language; a name once saved stays.
    const std::string chosen =
        trimmed.empty() ? tr("固定%1 %2").arg(QString::number(number), u8(code)).toStdString()
                        : trimmed;
    return savedChanged(saved_.save(chosen, code), tr("已保存 %1").arg(u8(chosen)).toStdString());
}

// Copies the code of the pin itself, not of the build in the main window, which
// WorkbenchHost::copyBuild does.
ActionResult WorkbenchWindow::copyPin(std::size_t number) {
    if (ActionResult there = checkPin(number); !there) {
        return there;
    }
    const QString code = u8(builds::encodeBuildCode(pins_[number - 1]));
    QGuiApplication::clipboard()->setText(code);
    report(tr("已复制 ") + code);
    return ActionResult::done();
}

ActionResult WorkbenchWindow::loadPin(std::size_t number) {
    if (ActionResult there = checkPin(number); !there) {
        return there;
    }
    const builds::Build pinned = pins_[number - 1];
    // Goes straight to loadChecked, since a pin is held as a build and has no code to decode.
    if (ActionResult loaded = loadChecked(pinned); !loaded) {
        return loaded;
    }
    report(tr("已载入固定%1").arg(number));
    return ActionResult::done();
}

}  // namespace ui
