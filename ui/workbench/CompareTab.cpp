/*
 * Lays out the comparison page, a table above a row of buttons and boxes, and turns what the
 * player does there into signals. The tab changes no build or pin itself: its owner acts on the
 * signals and reports back through reset, fitColumns and showBaseline. The rows are handed over
 * once, in the constructor; reset passes just the format, labels and baseline.
 */
#include "ui/workbench/CompareTab.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTableView>
#include <QVBoxLayout>

#include "ui/workbench/SheetModels.h"

namespace ui {

CompareTab::CompareTab(const display::SheetRow& current, const std::vector<display::SheetRow>& pins,
                       std::size_t maxPins, QWidget* parent)
    : QWidget(parent) {
    QWidget* page = this;
    auto* layout = new QVBoxLayout(page);
    compareModel_ = new CompareModel(current, pins, this);
    compareTable_ = makeSheetView(page, compareModel_);
    compareTable_->verticalHeader()->setVisible(true);
    compareTable_->setObjectName(QStringLiteral("WorkbenchCompare"));
    layout->addWidget(compareTable_, 1);

    // These widgets start without a parent; adding the row to the page's layout gives them to this
    // tab, which then deletes them.
    auto* row = new QHBoxLayout;
    auto* choice = new QComboBox;
    // The box lists all maxPins numbers however many pins exist, so a signal may carry a number
    // that has no pin yet.
    for (std::size_t n = 1; n <= maxPins; ++n) {
        choice->addItem(tr("固定%1").arg(n));
    }
    // Read at the moment of the click: the first entry, index 0, is pin 1.
    const auto chosen = [choice] { return static_cast<std::size_t>(choice->currentIndex()) + 1; };
    auto* pinButton = new QPushButton(tr("固定当前构建"));
    auto* load = new QPushButton(tr("载入"));
    auto* copy = new QPushButton(tr("复制代码"));
    auto* save = new QPushButton(tr("保存"));
    auto* remove = new QPushButton(tr("取消固定"));
    choice->setObjectName(QStringLiteral("WorkbenchPinChoice"));
    pinButton->setObjectName(QStringLiteral("WorkbenchPin"));
    load->setObjectName(QStringLiteral("WorkbenchLoadPin"));
    copy->setObjectName(QStringLiteral("WorkbenchCopyPin"));
    save->setObjectName(QStringLiteral("WorkbenchSavePin"));
    remove->setObjectName(QStringLiteral("WorkbenchUnpin"));
    connect(pinButton, &QPushButton::clicked, this, [this] { Q_EMIT pinRequested(); });
    connect(load, &QPushButton::clicked, this, [this, chosen] { Q_EMIT loadRequested(chosen()); });
    connect(copy, &QPushButton::clicked, this, [this, chosen] { Q_EMIT copyRequested(chosen()); });
    connect(save, &QPushButton::clicked, this, [this, chosen] { Q_EMIT saveRequested(chosen()); });
    connect(remove, &QPushButton::clicked, this,
            [this, chosen] { Q_EMIT unpinRequested(chosen()); });
    row->addWidget(pinButton);
    row->addWidget(choice);
    for (QPushButton* button : {load, copy, save, remove}) {
        row->addWidget(button);
    }
    row->addStretch(1);
    row->addWidget(new QLabel(tr("差值基准:")));
    baselineBox_ = new QComboBox;
    baselineBox_->setObjectName(QStringLiteral("WorkbenchBaseline"));
    baselineBox_->addItem(tr("当前构建"));
    for (std::size_t n = 1; n <= maxPins; ++n) {
        baselineBox_->addItem(tr("固定%1").arg(n));
    }
    // Connected after the box is filled, because the first entry added moves the index from -1 to
    // 0 and would announce a baseline nobody chose. The index needs no shift here: entry 0 is the
    // current build and entry N is pin N.
    connect(baselineBox_, &QComboBox::currentIndexChanged, this,
            [this](int index) { Q_EMIT baselineChosen(static_cast<std::size_t>(index)); });
    row->addWidget(baselineBox_);
    layout->addLayout(row);
}

// Sets the baseline of the table alone; the box follows through showBaseline.
void CompareTab::reset(const SheetFormat& format, const QStringList& pinLabels,
                       std::size_t baseline) {
    compareModel_->reset(format, pinLabels, baseline);
}

void CompareTab::fitColumns() {
    compareTable_->resizeColumnsToContents();
}

bool CompareTab::showBaseline(std::size_t baseline, bool quietly) {
    if (baselineBox_->currentIndex() == static_cast<int>(baseline)) {
        return false;
    }
    // A blocker on a null pointer does nothing, so the box is silenced just when `quietly` is set,
    // until the function returns. Otherwise baselineChosen goes out before the caller gets its
    // result.
    const QSignalBlocker quiet(quietly ? baselineBox_ : nullptr);
    baselineBox_->setCurrentIndex(static_cast<int>(baseline));
    return true;
}

}  // namespace ui
