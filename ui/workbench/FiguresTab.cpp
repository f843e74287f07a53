/*
 * Lays out the page of the current build: the code field with its buttons, the target armour box
 * and the table of figures. Keys, buttons and edits end in signals for the owner, which does the
 * work and shows the outcome through reset, fitColumns, showCode and showTargetArmour. The table
 * uses the same model as the comparison tab, given an empty list of pins.
 */
#include "ui/workbench/FiguresTab.h"

#include <QDoubleSpinBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

#include <vector>

#include "model/TargetArmour.h"
#include "ui/workbench/BuildShortcuts.h"
#include "ui/workbench/SheetModels.h"

namespace ui {

namespace {

// The figures tab is the comparison without pins.
const std::vector<display::SheetRow> kNoPins;

}  // namespace

FiguresTab::FiguresTab(const display::SheetRow& current, QWidget* parent) : QWidget(parent) {
    QWidget* page = this;
    auto* layout = new QVBoxLayout(page);
    auto* codeRow = new QHBoxLayout;
    codeRow->addWidget(new QLabel(tr("构建代码:")));
    codeEdit_ = new QLineEdit;
    codeEdit_->setObjectName(QStringLiteral("WorkbenchCode"));
    codeEdit_->setToolTip(tr("输入或粘贴构建代码, 按回车载入"));
    // The field's copy and paste keys raise the same signals as the buttons below, so both ways
    // lead to the same action.
    installBuildCodeKeys(
        codeEdit_, [this] { Q_EMIT copyRequested(); }, [this] { Q_EMIT pasteRequested(); });
    // Spaces and line ends around a pasted code are dropped, so " abc " is sent as "abc". Enter in
    // an empty field still sends an empty code.
    connect(codeEdit_, &QLineEdit::returnPressed, this,
            [this] { Q_EMIT codeEntered(codeEdit_->text().trimmed().toStdString()); });
    codeRow->addWidget(codeEdit_, 1);
    auto* copy = new QPushButton(tr("复制(Ctrl+C)"));
    auto* paste = new QPushButton(tr("粘贴(Ctrl+V)"));
    auto* summary = new QPushButton(tr("复制构建说明"));
    summary->setObjectName(QStringLiteral("WorkbenchCopySummary"));
    summary->setToolTip(tr("英雄、等级、物品名称、额外属性和主要数值, 以文字复制"));
    auto* pinButton = new QPushButton(tr("固定当前构建"));
    connect(copy, &QPushButton::clicked, this, [this] { Q_EMIT copyRequested(); });
    connect(summary, &QPushButton::clicked, this, [this] { Q_EMIT summaryRequested(); });
    connect(paste, &QPushButton::clicked, this, [this] { Q_EMIT pasteRequested(); });
    connect(pinButton, &QPushButton::clicked, this, [this] { Q_EMIT pinRequested(); });
    codeRow->addWidget(copy);
    codeRow->addWidget(paste);
    codeRow->addWidget(summary);
    codeRow->addWidget(pinButton);
    layout->addLayout(codeRow);

    auto* armourRow = new QHBoxLayout;
    armourRow->addWidget(new QLabel(tr("目标护甲:")));
    targetArmourEdit_ = new QDoubleSpinBox;
    targetArmourEdit_->setObjectName(QStringLiteral("WorkbenchTargetArmour"));
    // Range and decimals are set before the connection, since either may adjust the value and
    // would then announce an armour nobody chose.
    targetArmourEdit_->setRange(builds::kLowestTargetArmour, builds::kHighestTargetArmour);
    targetArmourEdit_->setDecimals(builds::kTargetArmourDecimals);
    connect(targetArmourEdit_, &QDoubleSpinBox::valueChanged, this,
            [this](double value) { Q_EMIT targetArmourChosen(value); });
    armourRow->addWidget(targetArmourEdit_);
    armourRow->addStretch(1);
    layout->addLayout(armourRow);

    // kNoPins lives at namespace scope, so a reference to it outlasts the tab and its model.
    figuresModel_ = new CompareModel(current, kNoPins, this);
    figuresTable_ = makeSheetView(page, figuresModel_);
    figuresTable_->verticalHeader()->setVisible(true);
    figuresTable_->setObjectName(QStringLiteral("WorkbenchFigures"));
    layout->addWidget(figuresTable_, 1);
}

void FiguresTab::reset(const SheetFormat& format) {
    // No pin labels, and baseline 0, the current build.
    figuresModel_->reset(format, {}, 0);
}

void FiguresTab::fitColumns() {
    figuresTable_->resizeColumnsToContents();
}

void FiguresTab::showCode(const QString& code) {
    // Setting the text does not count as pressing Enter, so a code shown here does not come back
    // as codeEntered.
    codeEdit_->setText(code);
}

bool FiguresTab::showTargetArmour(double armour) {
    // An unchanged value stops here, so an owner that answers targetArmourChosen by showing the
    // same armour starts no loop.
    if (targetArmourEdit_->value() == armour) {
        return false;
    }
    targetArmourEdit_->setValue(armour);
    return true;
}

}  // namespace ui
