#pragma once

#include <string>
#include <string_view>

#include <QString>

class QObject;
class QWidget;

// What every control of the windows carries besides its Qt state: an integer tag
// that the shared handlers use to tell numbered controls apart, and a hint kept
// apart from the switch that shows it (a hidden goods picture keeps its hint while
// its tooltip is off). Both live in dynamic properties, so any QWidget can hold them.
namespace ui {

// How long a tooltip stays up once shown: 100 seconds.
inline constexpr int kHintHidePauseMs = 100000;

int tagOf(const QObject* control);
void setTag(QObject* control, int tag);

// The hint as the program wrote it; lines are separated by a carriage return.
QString hintOf(const QWidget* control);
void setHint(QWidget* control, const QString& hint);
// Whether the hint is shown as a tooltip; on unless switched off.
bool showsHint(const QWidget* control);
void setShowHint(QWidget* control, bool on);

// The program separates lines with a single carriage return; Qt breaks lines at
// line feeds. Applied only where a text reaches a Qt widget.
QString toQtLines(const QString& text);

// UTF-8 text, the form every text has outside the user interface.
inline QString u8(const std::string& text) {
    return QString::fromStdString(text);
}
inline QString u8(const char* text) {
    return QString::fromUtf8(text);
}
inline QString u8(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

}  // namespace ui
