// The state of both windows and of the records as one JSON object.
#include "ui/script/StateJson.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>

#include "display/Language.h"
#include "model/CommonHero.h"
#include "model/CommonItem.h"
#include "ui/Form1.h"
#include "ui/script/ScriptControls.h"
#include "ui/script/StateJsonWriter.h"
#include "ui/widgets/CaptionGroup.h"
#include "ui/widgets/ControlProps.h"
#include "ui/widgets/MultiLineButton.h"
#include "ui/widgets/PictureBox.h"
#include "ui/widgets/StaticLabel.h"

namespace ui {
namespace {

std::string utf8(const QString& text) {
    return text.toStdString();
}

std::string colourText(const QColor& colour) {
    return utf8(colour.name(QColor::HexRgb));
}

// The window's own flag, as the program set it: a control on a window that is not
// shown yet still counts as visible, one hidden by the program (or a tab page that
// is not on top) does not.
bool visibleFlag(const QWidget* control) {
    // A window of its own, such as the about menu, is visible while it is up.
    if (control->isWindow()) {
        return control->isVisible();
    }
    return !explicitlyHidden(control);
}

void writeKindMembers(JsonWriter& json, const QWidget* control) {
    if (const auto* label = qobject_cast<const StaticLabel*>(control)) {
        json.key("text");
        json.value(utf8(label->caption()));
        json.key("fontColor");
        json.value(colourText(label->fontColor().isValid()
                                  ? label->fontColor()
                                  : label->palette().color(QPalette::WindowText)));
    } else if (const auto* button = qobject_cast<const MultiLineButton*>(control)) {
        json.key("text");
        json.value(utf8(button->caption()));
        json.key("fontColor");
        json.value(colourText(button->fontColor().isValid()
                                  ? button->fontColor()
                                  : button->palette().color(QPalette::ButtonText)));
    } else if (const auto* group = qobject_cast<const CaptionGroup*>(control)) {
        json.key("text");
        json.value(utf8(group->caption()));
    } else if (const auto* plain = qobject_cast<const QPushButton*>(control)) {
        json.key("text");
        json.value(utf8(plain->text()));
    } else if (const auto* edit = qobject_cast<const QLineEdit*>(control)) {
        json.key("text");
        json.value(utf8(edit->text()));
    } else if (const auto* panelText = qobject_cast<const QLabel*>(control)) {
        json.key("text");
        json.value(utf8(panelText->text()));
    } else if (const auto* memo = qobject_cast<const QPlainTextEdit*>(control)) {
        json.key("lines");
        json.beginArray();
        const QString text = memo->toPlainText();
        if (!text.isEmpty()) {
            for (const QString& line : text.split(QLatin1Char('\n'))) {
                json.value(utf8(line));
            }
        }
        json.endArray();
    } else if (const auto* picture = qobject_cast<const PictureBox*>(control)) {
        json.key("hasPicture");
        json.value(picture->hasPicture());
    } else if (const auto* tabs = qobject_cast<const QTabWidget*>(control)) {
        json.key("activePage");
        json.value(tabs->currentWidget() != nullptr ? utf8(tabs->currentWidget()->objectName())
                                                    : std::string());
    } else if (const QTabWidget* tabs = pageControlOf(control)) {
        // A tab page's caption is its tab's text.
        json.key("text");
        json.value(utf8(tabs->tabText(tabs->indexOf(const_cast<QWidget*>(control)))));
    }
}

void writeControl(JsonWriter& json, const QString& prefix, const QWidget* control) {
    json.key(utf8(prefix + control->objectName()));
    json.beginObject();
    writeKindMembers(json, control);
    json.key("hint");
    json.value(utf8(hintOf(control)));
    json.key("showHint");
    json.value(showsHint(control));
    json.key("visible");
    json.value(visibleFlag(control));
    json.key("enabled");
    json.value(control->isEnabled());
    json.endObject();
}

void writeMenuItem(JsonWriter& json, const QString& prefix, const QAction* item) {
    json.key(utf8(prefix + item->objectName()));
    json.beginObject();
    json.key("text");
    json.value(utf8(item->text()));
    json.key("visible");
    json.value(item->isVisible());
    json.key("enabled");
    json.value(item->isEnabled());
    if (item->isCheckable()) {
        json.key("checked");
        json.value(item->isChecked());
    }
    json.endObject();
}

// Names that Qt gives the inner parts of its own widgets are not controls.
bool isControlName(const QString& name) {
    return !name.isEmpty() && !name.startsWith(QLatin1String("qt_"));
}

// `prefix` keeps apart the controls of two windows that share a name.
void writeControlsOf(JsonWriter& json, const QWidget* window, const QString& prefix) {
    for (const QWidget* control : window->findChildren<QWidget*>()) {
        if (isControlName(control->objectName())) {
            writeControl(json, prefix, control);
        }
    }
    for (const QAction* item : window->findChildren<QAction*>()) {
        if (isControlName(item->objectName())) {
            writeMenuItem(json, prefix, item);
        }
    }
}

void writeWindow(JsonWriter& json, const QWidget* window) {
    json.beginObject();
    json.key("caption");
    json.value(utf8(window->windowTitle()));
    json.key("visible");
    json.value(window->isVisible());
    json.endObject();
}

}  // namespace

std::string stateJson(const TForm1& form, const QWidget* skillWindow, const RunOutcome& outcome) {
    JsonWriter json;
    json.beginObject();

    json.key("controls");
    json.beginObject();
    // The main window's controls by their names; the skill list window's, some of
    // which repeat a main window name (StaticText1), by their names qualified with
    // the window's, as the main window's code refers to them: "Form2.Memo1".
    writeControlsOf(json, &form, QString());
    if (skillWindow != nullptr) {
        writeControlsOf(json, skillWindow, skillWindow->objectName() + QLatin1Char('.'));
    }
    json.endObject();

    json.key("window");
    json.beginObject();
    json.key(utf8(form.objectName()));
    writeWindow(json, &form);
    if (skillWindow != nullptr) {
        json.key(utf8(skillWindow->objectName()));
        writeWindow(json, skillWindow);
    }
    json.endObject();

    json.key("statusBar");
    json.beginArray();
    for (const QLabel* panel : form.statusPanels) {
        json.value(utf8(panel->text()));
    }
    json.endArray();

    json.key("hero");
    writeHero(json, objHero);
    json.key("item");
    writeItem(json, objItem);
    json.key("intItemSlot");
    json.beginArray();
    for (const std::int32_t slot : intItemSlot) {
        json.value(slot);
    }
    json.endArray();
    // The language the windows speak: "zh" or "en".
    json.key("language");
    json.value(std::string(display::languageCode(display::interfaceLanguage())));
    json.key("intPubNo");
    json.value(form.intPubNo);
    json.key("intShopNo");
    json.value(form.intShopNo);
    // The control with the keyboard focus ("" for none), named as in "controls".
    json.key("focus");
    const QWidget* focus = QApplication::focusWidget();
    json.value(focus == nullptr ? std::string()
               : focus->window() == &form
                   ? utf8(focus->objectName())
                   : utf8(focus->window()->objectName() + QLatin1Char('.') + focus->objectName()));

    json.key("messages");
    json.beginArray();
    for (const QString& message : outcome.messages) {
        json.value(utf8(message));
    }
    json.endArray();
    json.key("endRequested");
    json.value(outcome.endRequested);
    if (outcome.moreMembers) {
        outcome.moreMembers(json);
    }

    json.endObject();
    return json.text() + "\n";
}

}  // namespace ui
