#include "ui/script/ScriptRunner.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QMouseEvent>
#include <QTabWidget>

#include "ui/Form1.h"
#include "ui/script/ScriptControls.h"
#include "ui/script/ScriptKeys.h"
#include "ui/widgets/ChangeEdit.h"
#include "ui/widgets/ControlProps.h"
#include "ui/widgets/MultiLineButton.h"
#include "ui/widgets/PictureBox.h"

namespace ui {
namespace {

// Whether a user could click the control: its window is shown, it is enabled, and
// neither it nor a container up to its window is hidden, tab pages apart.
bool reachable(QWidget* control) {
    if (control == nullptr || !control->window()->isVisible() || !control->isEnabled()) {
        return false;
    }
    for (QWidget* up = control; up != nullptr && !up->isWindow(); up = up->parentWidget()) {
        if (explicitlyHidden(up) && pageControlOf(up) == nullptr) {
            return false;
        }
    }
    return true;
}

void bringPagesToTop(QWidget* control) {
    for (QWidget* up = control; up != nullptr && !up->isWindow(); up = up->parentWidget()) {
        if (QTabWidget* tabs = pageControlOf(up)) {
            tabs->setCurrentWidget(up);
        }
    }
}

void sendMouse(QWidget* control, QEvent::Type type) {
    const QPointF local = QRectF(control->rect()).center();
    QMouseEvent event(type, local, control->mapToGlobal(local), Qt::LeftButton,
                      type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton,
                      Qt::NoModifier);
    QApplication::sendEvent(control, &event);
}

// A left click in the middle of the control: a button by its own click, any other
// control by the mouse press and release it would get.
void click(QWidget* control) {
    if (auto* button = qobject_cast<QAbstractButton*>(control)) {
        button->click();
        return;
    }
    sendMouse(control, QEvent::MouseButtonPress);
    sendMouse(control, QEvent::MouseButtonRelease);
}

QWidget* extraEdit(TForm1& form, int number) {
    ChangeEdit* const edits[6] = {form.editExtraStre, form.editExtraAgil, form.editExtraInte,
                                  form.editExtraArmr, form.editExtraAtak, form.editExtraAtakB};
    return edits[number - 1];
}

QWidget* spellPicture(int tag) {
    QWidget* window = findSkillWindow();
    if (window == nullptr) {
        return nullptr;
    }
    for (QWidget* control : window->findChildren<QWidget*>()) {
        if (qobject_cast<PictureBox*>(control) != nullptr && tagOf(control) == tag) {
            return control;
        }
    }
    return nullptr;
}

}  // namespace

QWidget* findSkillWindow() {
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (window->objectName() == QLatin1String("Form2")) {
            return window;
        }
    }
    return nullptr;
}

QWidget* ScriptRunner::target(const ScriptAction& action) const {
    const int index = action.number - 1;
    switch (action.kind) {
        case ScriptActionKind::Tavern:
            return form_.bbtnPubs[index];
        case ScriptActionKind::Portrait:
            return form_.imgHeroFaces[index];
        case ScriptActionKind::Shop:
            return form_.bbtnShops[index];
        case ScriptActionKind::Goods:
            return form_.imgItemFaces[index];
        case ScriptActionKind::Slot:
            return form_.imgItems[index];
        case ScriptActionKind::LevelUp:
            return form_.bbtnHeroLvl2;
        case ScriptActionKind::LevelDown:
            return form_.bbtnHeroLvl1;
        case ScriptActionKind::SetExtra:
        case ScriptActionKind::ClickEdit:
            return extraEdit(form_, action.number);
        case ScriptActionKind::Save:
            return form_.bbtnSave;
        case ScriptActionKind::Skills:
            return form_.bbtnInvoke;
        case ScriptActionKind::Spell:
            return spellPicture(action.number);
        case ScriptActionKind::Quit:
        case ScriptActionKind::Language:
            // The about menu opens over the author's picture.
            return form_.imgMyFace;
        case ScriptActionKind::Key:
            // Keys go where the keyboard's would: to the control with the focus.
            return QApplication::focusWidget() != nullptr ? QApplication::focusWidget() : &form_;
        default:
            // The build and workbench actions are performed by WorkbenchScript.
            return nullptr;
    }
    return nullptr;
}

bool ScriptRunner::perform(const ScriptAction& action) {
    QWidget* control = target(action);
    if (!reachable(control)) {
        return false;
    }
    bringPagesToTop(control);
    switch (action.kind) {
        case ScriptActionKind::SetExtra:
            // The whole text at once, as a paste over the selected text: one change.
            static_cast<ChangeEdit*>(control)->setText(QString::fromStdString(action.text));
            break;
        case ScriptActionKind::Quit:
            form_.pop1no6->trigger();
            break;
        case ScriptActionKind::Language:
            (action.text == "en" ? form_.pop1LangEn : form_.pop1LangZh)->trigger();
            break;
        case ScriptActionKind::Key: {
            // The parser has accepted the names.
            const std::vector<QKeyCombination> keys = parseScriptKeys(action.text).value();
            for (const QKeyCombination key : keys) {
                pressKey(key, &form_);
                QCoreApplication::processEvents();
            }
            break;
        }
        default:
            click(control);
            break;
    }
    // Whatever the handlers queued runs before the next action, as in the event loop.
    QCoreApplication::processEvents();
    return true;
}

}  // namespace ui
