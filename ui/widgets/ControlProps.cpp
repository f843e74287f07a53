#include "ui/widgets/ControlProps.h"

#include <QObject>
#include <QTextDocument>
#include <QVariant>
#include <QWidget>

namespace ui {
namespace {

constexpr const char* kTag = "vexaTag";
constexpr const char* kHint = "vexaHint";
constexpr const char* kShowHint = "vexaShowHint";

// A hint is plain text. Qt takes a tooltip whose first line looks like markup for
// rich text, which would swallow the tags and join the lines; such a hint is
// handed over as escaped text that keeps its line breaks.
QString toolTipOf(const QString& hint) {
    const QString lines = toQtLines(hint);
    if (!Qt::mightBeRichText(lines)) {
        return lines;
    }
    return QStringLiteral("<p style=\"white-space:pre\">%1</p>").arg(lines.toHtmlEscaped());
}

void refreshToolTip(QWidget* control) {
    control->setToolTip(showsHint(control) ? toolTipOf(hintOf(control)) : QString());
}

}  // namespace

int tagOf(const QObject* control) {
    return control->property(kTag).toInt();
}

void setTag(QObject* control, int tag) {
    control->setProperty(kTag, tag);
}

QString hintOf(const QWidget* control) {
    return control->property(kHint).toString();
}

void setHint(QWidget* control, const QString& hint) {
    control->setProperty(kHint, hint);
    refreshToolTip(control);
}

bool showsHint(const QWidget* control) {
    const QVariant on = control->property(kShowHint);
    return !on.isValid() || on.toBool();
}

void setShowHint(QWidget* control, bool on) {
    control->setProperty(kShowHint, on);
    refreshToolTip(control);
}

QString toQtLines(const QString& text) {
    QString lines = text;
    lines.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return lines;
}

}  // namespace ui
