#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>

#include "model/Build.h"
#include "model/FixedText.h"
#include "platform/jet/Table.h"

namespace builds {

// A build as a short text that can be copied into a chat and pasted back:
//
//   VX1-H39-L12-I98.102.105-E0.0.0.5.0.n10-C099F
//
// Fields are separated by '-': the version "VX1", the hero serial number after "H",
// the level after "L", the inventory slots after "I" and the extra bonuses after "E"
// (each a '.'-separated list in slot or edit order; trailing zeros are left out, so
// an empty list means all zero), and after "C" a check of four hexadecimal digits:
// the CRC-16/CCITT (polynomial 0x1021, start 0xFFFF) of the text before "-C" with
// its letters in capitals (the "n" below counts as "N"). Numbers are decimal digits
// without leading zeros; a negative number is written with a leading "n" instead of a
// minus sign, so that '-' only ever separates fields.
//
// A build has one spelling, the one written here: a text that names a build in
// another way ("H039", "I0", "En0") is refused with the right spelling. Letters may be
// typed in either case and spaces around the code are ignored. The check catches
// every mistyped or swapped character.
std::string encodeBuildCode(const Build& build);

// The check of a code's body, the text before "-C": four hexadecimal digits.
std::string codeCheck(std::string_view body);

// Why a text is not the code of a build that can be shown.
enum class CodeProblem {
    NotACode,  // not of the form above
    UnknownVersion,
    BadCheck,  // the check does not match: a character is mistyped
    LevelOutOfRange,
    ExtraOutOfRange,   // an extra bonus outside kMinExtra to kMaxExtra
    NotCanonical,      // the build is written in another way than the program writes it
    UnknownHero,       // no available hero of that serial number in the data
    UnknownItem,       // no item of that serial number in the data
    ItemOutsideShops,  // an item of the data whose serial number no shop holds (not 1 to 144)
};

struct CodeError {
    CodeError(CodeProblem problem = CodeProblem::NotACode, std::int64_t value = 0,
              std::string canonical = {})
        : problem(problem), value(value), canonical(std::move(canonical)) {}

    CodeProblem problem;
    std::int64_t value;     // the level, extra, hero or item in question
    std::string canonical;  // for NotCanonical: the build's code as the program writes it

    bool operator==(const CodeError&) const = default;
};

// The build a code names; an error when the text is not a well-formed code with a
// matching check, names a level or an extra outside its range, or is not written as
// encodeBuildCode writes that build.
std::variant<Build, CodeError> decodeBuildCode(std::string_view text);

// An error when the build's level (1 to 25) or an extra (kMinExtra to kMaxExtra) is
// outside the range a code holds: its text would be refused when read.
std::optional<CodeError> checkCodeRanges(const Build& build);

// An error when the hero of the build is not available in the data (the main window
// shows only the available heroes, 1 to 144) or an item is not in the item table or
// has a serial number outside the shops' 1 to 144. An item the shops do not sell is
// a valid item of a build.
std::optional<CodeError> checkAgainstData(const Build& build, const jet::Table& heroes,
                                          const jet::Table& items);

// The reason as one line, for the interface to show in its language
// (display::translate), as written (Chinese) and in English for the command line.
model::FixedText problemMessage(const CodeError& error);
std::string problemText(const CodeError& error);
std::string problemTextEnglish(const CodeError& error);

}  // namespace builds
