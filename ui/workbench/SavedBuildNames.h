#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "model/TranslationMarker.h"

namespace ui {

// How the list of saved builds names the last build of the previous run; no saved
// build takes this name, so that the two never look alike. The list shows it in the
// interface's language (lastBuildCaption); the name no build may take stays this one.
inline constexpr std::string_view kLastBuildName =
    VEXA_TRANSLATE_NOOP("SavedBuildNames", "上次的构建");

// kLastBuildName in the interface's language.
std::string lastBuildCaption();

// The longest name of a saved build, in characters: a name is read in a list.
inline constexpr std::size_t kMaxBuildNameLength = 100;

// A name as every action on saved builds takes it, from the window, the scripted
// mode and the file alike: without the blanks and invisible characters (zero-width
// spaces, joiners, byte-order marks, ...) around it.
std::string cleanBuildName(std::string_view name);

// Why a cleaned name cannot name a saved build, or nothing when it can: it is empty,
// longer than kMaxBuildNameLength characters, holds a control character, or is the
// last build's name, also with invisible characters anywhere in it.
std::optional<std::string> buildNameProblem(std::string_view name);

// A name as a message shows it: a name longer than kMaxBuildNameLength characters
// cut there, with "…".
std::string shownBuildName(std::string_view name);

}  // namespace ui
