/*
 * Lays out the controls of the ranking above its table and passes the player's choices on as
 * signals. Data runs from the caller's vector through the model and the sorting proxy to the view;
 * no item is ranked here. A chosen figure or slot goes out as a signal, and the owner calls
 * reset() once the vector holds the new ranking. View rows are proxy rows, so each has to be
 * mapped to the source before it is used on the ranking.
 */
#include "ui/workbench/RankingTab.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QTableView>
#include <QVBoxLayout>

#include "display/BuildSheet.h"
#include "ui/widgets/ControlProps.h"
#include "ui/workbench/RankingModel.h"

namespace ui {

RankingTab::RankingTab(const std::vector<builds::ItemGain>& ranking, std::size_t replaceSlot,
                       Links links, QWidget* parent)
    : QWidget(parent), ranking_(ranking), links_(std::move(links)) {
    QWidget* page = this;
    auto* layout = new QVBoxLayout(page);
    auto* row = new QHBoxLayout;
    row->addWidget(new QLabel(tr("项目:")));
    rankFigureBox_ = new QComboBox;
    rankFigureBox_->setObjectName(QStringLiteral("WorkbenchRankFigure"));
    // Each entry carries its figure as data, so that the signal below and showFigure() go by the
    // figure and not by its place in the box.
    for (const builds::FigureInfo& info : builds::goalFigures()) {
        rankFigureBox_->addItem(u8(display::figureCaption(info.figure)),
                                static_cast<int>(info.figure));
    }
    // Connected after the box is filled, because adding the first entry to an empty box already
    // changes its current index.
    connect(rankFigureBox_, &QComboBox::currentIndexChanged, this, [this](int index) {
        Q_EMIT figureChosen(static_cast<builds::Figure>(rankFigureBox_->itemData(index).toInt()));
    });
    row->addWidget(rankFigureBox_);
    row->addWidget(new QLabel(tr("物品栏满时替换:")));
    replaceSlotBox_ = new QComboBox;
    for (int slot = 1; slot <= 6; ++slot) {
        replaceSlotBox_->addItem(tr("第%1格").arg(slot));
    }
    // Set before the connection, so the starting slot is not reported as a choice. The captions
    // count from 1 and the indexes from 0: slot 2 shows as the third entry.
    replaceSlotBox_->setCurrentIndex(static_cast<int>(replaceSlot));
    connect(replaceSlotBox_, &QComboBox::currentIndexChanged, this,
            [this](int index) { Q_EMIT replaceSlotChosen(static_cast<std::size_t>(index)); });
    row->addWidget(replaceSlotBox_);
    row->addStretch(1);
    layout->addLayout(row);

    auto* findRow = new QHBoxLayout;
    findRow->addWidget(new QLabel(tr("查找:")));
    rankingFilter_ = new QLineEdit;
    rankingFilter_->setObjectName(QStringLiteral("WorkbenchRankingFilter"));
    // The optimizer's item list is searched the same way, and says so in the same words.
    rankingFilter_->setPlaceholderText(
        QCoreApplication::translate("ItemPicker", "物品名称、商店(如 商店3)、数值(如 敏捷)或编号"));
    rankingFilter_->setClearButtonEnabled(true);
    // The proxy is created further down. The lambda reads the member when the text changes, so no
    // text may be set in the box before rankingProxy_ exists.
    connect(rankingFilter_, &QLineEdit::textChanged, this,
            [this](const QString& text) { rankingProxy_->setSearch(text); });
    findRow->addWidget(rankingFilter_, 1);
    layout->addLayout(findRow);

    // The pictures go through the tab's own cache, while names and search words come directly from
    // the links.
    rankingModel_ =
        new RankingModel(ranking_,
                         {links_.itemName, [this](std::int32_t serial) { return itemIcon(serial); },
                          links_.searchWords},
                         this);
    rankingProxy_ = new RankingSearch(rankingModel_, this);
    rankingView_ = new QTableView(page);
    rankingView_->setModel(rankingProxy_);
    rankingView_->setObjectName(QStringLiteral("WorkbenchRanking"));
    rankingView_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    rankingView_->setSelectionBehavior(QAbstractItemView::SelectRows);
    rankingView_->setTabKeyNavigation(false);
    rankingView_->verticalHeader()->setVisible(false);
    rankingView_->setIconSize(QSize(24, 24));
    // Switching sorting on sorts at once by the header's current column, so the order by gain has
    // to be set after it.
    rankingView_->setSortingEnabled(true);
    // Best gain first until the player sorts by another column.
    rankingView_->sortByColumn(RankingModel::Gain, Qt::DescendingOrder);
    rankingView_->setToolTip(tr("双击: 在主窗口买下该物品"));
    connect(rankingView_, &QTableView::doubleClicked, this, [this](const QModelIndex& index) {
        // The clicked index belongs to the proxy. With the table sorted or searched, its row
        // number would name a different item in the model.
        const QModelIndex source = rankingProxy_->mapToSource(index);
        if (source.isValid()) {
            Q_EMIT buyRequested(rankingModel_->serialAt(source.row()));
        }
    });
    layout->addWidget(rankingView_, 1);
}

void RankingTab::reset(builds::Figure figure, const std::string& separator) {
    rankingModel_->reset(figure, separator);
}

// setCurrentIndex() runs the connected handler before it returns, so figureChosen has already been
// sent when the caller gets true. With the figure already shown, nothing is sent.
bool RankingTab::showFigure(builds::Figure figure) {
    const int index = rankFigureBox_->findData(static_cast<int>(figure));
    if (rankFigureBox_->currentIndex() == index) {
        return false;
    }
    rankFigureBox_->setCurrentIndex(index);
    return true;
}

// The slot counts from 0, as the box's indexes do. As in showFigure(), a change sends its signal
// before this returns.
bool RankingTab::showReplaceSlot(std::size_t slot) {
    if (replaceSlotBox_->currentIndex() == static_cast<int>(slot)) {
        return false;
    }
    replaceSlotBox_->setCurrentIndex(static_cast<int>(slot));
    return true;
}

// Goes through the box, so that the text shown and the filter agree. Setting the text it already
// holds sends no textChanged and filters nothing again.
void RankingTab::setSearch(const QString& text) {
    rankingFilter_->setText(text);
}

std::string RankingTab::search() const {
    return rankingFilter_->text().trimmed().toStdString();
}

// Walks the proxy's rows, which gives the visible items in their sorted order, and copies each
// gain from the ranking by its source row.
std::vector<builds::ItemGain> RankingTab::shown() const {
    std::vector<builds::ItemGain> shown;
    for (int row = 0; row < rankingProxy_->rowCount(); ++row) {
        const QModelIndex source = rankingProxy_->mapToSource(rankingProxy_->index(row, 0));
        shown.push_back(ranking_[static_cast<std::size_t>(source.row())]);
    }
    return shown;
}

// A missing or unreadable picture is cached as an empty icon, so its file is not tried again at
// each repaint. The reference points into the hash and may not outlive the next insert; the
// model's lambda returns a copy.
const QIcon& RankingTab::itemIcon(std::int32_t serial) {
    const auto found = itemIcons_.constFind(serial);
    if (found != itemIcons_.constEnd()) {
        return *found;
    }
    const QPixmap picture(
        links_.dataPath("\\Data\\Image\\Item\\" + std::to_string(serial) + ".jpg"));
    return *itemIcons_.insert(serial, picture.isNull() ? QIcon() : QIcon(picture));
}

}  // namespace ui
