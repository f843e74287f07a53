// The workbench's actions on kept builds: the tab of saved builds, and the buttons on
// saved builds and pins that the scripted mode shares.
#include <QClipboard>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>
#include <variant>

#include "model/BuildCode.h"
#include "ui/widgets/ControlProps.h"
#include "ui/workbench/SavedBuilds.h"
#include "ui/workbench/WorkbenchWindow.h"

namespace ui {

QWidget* WorkbenchWindow::makeSavedTab() {
    auto* page = new QWidget;
    auto* layout = new QVBoxLayout(page);
    savedList_ = new QListWidget;
    savedList_->setObjectName(QStringLiteral("WorkbenchSaved"));
    connect(savedList_, &QListWidget::itemDoubleClicked, this, [this] { loadSelectedSaved(); });
    layout->addWidget(savedList_, 1);
    auto* row = new QHBoxLayout;
    row->addWidget(new QLabel(tr("名称:")));
    saveNameEdit_ = new QLineEdit;
    saveNameEdit_->setObjectName(QStringLiteral("WorkbenchSaveName"));
    row->addWidget(saveNameEdit_, 1);
    auto* save = new QPushButton(tr("保存当前构建"));
    auto* rename = new QPushButton(tr("重命名"));
    auto* remove = new QPushButton(tr("删除"));
    auto* load = new QPushButton(tr("载入"));
    undoButton_ = new QPushButton(tr("撤销"));
    undoButton_->setObjectName(QStringLiteral("WorkbenchUndoSaved"));
    undoButton_->setEnabled(false);
    connect(undoButton_, &QPushButton::clicked, this, [this] { undoSavedChange(); });
    save->setObjectName(QStringLiteral("WorkbenchSaveBuild"));
    rename->setObjectName(QStringLiteral("WorkbenchRenameBuild"));
    remove->setObjectName(QStringLiteral("WorkbenchDeleteBuild"));
    load->setObjectName(QStringLiteral("WorkbenchLoadBuild"));
    connect(save, &QPushButton::clicked, this,
            [this] { saveBuild(saveNameEdit_->text().toStdString()); });
    connect(rename, &QPushButton::clicked, this,
            [this] { renameSavedBuild(selectedSavedName(), saveNameEdit_->text().toStdString()); });
    connect(remove, &QPushButton::clicked, this, [this] { deleteSavedBuild(selectedSavedName()); });
    connect(load, &QPushButton::clicked, this, [this] { loadSelectedSaved(); });
    for (QPushButton* button : {save, rename, remove, load, undoButton_}) {
        row->addWidget(button);
    }
    layout->addLayout(row);
    return page;
}

std::optional<std::string> WorkbenchWindow::savedCode(const std::string& name) const {
    const NamedBuild* found = saved_.find(name);
    return found != nullptr ? std::optional<std::string>(found->code) : std::nullopt;
}

void WorkbenchWindow::keepForUndo(std::optional<NamedBuild> before) {
    undo_ = std::move(before);
    undoButton_->setEnabled(undo_.has_value());
    undoButton_->setToolTip(undo_ ? tr("恢复 %1  %2").arg(u8(undo_->name), u8(undo_->code))
                                  : QString());
}

ActionResult WorkbenchWindow::undoSavedChange() {
    if (!undo_) {
        return refuse(tr("没有可撤销的删除或覆盖").toStdString());
    }
    const NamedBuild before = *undo_;
    ActionResult saved = saved_.save(before.name, before.code);
    if (saved) {
        keepForUndo(std::nullopt);
    }
    return savedChanged(std::move(saved), tr("已恢复 %1").arg(u8(before.name)).toStdString());
}

void WorkbenchWindow::showSaved() {
    const int selected = savedList_->currentRow();
    savedList_->clear();
    if (!previousLast_.empty()) {
        auto* last = new QListWidgetItem(
            u8(std::string(builds::kLastBuildName) + "  " + previousLast_), savedList_);
        last->setData(Qt::UserRole, u8(previousLast_));
        last->setData(Qt::UserRole + 1, QString());
    }
    for (const NamedBuild& entry : saved_.builds()) {
        auto* item = new QListWidgetItem(u8(entry.name + "  " + entry.code), savedList_);
        item->setData(Qt::UserRole, u8(entry.code));
        item->setData(Qt::UserRole + 1, u8(entry.name));
    }
    savedList_->setCurrentRow(std::min(selected, savedList_->count() - 1));
}

std::string WorkbenchWindow::selectedSavedName() const {
    const QListWidgetItem* item = savedList_->currentItem();
    return item != nullptr ? item->data(Qt::UserRole + 1).toString().toStdString() : std::string();
}

void WorkbenchWindow::loadSelectedSaved() {
    const QListWidgetItem* item = savedList_->currentItem();
    if (item == nullptr) {
        return;
    }
    const std::string name = selectedSavedName();
    if (name.empty()) {
        loadLastBuild();
    } else {
        loadSavedBuild(name);
    }
}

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

ActionResult WorkbenchWindow::savedChanged(ActionResult result, const std::string& done) {
    showSaved();
    report(u8(result ? done : result.reason()));
    return result;
}

ActionResult WorkbenchWindow::saveBuild(const std::string& name) {
    const std::string trimmed = builds::cleanBuildName(name);
    if (trimmed.empty()) {
        return refuse(tr("请先输入名称").toStdString());
    }
    const std::string code = builds::encodeBuildCode(build_);
    const std::optional<std::string> replaced = savedCode(trimmed);
    ActionResult saved = saved_.save(trimmed, code);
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
        return refuse(tr("没有%1").arg(u8(builds::kLastBuildName)).toStdString());
    }
    return loadCode(previousLast_, std::string(builds::kLastBuildName));
}

ActionResult WorkbenchWindow::loadCode(const std::string& code, const std::string& what) {
    const std::variant<builds::Build, builds::CodeError> decoded = builds::decodeBuildCode(code);
    if (const auto* error = std::get_if<builds::CodeError>(&decoded)) {
        return refuse(what + ": " + builds::problemText(*error));
    }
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
        return refuse(builds::problemText(*error));
    }
    links_.loadBuild(build);
    return ActionResult::done();
}

ActionResult WorkbenchWindow::renameSavedBuild(const std::string& from, const std::string& to) {
    const std::string trimmed = builds::cleanBuildName(to);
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
    const std::optional<std::string> code = savedCode(name);
    ActionResult removed = saved_.remove(name);
    if (removed && code) {
        keepForUndo(NamedBuild{name, *code});
        return savedChanged(std::move(removed),
                            tr("已删除 %1 (可撤销)").arg(u8(name)).toStdString());
    }
    return savedChanged(std::move(removed), tr("已删除 %1").arg(u8(name)).toStdString());
}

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
    const std::string trimmed = builds::cleanBuildName(name);
    const std::string chosen =
        trimmed.empty() ? "固定" + std::to_string(number) + " " + code : trimmed;
    return savedChanged(saved_.save(chosen, code), tr("已保存 %1").arg(u8(chosen)).toStdString());
}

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
    if (ActionResult loaded = loadChecked(pinned); !loaded) {
        return loaded;
    }
    report(tr("已载入固定%1").arg(number));
    return ActionResult::done();
}

}  // namespace ui
