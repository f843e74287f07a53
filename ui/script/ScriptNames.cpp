/*
 * Reads and writes build names with one set of quoting rules, so that a name written by scriptName
 * is read back unchanged by takeName, the empty name excepted. The reader consumes its input as it
 * goes, which lets a caller take several names in a row; after a failure the input may already be
 * shortened and should not be parsed further.
 */
#include "ui/script/ScriptNames.h"

namespace ui {

namespace {

bool isBlank(char c) {
    return c == ' ' || c == '\t';
}

void skipBlanks(std::string_view& text) {
    while (!text.empty() && isBlank(text.front())) {
        text.remove_prefix(1);
    }
}

// A quoted name: `text` starts after the opening quote.
std::optional<std::string> takeQuoted(std::string_view& text, std::string& reason) {
    std::string name;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        // Only these two pairs are escapes: a\"b gives a"b, while the backslash in a\b stays. A
        // backslash right before the last quote therefore leaves the name open.
        if (c == '\\' && i + 1 < text.size() && (text[i + 1] == '"' || text[i + 1] == '\\')) {
            name += text[++i];
        } else if (c == '"') {
            text.remove_prefix(i + 1);
            if (!text.empty() && !isBlank(text.front())) {
                reason = "a closing quote must end the name";
                return std::nullopt;
            }
            return name;
        } else {
            name += c;
        }
    }
    reason = "the quote of a name is not closed";
    return std::nullopt;
}

}  // namespace

std::optional<std::string> takeName(std::string_view& text, bool endsLine, std::string& reason) {
    std::optional<std::string> name;
    if (!text.empty() && text.front() == '"') {
        text.remove_prefix(1);
        name = takeQuoted(text, reason);
        if (!name) {
            return std::nullopt;
        }
    } else if (endsLine) {
        // Only trailing blanks are cut, because the caller has already removed the leading ones.
        // Quotes inside a bare name are ordinary characters.
        std::string_view rest = text;
        while (!rest.empty() && isBlank(rest.back())) {
            rest.remove_suffix(1);
        }
        name = std::string(rest);
        text = {};
    } else {
        std::size_t end = 0;
        while (end < text.size() && !isBlank(text[end])) {
            ++end;
        }
        name = std::string(text.substr(0, end));
        text.remove_prefix(end);
    }
    skipBlanks(text);
    // This also refuses a pair of quotes with nothing between them, and a second name that is
    // absent from the line.
    if (name->empty()) {
        reason = "a name is missing";
        return std::nullopt;
    }
    // Only a quoted name can fail here, since a bare one has used up the text.
    if (endsLine && !text.empty()) {
        reason = "nothing may follow the last name";
        return std::nullopt;
    }
    return name;
}

std::string scriptName(std::string_view name) {
    // A quote in the middle would be read correctly without quoting, but a blank would end the
    // name early.
    const bool bare = !name.empty() && name.find_first_of(" \t\"\\") == std::string_view::npos;
    if (bare) {
        return std::string(name);
    }
    std::string quoted = "\"";
    for (const char c : name) {
        if (c == '"' || c == '\\') {
            quoted += '\\';
        }
        quoted += c;
    }
    return quoted + "\"";
}

}  // namespace ui
