#pragma once

#include <optional>
#include <string>
#include <string_view>

// Code page 936 (GBK) by a table, for a C library whose iconv lacks it (the web
// edition's module). The table is made at build time by vexa-cp936-table from the
// iconv of the build machine, so both conversions give the same results as
// gbkToUtf8 and utf8ToGbk on the desktop.
namespace platform::cp936 {

// The byte pairs the table covers: a lead byte, then a trail byte.
inline constexpr int kFirstLead = 0x81;
inline constexpr int kLastLead = 0xFE;
inline constexpr int kFirstTrail = 0x40;
inline constexpr int kLastTrail = 0xFE;

// The same contracts as platform::gbkToUtf8 and platform::utf8ToGbk.
std::string toUtf8(std::string_view gbk);
std::string fromUtf8(std::string_view utf8);

}  // namespace platform::cp936
