#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "model/Build.h"
#include "platform/jet/Table.h"

namespace builds {

// A build as a short text that can be copied into a chat and pasted back:
//
//   VX1-H39-L12-I98.102.105-E0.0.0.5.0.n10-C4F1A
//
// Fields are separated by '-': the version "VX1", the hero serial number after "H",
// the level after "L", the inventory slots after "I" and the extra bonuses after "E"
// (each a '.'-separated list in slot or edit order; trailing zeros are left out, so
// an empty list means all zero), and after "C" a check of four hexadecimal digits:
// the CRC-16/CCITT (polynomial 0x1021, start 0xFFFF) of every byte before "-C".
// Numbers are plain decimal digits; a negative extra bonus is written with a leading
// "n" instead of a minus sign, so that '-' only ever separates fields. Letters are
// read without regard to case and spaces around the code are ignored. The check
// catches every mistyped or swapped character.
std::string encodeBuildCode(const Build& build);

// Why a text is not the code of a build that can be shown.
enum class CodeProblem {
    NotACode,  // not of the form above
    UnknownVersion,
    BadCheck,  // the check does not match: a character is mistyped
    LevelOutOfRange,
    UnknownHero,  // no available hero of that serial number in the data
    UnknownItem,  // no available item of that serial number in the data
};

struct CodeError {
    CodeProblem problem = CodeProblem::NotACode;
    std::int64_t value = 0;  // the level, hero or item in question

    bool operator==(const CodeError&) const = default;
};

// The build a code names; an error when the text is not a well-formed code with a
// matching check or names a level outside 1 to 25.
std::variant<Build, CodeError> decodeBuildCode(std::string_view text);

// An error when the hero or an item of the build is not available in the data: the
// main window can show only the available heroes (1 to 144) and sell only the
// available items (1 to 144).
std::optional<CodeError> checkAgainstData(const Build& build, const jet::Table& heroes,
                                          const jet::Table& items);

// The reason as one line, in the windows' language and in English.
std::string problemText(const CodeError& error);
std::string problemTextEnglish(const CodeError& error);

}  // namespace builds
