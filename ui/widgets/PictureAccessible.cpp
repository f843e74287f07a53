/*
 * Works out role, text and press action from the picture box's current role and enabled state on
 * each call, so a later role change shows without a new interface object.
 */
#include "ui/widgets/PictureAccessible.h"

#include "ui/widgets/PictureBox.h"

namespace ui {

PictureAccessible::PictureAccessible(PictureBox* picture)
    : QAccessibleWidget(picture, QAccessible::Graphic) {}

PictureBox* PictureAccessible::picture() const {
    // The cast holds because the constructor accepts nothing but a PictureBox.
    return static_cast<PictureBox*>(widget());
}

bool PictureAccessible::isButton() const {
    return picture()->pictureRole() == PictureRole::Button;
}

QAccessible::Role PictureAccessible::role() const {
    return isButton() ? QAccessible::Button : QAccessible::Graphic;
}

QString PictureAccessible::text(QAccessible::Text kind) const {
    // A decoration says nothing, not even its tooltip.
    if (picture()->pictureRole() == PictureRole::Decoration) {
        return {};
    }
    return QAccessibleWidget::text(kind);
}

QStringList PictureAccessible::actionNames() const {
    QStringList names = QAccessibleWidget::actionNames();
    // doAction repeats this test, since the button may be disabled between listing the actions and
    // calling one.
    if (isButton() && picture()->isEnabled()) {
        names.prepend(pressAction());
    }
    return names;
}

void PictureAccessible::doAction(const QString& action) {
    if (action != pressAction()) {
        QAccessibleWidget::doAction(action);
    } else if (isButton() && picture()->isEnabled()) {
        picture()->click();
    }
}

QAccessibleInterface* pictureAccessible(const QString& className, QObject* object) {
    // Qt also asks with the names of base classes, so a subclass without its own interface still
    // arrives here under this name.
    if (className == QLatin1String("ui::PictureBox") && object != nullptr &&
        object->isWidgetType()) {
        return new PictureAccessible(static_cast<PictureBox*>(object));
    }
    // Null lets Qt go on to its other factories.
    return nullptr;
}

}  // namespace ui
