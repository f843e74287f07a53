#pragma once

#include <optional>
#include <string>

#include "display/Language.h"

// The interface's language at run time: the English catalogue compiled into the
// program (:/i18n/vexasim_en.qm), made from ui/translations/vexasim_en.ts by Qt's
// Linguist tools, and the player's choice from the about menu, remembered in
// language.ini of the program's configuration folder.
namespace ui {

// Speaks `language` from now on: installs the English catalogue into the application
// (or removes it for Chinese, the texts as written) and the translator of the texts
// the display library composes. Windows built afterwards show it.
void useInterfaceLanguage(display::Language language);

// The language the player chose in the about menu, or nothing: no choice yet, or a
// file that is not a readable settings file of a sensible size, or an unknown value.
std::optional<display::Language> rememberedLanguage();

// Remembers the choice, the file written whole or not at all; nothing when it is
// written, otherwise why not.
std::optional<std::string> rememberLanguage(display::Language language);

// Where the choice is kept.
std::string languageSettingsPath();

}  // namespace ui
