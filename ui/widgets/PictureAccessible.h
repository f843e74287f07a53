#pragma once

#include <QAccessibleWidget>

namespace ui {

class PictureBox;

// What assistive technology learns of a picture control: a button that can be
// pressed, a named graphic, or, for a decoration, a graphic without name or
// description.
class PictureAccessible : public QAccessibleWidget {
  public:
    explicit PictureAccessible(PictureBox* picture);

    QAccessible::Role role() const override;
    QString text(QAccessible::Text kind) const override;

    // The action interface: a button's press is its click.
    QStringList actionNames() const override;
    void doAction(const QString& action) override;

  private:
    PictureBox* picture() const;
    bool isButton() const;
};

// The accessibility factory of the picture controls, for QAccessible::installFactory.
QAccessibleInterface* pictureAccessible(const QString& className, QObject* object);

}  // namespace ui
