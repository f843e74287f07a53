/*
 * Cleans, checks and shortens names as sequences of code points, so that lengths and cuts count
 * characters and not UTF-8 bytes. A name goes through cleanBuildName() before buildNameProblem():
 * a name of blanks alone is found empty only after cleaning. The messages are translated at each
 * call.
 */
#include "ui/workbench/SavedBuildNames.h"

#include <QChar>
#include <QCoreApplication>
#include <QString>

#include "ui/widgets/ControlProps.h"

namespace ui {

namespace {

// Characters that show nothing: blanks, format characters (zero-width space and
// joiners, byte-order mark, direction marks, tags), variation selectors and the
// fillers that are drawn as nothing.
bool isInvisible(char32_t c) {
    return QChar::isSpace(c) || QChar::category(c) == QChar::Other_Format || c == 0x034F ||
           c == 0x115F || c == 0x1160 || c == 0x17B4 || c == 0x17B5 ||
           (c >= 0x180B && c <= 0x180F) || c == 0x3164 || (c >= 0xFE00 && c <= 0xFE0F) ||
           c == 0xFFA0 || (c >= 0xE0100 && c <= 0xE01EF);
}

std::u32string codePoints(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())).toStdU32String();
}

std::string utf8(const std::u32string& text) {
    return QString::fromStdU32String(text).toStdString();
}

// A text of this file in the interface's language.
QString said(const char* source) {
    return QCoreApplication::translate("SavedBuildNames", source);
}

}  // namespace

// Moves two bounds inwards and leaves the inside alone. A zero-width space, "AB" and a blank give
// begin 1 and end 3, so "AB" remains; with nothing visible the bounds meet and the result is
// empty.
std::string cleanBuildName(std::string_view name) {
    const std::u32string text = codePoints(name);
    std::size_t begin = 0;
    std::size_t end = text.size();
    while (begin < end && isInvisible(text[begin])) {
        ++begin;
    }
    while (end > begin && isInvisible(text[end - 1])) {
        --end;
    }
    return utf8(text.substr(begin, end - begin));
}

std::string lastBuildCaption() {
    return said(kLastBuildName.data()).toStdString();
}

// A name of exactly 100 characters stays whole; one of 101 shows its first 100 and the ellipsis.
std::string shownBuildName(std::string_view name) {
    const std::u32string text = codePoints(name);
    return text.size() <= kMaxBuildNameLength ? std::string(name)
                                              : utf8(text.substr(0, kMaxBuildNameLength)) + "…";
}

std::optional<std::string> buildNameProblem(std::string_view name) {
    const std::u32string text = codePoints(name);
    if (text.empty()) {
        return said(QT_TRANSLATE_NOOP("SavedBuildNames", "名称不能为空")).toStdString();
    }
    if (text.size() > kMaxBuildNameLength) {
        return said(QT_TRANSLATE_NOOP("SavedBuildNames", "名称最长 %1 个字符,这个有 %2 个"))
            .arg(kMaxBuildNameLength)
            .arg(text.size())
            .toStdString();
    }
    std::u32string visible;
    for (const char32_t c : text) {
        // A tab is both a control character and a blank, so this test has to cover the invisible
        // characters too.
        if (QChar::category(c) == QChar::Other_Control) {
            return said(QT_TRANSLATE_NOOP("SavedBuildNames", "名称不能含控制字符")).toStdString();
        }
        if (!isInvisible(c)) {
            visible += c;
        }
    }
    // Compares what can be seen, so the reserved name with a blank in its middle is refused as
    // well.
    if (utf8(visible) == kLastBuildName) {
        return said(QT_TRANSLATE_NOOP("SavedBuildNames", "%1 是保留的名称"))
            .arg(u8(kLastBuildName))
            .toStdString();
    }
    return std::nullopt;
}

}  // namespace ui
