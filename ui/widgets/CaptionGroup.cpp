/*
 * Keeps a caption unchanged while the group box title shows it without carriage returns.
 */
#include "ui/widgets/CaptionGroup.h"

namespace ui {

CaptionGroup::CaptionGroup(QWidget* parent) : QGroupBox(parent) {}

void CaptionGroup::setCaption(const QString& caption) {
    caption_ = caption;
    QString oneLine = caption;
    oneLine.remove(QLatin1Char('\r'));
    setTitle(oneLine);
}

}  // namespace ui
