#pragma once

#include <QFont>
#include <QString>

namespace ui {

// The windows name the fonts of their layout ("MS Sans Serif", "宋体", "黑体",
// "仿宋_GB2312"); none is installed here, so each is mapped once to an installed
// CJK font that draws every Chinese text of the program.
void installFontSubstitutions();

// A font by its layout name at a size in pixels.
QFont layoutFont(const QString& family, int pixelSize, bool bold = false);

}  // namespace ui
