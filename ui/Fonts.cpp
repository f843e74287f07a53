/*
 * Registers replacement families with Qt for the layout's font names and builds fonts by those
 * names.
 */
#include "ui/Fonts.h"

#include <QStringList>

#include "ui/widgets/ControlProps.h"

namespace ui {

void installFontSubstitutions() {
    // The static's initializer runs once, so later calls don't add the same substitutes again.
    static const bool installed = [] {
        const QString sans = QStringLiteral("Noto Sans CJK SC");
        const QString serif = QStringLiteral("Noto Serif CJK SC");
        // Substitutes are tried in order, so each name prefers the closer style, sans or serif.
        QFont::insertSubstitutions(u8("MS Sans Serif"), QStringList{sans, serif});
        QFont::insertSubstitutions(u8("宋体"), QStringList{serif, sans});
        QFont::insertSubstitutions(u8("黑体"), QStringList{sans, serif});
        QFont::insertSubstitutions(u8("仿宋_GB2312"), QStringList{serif, sans});
        return true;
    }();
    (void)installed;
}

QFont layoutFont(const QString& family, int pixelSize, bool bold) {
    QFont font(family);
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    return font;
}

}  // namespace ui
