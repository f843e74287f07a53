// The keyboard: the controls that take the focus and their order, the groups that
// arrow keys move within, and the level shortcuts.
#include <vector>

#include <QPlainTextEdit>
#include <QShortcut>

#include "ui/Form1.h"
#include "ui/widgets/ArrowGroup.h"
#include "ui/widgets/MultiLineButton.h"
#include "ui/widgets/PictureBox.h"

namespace {

template <class Control, std::size_t N>
std::vector<QWidget*> controlsOf(const std::array<Control*, N>& table) {
    return std::vector<QWidget*>(table.begin(), table.end());
}

}  // namespace

const QKeySequence TForm1::kLevelUpKeys(Qt::CTRL | Qt::Key_Up);
const QKeySequence TForm1::kLevelDownKeys(Qt::CTRL | Qt::Key_Down);

void TForm1::setUpKeyboard() {
    for (auto* pictures : {&imgHeroFaces, &imgItemFaces}) {
        for (ui::PictureBox* picture : *pictures) {
            picture->setPictureRole(ui::PictureRole::Button);
        }
    }
    for (ui::PictureBox* slot : imgItems) {
        slot->setPictureRole(ui::PictureRole::Button);
    }
    imgMyFace->setPictureRole(ui::PictureRole::Button);

    // Tab follows the order the controls were made in: taverns, portraits, the tab
    // pages, the level buttons, the extras, the inventory, the goods and the shops;
    // the author's picture with the about menu comes last.
    QWidget::setTabOrder(bbtnShops[11], imgMyFace);
    // The window opens with the focus on the first tavern button.
    bbtnPubs[0]->setFocus();
    // Tab leaves a memo, as it leaves every other control.
    for (auto* memos : {&memoSkillN1, &memoSkillN2}) {
        for (QPlainTextEdit* memo : *memos) {
            memo->setTabChangesFocus(true);
        }
    }

    // Each group of like controls is one stop of the Tab order.
    new ui::ArrowGroup(controlsOf(bbtnPubs), 12, this);
    new ui::ArrowGroup(controlsOf(imgHeroFaces), 4, this);
    new ui::ArrowGroup(controlsOf(imgItems), 2, this);
    new ui::ArrowGroup(controlsOf(imgItemFaces), 4, this);
    new ui::ArrowGroup(controlsOf(bbtnShops), 12, this);

    // The level shortcuts click the level buttons, whichever control has the focus.
    auto levelKey = [this](const QKeySequence& keys, ui::MultiLineButton* button) {
        auto* shortcut = new QShortcut(keys, this);
        connect(shortcut, &QShortcut::activated, button, &QAbstractButton::click);
    };
    levelKey(kLevelUpKeys, bbtnHeroLvl2);
    levelKey(kLevelDownKeys, bbtnHeroLvl1);
}
