#include "platform/TextFile.h"

#include "platform/CodePage.h"
#include "platform/RegularFile.h"

namespace platform {

std::string readFileBytes(const std::string& path, std::uint64_t maxBytes) {
    try {
        return readRegularFile(path, maxBytes);
    } catch (const RegularFileError& error) {
        throw TextFileError(error.what());
    }
}

std::string decodeText(std::string_view bytes) {
    if (bytes.starts_with("\xEF\xBB\xBF")) {
        return sanitizeUtf8(bytes.substr(3));
    }
    if (bytes.starts_with("\xFF\xFE")) {
        return utf16ToUtf8(bytes.substr(2), ByteOrder::LittleEndian);
    }
    if (bytes.starts_with("\xFE\xFF")) {
        return utf16ToUtf8(bytes.substr(2), ByteOrder::BigEndian);
    }
    return gbkToUtf8(bytes);
}

std::vector<std::string> splitLines(std::string_view text) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '\r' && text[i] != '\n') {
            continue;
        }
        lines.emplace_back(text.substr(start, i - start));
        // Steps over the LF of a CR LF pair, which would otherwise count as a second break: in
        // "a\r\nb" the break at 1 moves start to 3.
        if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') {
            ++i;
        }
        start = i + 1;
    }
    lines.emplace_back(text.substr(start));
    return lines;
}

std::vector<std::string> readTextLines(const std::string& path, std::uint64_t maxBytes) {
    return textLines(readFileBytes(path, maxBytes));
}

std::vector<std::string> textLines(std::string_view bytes) {
    const std::string text = decodeText(bytes);
    if (text.empty()) {
        return {};
    }
    std::vector<std::string> lines = splitLines(text);
    if (text.back() == '\r' || text.back() == '\n') {
        lines.pop_back();
    }
    return lines;
}

}  // namespace platform
