/*
 * Lets the user search a catalog of items and put the finds on a kept or an excluded list. The two
 * lists are themselves the store of the choice: each row carries its serial number, kept() and
 * excluded() read the numbers back, and changes other than removals rewrite a whole list through
 * fill(). The catalog serves the search and the naming of rows, so a chosen serial survives a
 * catalog that lacks it. Typing, or a new catalog, rebuilds the list of finds.
 */
#include "ui/workbench/ItemPicker.h"

#include <QAction>
#include <QCoreApplication>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

#include "display/ItemNames.h"
#include "display/ItemSearch.h"
#include "ui/widgets/ControlProps.h"

namespace ui {

namespace {

// The item data role that holds a row's serial number in all three lists, so the number is never
// parsed from the label.
constexpr int kSerialRole = Qt::UserRole;

QStringList wordsOf(const std::vector<std::string>& words) {
    QStringList list;
    for (const std::string& word : words) {
        list << u8(word);
    }
    return list;
}

// Returns the serials in row order, repeated ones included.
std::vector<std::int32_t> serialsOf(const QListWidget* list) {
    std::vector<std::int32_t> serials;
    for (int row = 0; row < list->count(); ++row) {
        serials.push_back(list->item(row)->data(kSerialRole).toInt());
    }
    return serials;
}

// A chosen list: a double click or Delete takes the item off.
QListWidget* chosenList(QWidget* parent) {
    auto* list = new QListWidget(parent);
    // Deleting a QListWidgetItem also takes its row out of the list, so no further call is needed.
    QObject::connect(list, &QListWidget::itemDoubleClicked, list,
                     [](QListWidgetItem* item) { delete item; });
    auto* remove = new QAction(list);
    remove->setShortcut(QKeySequence::Delete);
    // Delete acts only on the list that has the focus. With a window-wide shortcut the actions of
    // the two lists would compete for the same key.
    remove->setShortcutContext(Qt::WidgetShortcut);
    // With no current row this deletes a null pointer, which does nothing.
    QObject::connect(remove, &QAction::triggered, list, [list] { delete list->currentItem(); });
    list->addAction(remove);
    return list;
}

}  // namespace

ItemPicker::ItemPicker(QWidget* parent) : QWidget(parent) {
    search_ = new QLineEdit(this);
    search_->setObjectName(QStringLiteral("OptimizerItemSearch"));
    search_->setPlaceholderText(
        QCoreApplication::translate("ItemPicker", "物品名称、商店(如 商店3)、数值(如 敏捷)或编号"));
    search_->setClearButtonEnabled(true);
    found_ = new QListWidget(this);
    found_->setObjectName(QStringLiteral("OptimizerItemsFound"));
    found_->setToolTip(QCoreApplication::translate("ItemPicker", "双击保留该物品"));
    kept_ = chosenList(this);
    kept_->setObjectName(QStringLiteral("OptimizerKept"));
    kept_->setToolTip(
        QCoreApplication::translate("ItemPicker", "每套配装都带的物品；双击或按 Delete 移除"));
    excluded_ = chosenList(this);
    excluded_->setObjectName(QStringLiteral("OptimizerExcluded"));
    excluded_->setToolTip(
        QCoreApplication::translate("ItemPicker", "配装中不用的物品；双击或按 Delete 移除"));
    auto* keep = new QPushButton(QCoreApplication::translate("ItemPicker", "保留 →"), this);
    auto* exclude = new QPushButton(QCoreApplication::translate("ItemPicker", "排除 →"), this);

    auto* buttons = new QVBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(keep);
    buttons->addWidget(exclude);
    buttons->addStretch(1);
    auto* layout = new QGridLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(search_, 0, 0);
    layout->addWidget(new QLabel(QCoreApplication::translate("ItemPicker", "保留物品"), this), 0,
                      2);
    layout->addWidget(new QLabel(QCoreApplication::translate("ItemPicker", "排除物品"), this), 0,
                      3);
    layout->addWidget(found_, 1, 0);
    layout->addLayout(buttons, 1, 1);
    layout->addWidget(kept_, 1, 2);
    layout->addWidget(excluded_, 1, 3);
    layout->setColumnStretch(0, 2);
    layout->setColumnStretch(2, 1);
    layout->setColumnStretch(3, 1);

    connect(search_, &QLineEdit::textChanged, this, &ItemPicker::showFound);
    // The item is turned into its row number so that a double click and the buttons share
    // keepFound().
    connect(found_, &QListWidget::itemDoubleClicked, this,
            [this](QListWidgetItem* item) { keepFound(found_->row(item)); });
    // With nothing selected currentRow() is -1, which add() ignores.
    connect(keep, &QPushButton::clicked, this, [this] { keepFound(found_->currentRow()); });
    connect(exclude, &QPushButton::clicked, this, [this] { excludeFound(found_->currentRow()); });
}

// The catalog must be replaced first, because setChosen() relabels the rows through label(), which
// looks names up in it. kept() and excluded() return copies, so clearing the lists does not lose
// the serials.
void ItemPicker::setCatalog(std::vector<builds::CatalogItem> catalog) {
    catalog_ = std::move(catalog);
    setChosen(kept(), excluded());  // their names from the new catalog
    showFound();
}

// A changed text makes the line edit emit textChanged, which runs showFound(); no direct call is
// needed.
void ItemPicker::setSearch(const QString& text) {
    search_->setText(text);
}

std::vector<std::int32_t> ItemPicker::kept() const {
    return serialsOf(kept_);
}

std::vector<std::int32_t> ItemPicker::excluded() const {
    return serialsOf(excluded_);
}

// Replaces both lists whole. Serials are not checked against the catalog or against the other
// list.
void ItemPicker::setChosen(const std::vector<std::int32_t>& kept,
                           const std::vector<std::int32_t>& excluded) {
    fill(kept_, kept);
    fill(excluded_, excluded);
}

void ItemPicker::keepFound(int row) {
    add(kept_, row);
}

void ItemPicker::excludeFound(int row) {
    add(excluded_, row);
}

// Rebuilds the finds from scratch in catalog order. The words of an item are worked out once and
// serve both the match and the row's tooltip, which shows the user what else can be searched for.
void ItemPicker::showFound() {
    found_->clear();
    const display::ItemSearch search(search_->text().toStdString());
    for (const builds::CatalogItem& item : catalog_) {
        const std::vector<std::string> words = display::itemSearchWords(item);
        if (search.matches(item.serial, display::itemName(item), words)) {
            auto* row = new QListWidgetItem(label(item.serial), found_);
            row->setData(kSerialRole, item.serial);
            row->setToolTip(wordsOf(words).join(QCoreApplication::translate("ItemPicker", "、")));
        }
    }
}

void ItemPicker::add(QListWidget* list, int foundRow) {
    if (foundRow < 0 || foundRow >= found_->count()) {
        return;
    }
    // The lambda runs before fill() is entered, so the old serials are read before the list is
    // cleared. The new one goes last: 98, 102 plus 7 gives 98, 102, 7. An item already there is
    // added again.
    fill(list, [&] {
        std::vector<std::int32_t> serials = serialsOf(list);
        serials.push_back(found_->item(foundRow)->data(kSerialRole).toInt());
        return serials;
    }());
}

void ItemPicker::fill(QListWidget* list, const std::vector<std::int32_t>& serials) {
    list->clear();
    for (const std::int32_t serial : serials) {
        auto* row = new QListWidgetItem(label(serial), list);
        row->setData(kSerialRole, serial);
    }
}

// An item that is not in the catalog, or has no name, gets the general word, as in "物品 #98". The
// name is joined on with + and not put through arg(), so a percent sign in it does no harm.
QString ItemPicker::label(std::int32_t serial) const {
    const auto item =
        std::find_if(catalog_.begin(), catalog_.end(),
                     [&](const builds::CatalogItem& each) { return each.serial == serial; });
    const QString name = item == catalog_.end() ? QString() : u8(display::itemName(*item));
    return (name.isEmpty() ? QCoreApplication::translate("ItemPicker", "物品") : name) +
           QStringLiteral(" #%1").arg(serial);
}

}  // namespace ui
