#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "model/FixedText.h"
#include "model/TranslationMarker.h"

// The language the interface speaks, and the one door through which the texts this
// library composes reach it. The library writes its fixed texts in Chinese, the
// program's own language, and passes each through translate(); the interface installs
// its catalogue at start-up, and without one every text stays as written. lupdate
// collects the texts from the translate("Context", "text") calls like Qt's own.
// The texts marked with VEXA_TRANSLATE_NOOP (model/TranslationMarker.h) are translated
// where they are shown.

namespace display {

enum class Language { Chinese, English };

using Translator = std::string (*)(const char* context, const char* source);

// The language of the interface: Chinese until the interface sets another.
Language interfaceLanguage();

// Sets the language and the translator of the fixed texts (null: as written).
void setInterfaceLanguage(Language language, Translator translator);

// `source` in the interface's language.
std::string translate(const char* context, const char* source);

// A fixed text of the model in the interface's language, its places filled.
std::string translate(const model::FixedText& text);

// "zh" or "en".
std::string_view languageCode(Language language);

// "zh" or "en" as a language; anything else, nothing.
std::optional<Language> languageFromCode(std::string_view code);

// The language a locale name stands for (LANG, LC_ALL, QLocale::name()): Chinese
// for zh and its regions (zh_CN.UTF-8, zh_TW), English for every other, C and
// POSIX included.
Language languageOfLocale(std::string_view localeName);

// Which language a run speaks: the command line's, else the one the player chose
// in the about menu, else the locale's.
Language chooseLanguage(std::optional<Language> commandLine, std::optional<Language> remembered,
                        std::string_view localeName);

// What the interface shows of a text of the data that may have an English form:
// the English one in the English interface when the data holds it, the stored one
// otherwise.
const std::string& dataText(const std::string& stored, const std::string& english);

}  // namespace display
