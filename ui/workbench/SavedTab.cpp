/*
 * Shows a list of builds over a row of controls and turns clicks into signals; no build or file is
 * changed here. The owner fills the list with showBuilds and sets the undo button with showUndo,
 * and has to call them again after a change, since a click alone updates neither. Each list item
 * carries its build's name as data, which selectedName reads back for the load, rename and delete
 * signals.
 */
#include "ui/workbench/SavedTab.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

#include "display/SavedBuildTexts.h"
#include "ui/widgets/ControlProps.h"

namespace ui {

SavedTab::SavedTab(QWidget* parent) : QWidget(parent) {
    QWidget* page = this;
    auto* layout = new QVBoxLayout(page);
    savedList_ = new QListWidget;
    savedList_->setObjectName(QStringLiteral("WorkbenchSaved"));
    connect(savedList_, &QListWidget::itemDoubleClicked, this, [this] { loadSelected(); });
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
    connect(undoButton_, &QPushButton::clicked, this, [this] { Q_EMIT undoRequested(); });
    save->setObjectName(QStringLiteral("WorkbenchSaveBuild"));
    rename->setObjectName(QStringLiteral("WorkbenchRenameBuild"));
    remove->setObjectName(QStringLiteral("WorkbenchDeleteBuild"));
    load->setObjectName(QStringLiteral("WorkbenchLoadBuild"));
    connect(save, &QPushButton::clicked, this,
            [this] { Q_EMIT saveRequested(saveNameEdit_->text().toStdString()); });
    // The old name is empty when no row or the last build's row is selected, so the receiver has
    // to expect that.
    connect(rename, &QPushButton::clicked, this, [this] {
        Q_EMIT renameRequested(selectedName(), saveNameEdit_->text().toStdString());
    });
    connect(remove, &QPushButton::clicked, this,
            [this] { Q_EMIT deleteRequested(selectedName()); });
    connect(load, &QPushButton::clicked, this, [this] { loadSelected(); });
    for (QPushButton* button : {save, rename, remove, load, undoButton_}) {
        row->addWidget(button);
    }
    // The row's widgets were made without a parent; joining the page's layout gives them to the
    // page, which then deletes them.
    layout->addLayout(row);
}

void SavedTab::showBuilds(const std::string& previousLast, const std::vector<NamedBuild>& builds) {
    // Taken before clear(), which deletes the items and loses the current row.
    const int selected = savedList_->currentRow();
    savedList_->clear();
    if (!previousLast.empty()) {
        auto* last =
            new QListWidgetItem(u8(display::lastBuildCaption() + "  " + previousLast), savedList_);
        last->setData(Qt::UserRole, u8(previousLast));
        // The empty name is what marks this row as the last build.
        last->setData(Qt::UserRole + 1, QString());
    }
    for (const NamedBuild& entry : builds) {
        auto* item = new QListWidgetItem(u8(entry.name + "  " + entry.code), savedList_);
        item->setData(Qt::UserRole, u8(entry.code));
        item->setData(Qt::UserRole + 1, u8(entry.name));
    }
    // With row 4 selected and only 4 rows left, min(4, 3) selects the new last row; -1, for no
    // selection or an empty list, selects nothing.
    savedList_->setCurrentRow(std::min(selected, savedList_->count() - 1));
}

void SavedTab::showUndo(const std::optional<NamedBuild>& undo) {
    undoButton_->setEnabled(undo.has_value());
    // Both texts go into one arg() call, so a "%2" inside a build's name is not taken for a place
    // to fill.
    undoButton_->setToolTip(undo ? tr("恢复 %1  %2").arg(u8(undo->name), u8(undo->code))
                                 : QString());
}

std::string SavedTab::selectedName() const {
    const QListWidgetItem* item = savedList_->currentItem();
    return item != nullptr ? item->data(Qt::UserRole + 1).toString().toStdString() : std::string();
}

void SavedTab::loadSelected() {
    // An empty name also stands for the last build, so a missing selection must be caught here or
    // it would load that one.
    if (savedList_->currentItem() != nullptr) {
        Q_EMIT loadRequested(selectedName());
    }
}

}  // namespace ui
