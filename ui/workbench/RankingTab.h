#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include <QHash>
#include <QIcon>
#include <QWidget>

#include "model/BuildFigures.h"
#include "model/ItemRanking.h"

class QComboBox;
class QLineEdit;
class QTableView;

namespace ui {

class RankingModel;
class RankingSearch;

// The workbench tab "物品排行": the items of the ranking the window holds, ranked by
// what each adds to the chosen figure when bought into the current build (into the
// chosen slot when the inventory is full), found by name, shop or number, sorted by
// any column; a double click asks to buy the item.
class RankingTab : public QWidget {
    Q_OBJECT

  public:
    struct Links {
        // The item's name in the shops.
        std::function<std::string(std::int32_t)> itemName;
        // A picture file under the data folder by its backslash-separated relative path.
        std::function<QString(const std::string&)> dataPath;
        // The words besides its name an item is found by: its shop and the figures it
        // raises (display::itemSearchWords).
        std::function<std::vector<std::string>(std::int32_t)> searchWords;
    };

    RankingTab(const std::vector<builds::ItemGain>& ranking, std::size_t replaceSlot, Links links,
               QWidget* parent = nullptr);

    // The ranking changed: the table reads it again, its values and gains written as
    // `figure` writes them, with `separator`.
    void reset(builds::Figure figure, const std::string& separator);
    // Show a figure or a slot in their boxes; each returns whether that changed the
    // box, which then tells figureChosen or replaceSlotChosen.
    bool showFigure(builds::Figure figure);
    bool showReplaceSlot(std::size_t slot);
    // The text of the search box (RankingSearch), trimmed; setting it searches.
    void setSearch(const QString& text);
    std::string search() const;
    // The ranked items as the table shows them: found by the search, in its order.
    std::vector<builds::ItemGain> shown() const;

  Q_SIGNALS:
    void figureChosen(builds::Figure figure);
    // The slot (0 to 5) a ranked item replaces when the inventory is full.
    void replaceSlotChosen(std::size_t slot);
    void buyRequested(std::int32_t serial);

  private:
    // The item's picture, read once.
    const QIcon& itemIcon(std::int32_t serial);

    const std::vector<builds::ItemGain>& ranking_;
    Links links_;
    QHash<std::int32_t, QIcon> itemIcons_;

    QComboBox* rankFigureBox_ = nullptr;
    QComboBox* replaceSlotBox_ = nullptr;
    QLineEdit* rankingFilter_ = nullptr;
    RankingModel* rankingModel_ = nullptr;
    RankingSearch* rankingProxy_ = nullptr;
    QTableView* rankingView_ = nullptr;
};

}  // namespace ui
