// The small controls with the keyboard and with assistive technology: which keys
// click them, the group a hidden control leaves, and what a picture tells.
#include <gtest/gtest.h>
#include <QAccessible>
#include <QApplication>
#include <QTest>

#include "ui/widgets/ArrowGroup.h"
#include "ui/widgets/MultiLineButton.h"
#include "ui/widgets/PictureBox.h"

// Sends keys, focus changes and accessibility actions to live widgets and observes the outcome
// through click counters, focus policies and the accessible interface. Each counter runs on across
// several steps of a test, so an expected value that stays the same means that the last step gave
// no click. The picture's role decides its keys, its focus and what it tells assistive technology,
// and it is switched on a living widget to show that these follow. The group test is one chain in
// which each step starts from the visibility and focus left by the step before.
TEST(PictureBoxKeys, OnlyAButtonIsClickedByEnterReturnAndSpace) {
    struct Case {
        ui::PictureRole role;
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        int clicks;
    };
    // Keypad Enter arrives with KeypadModifier, which must not suppress the click, whereas Control
    // with Return must.
    const Case cases[] = {
        {ui::PictureRole::Button, Qt::Key_Return, Qt::NoModifier, 1},
        {ui::PictureRole::Button, Qt::Key_Enter, Qt::KeypadModifier, 1},
        {ui::PictureRole::Button, Qt::Key_Space, Qt::NoModifier, 1},
        {ui::PictureRole::Button, Qt::Key_Return, Qt::ControlModifier, 0},
        {ui::PictureRole::Button, Qt::Key_A, Qt::NoModifier, 0},
        {ui::PictureRole::Illustration, Qt::Key_Return, Qt::NoModifier, 0},
        {ui::PictureRole::Decoration, Qt::Key_Space, Qt::NoModifier, 0},
    };
    for (const Case& c : cases) {
        ui::PictureBox picture;
        picture.setPictureRole(c.role);
        int clicks = 0;
        QObject::connect(&picture, &ui::PictureBox::clicked, [&clicks] { ++clicks; });
        QTest::keyClick(&picture, c.key, c.modifiers);
        EXPECT_EQ(clicks, c.clicks) << "key " << c.key << " role " << static_cast<int>(c.role);
    }
    // A held key clicks once.
    ui::PictureBox picture;
    picture.setPictureRole(ui::PictureRole::Button);
    int clicks = 0;
    QObject::connect(&picture, &ui::PictureBox::clicked, [&clicks] { ++clicks; });
    // A press without a release leaves the key down, as when it is held; keyClick would send both.
    QTest::keyPress(&picture, Qt::Key_Return);
    // The final true marks the event as an auto-repeat, which must leave the count at 1.
    QKeyEvent repeat(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QString(), true);
    QApplication::sendEvent(&picture, &repeat);
    EXPECT_EQ(clicks, 1);
    // Only a button takes the focus, and by Tab alone.
    EXPECT_EQ(picture.focusPolicy(), Qt::TabFocus);
    picture.setPictureRole(ui::PictureRole::Illustration);
    EXPECT_EQ(picture.focusPolicy(), Qt::NoFocus);
}

TEST(MultiLineButtonKeys, ReturnAndEnterClickLikeSpace) {
    ui::MultiLineButton button;
    int clicks = 0;
    QObject::connect(&button, &ui::MultiLineButton::clickedBy, [&clicks] { ++clicks; });
    QTest::keyClick(&button, Qt::Key_Return);
    QTest::keyClick(&button, Qt::Key_Enter, Qt::KeypadModifier);
    QTest::keyClick(&button, Qt::Key_Space);
    EXPECT_EQ(clicks, 3);
    // Return with Alt is no click, so the count stays at 3.
    QTest::keyClick(&button, Qt::Key_Return, Qt::AltModifier);
    EXPECT_EQ(clicks, 3);
}

TEST(ArrowGroupTest, OneTabStopThatFollowsTheFocusAndLeavesAHiddenControl) {
    QWidget window;
    std::vector<QWidget*> buttons;
    for (int i = 0; i < 3; ++i) {
        auto* button = new ui::MultiLineButton(&window);
        button->setObjectName(QString::number(i));
        buttons.push_back(button);
    }
    auto* group = new ui::ArrowGroup(buttons, 3, &window);
    window.show();
    QApplication::setActiveWindow(&window);
    // Keyboard focus takes effect only in an active window, so the focus checks below would mean
    // nothing if activation failed.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    // Only the stop is reached by Tab; the others keep their click focus.
    EXPECT_EQ(group->stop(), buttons[0]);
    EXPECT_EQ(buttons[0]->focusPolicy(), Qt::StrongFocus);
    EXPECT_EQ(buttons[1]->focusPolicy(), Qt::ClickFocus);
    // Button 1 has only click focus at this point, so Tab cannot reach it; taking the focus by
    // mouse is what moves the stop to it.
    buttons[1]->setFocus(Qt::MouseFocusReason);
    EXPECT_EQ(group->stop(), buttons[1]);
    // Hiding the focused control hands the focus and the stop to its neighbour.
    buttons[1]->hide();
    EXPECT_EQ(QApplication::focusWidget(), buttons[2]);
    EXPECT_EQ(group->stop(), buttons[2]);
    // Button 1 is already hidden, so the only control left to take the focus is button 0, on the
    // other side of it.
    buttons[2]->hide();
    EXPECT_EQ(QApplication::focusWidget(), buttons[0]);
    // When nothing of the group is shown, the first control shown again is the stop.
    buttons[0]->hide();
    // Button 2 comes back before buttons 0 and 1, so the stop goes to the control that is shown
    // and not to the first in the list.
    buttons[2]->show();
    EXPECT_EQ(group->stop(), buttons[2]);
    EXPECT_EQ(buttons[2]->focusPolicy(), Qt::StrongFocus);
}

TEST(PictureAccessibleTest, RoleNameAndPressFollowThePicturesRole) {
    ui::PictureBox picture;
    // Both texts are set before the first check, so the empty answers for a decoration come from
    // its role and not from missing values.
    picture.setAccessibleName(QStringLiteral("name"));
    picture.setToolTip(QStringLiteral("tip"));
    // The interface is fetched once and read after each change of role, so its answers must follow
    // the picture's current role.
    QAccessibleInterface* access = QAccessible::queryAccessibleInterface(&picture);
    ASSERT_NE(access, nullptr);
    int clicks = 0;
    QObject::connect(&picture, &ui::PictureBox::clicked, [&clicks] { ++clicks; });
    const QString press = QAccessibleActionInterface::pressAction();

    // A decoration: a graphic that says nothing, however it is named.
    EXPECT_EQ(access->role(), QAccessible::Graphic);
    EXPECT_TRUE(access->text(QAccessible::Name).isEmpty());
    EXPECT_TRUE(access->text(QAccessible::Description).isEmpty());
    EXPECT_FALSE(access->actionInterface()->actionNames().contains(press));

    picture.setPictureRole(ui::PictureRole::Illustration);
    EXPECT_EQ(access->role(), QAccessible::Graphic);
    EXPECT_EQ(access->text(QAccessible::Name), QStringLiteral("name"));
    EXPECT_EQ(access->text(QAccessible::Description), QStringLiteral("tip"));
    // The action is invoked directly, without being looked up in actionNames(), so an illustration
    // has to ignore the call itself.
    access->actionInterface()->doAction(press);
    EXPECT_EQ(clicks, 0);

    picture.setPictureRole(ui::PictureRole::Button);
    EXPECT_EQ(access->role(), QAccessible::Button);
    EXPECT_TRUE(access->state().focusable);
    ASSERT_TRUE(access->actionInterface()->actionNames().contains(press));
    access->actionInterface()->doAction(press);
    EXPECT_EQ(clicks, 1);
    // Disabling must block the accessible press as well: the count stays at 1.
    picture.setEnabled(false);
    access->actionInterface()->doAction(press);
    EXPECT_EQ(clicks, 1);
}
