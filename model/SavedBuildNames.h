#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "model/FixedText.h"
#include "model/TranslationMarker.h"

// The names of saved builds, as the desktop workbench and the web page both take them.
namespace builds {

// How the list of saved builds names the last build of the previous run; no saved
// build takes this name, so that the two never look alike. A list shows it in the
// interface's language; the name no build may take stays this one.
inline constexpr std::string_view kLastBuildName =
    VEXA_TRANSLATE_NOOP("SavedBuildNames", "上次的构建");

// The longest name of a saved build, in characters: a name is read in a list.
inline constexpr std::size_t kMaxBuildNameLength = 100;

// Whether a character shows nothing: blanks, format characters (zero-width spaces,
// joiners, byte-order marks, direction marks, tags), variation selectors and the
// fillers that are drawn as nothing.
bool isInvisibleCharacter(char32_t c);
// Whether a character is a control character (C0, DEL, C1).
bool isControlCharacter(char32_t c);

// A name as every action on saved builds takes it, from the window, the scripted
// mode, the file and the web page alike: without the blanks and invisible characters
// around it.
std::string cleanBuildName(std::string_view name);

// Why a cleaned name cannot name a saved build, or nothing when it can: it is empty,
// longer than kMaxBuildNameLength characters, holds a control character, or is the
// last build's name, also with invisible characters anywhere in it. The reason is a
// fixed text for the interface to show in its language.
std::optional<model::FixedText> buildNameProblem(std::string_view name);

// A name as a message shows it: a name longer than kMaxBuildNameLength characters
// cut there, with "…".
std::string shownBuildName(std::string_view name);

}  // namespace builds
