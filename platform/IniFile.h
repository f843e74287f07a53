#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace platform {

// A settings file read by the Windows profile-file rules:
// - lines are "[Section]" and "key=value"; lines starting with ';' are comments,
//   and anything else (text without '=', keys before the first section) is ignored;
// - section and key names match without regard to ASCII letter case;
// - names and values are trimmed of surrounding spaces and tabs, and one pair of
//   matching quotes ("..." or '...') around a value is removed;
// - the first section of a name is the one searched, and its first key of a name
//   wins;
// - at most kMaxValueLength characters (UTF-16 code units, never half a pair) of a
//   value are returned;
// - a UTF-16 byte-order mark makes the file UTF-16, a UTF-8 mark UTF-8, and
//   otherwise it is in the ANSI code page (GBK).
// Values come back as UTF-8.
class IniFile {
  public:
    static constexpr std::size_t kMaxValueLength = 2047;

    // A missing or unreadable file, or one larger than kMaxSettingsBytes, gives an
    // empty settings file: every read returns its default.
    static IniFile load(const std::string& path);
    // The settings in already decoded UTF-8 text.
    static IniFile parse(std::string_view text);

    // The value of `key` in `section`, or `defaultValue` when either is missing.
    std::string readString(std::string_view section, std::string_view key,
                           std::string_view defaultValue) const;

  private:
    struct Entry {
        std::string key;
        std::string value;
    };
    struct Section {
        std::string name;
        std::vector<Entry> entries;
    };
    std::vector<Section> sections_;
};

}  // namespace platform
