/*
 * Keeps the interface language and the translator in two variables of the process, and answers
 * from them which form of a text to show. Fixed texts go through the translator; texts of the data
 * go through dataText, which looks only at the language. Both variables are read at each call and
 * have no lock, and texts composed earlier do not change with them.
 */
#include "display/Language.h"

namespace display {

namespace {

Language currentLanguage = Language::Chinese;
Translator currentTranslator = nullptr;

}  // namespace

Language interfaceLanguage() {
    return currentLanguage;
}

void setInterfaceLanguage(Language language, Translator translator) {
    currentLanguage = language;
    currentTranslator = translator;
}

std::string translate(const char* context, const char* source) {
    return currentTranslator != nullptr ? currentTranslator(context, source) : std::string(source);
}

std::string translate(const model::FixedText& text) {
    return model::fillPlaces(translate(text.context, text.source), text.arguments);
}

std::string_view languageCode(Language language) {
    return language == Language::Chinese ? "zh" : "en";
}

std::optional<Language> languageFromCode(std::string_view code) {
    if (code == "zh") {
        return Language::Chinese;
    }
    if (code == "en") {
        return Language::English;
    }
    return std::nullopt;
}

Language languageOfLocale(std::string_view localeName) {
    // What follows "zh" must end the language part, so a longer code that merely begins with these
    // letters is not Chinese.
    const bool chinese = localeName.size() >= 2 && localeName.substr(0, 2) == "zh" &&
                         (localeName.size() == 2 || localeName[2] == '_' || localeName[2] == '-' ||
                          localeName[2] == '.' || localeName[2] == '@');
    return chinese ? Language::Chinese : Language::English;
}

Language chooseLanguage(std::optional<Language> commandLine, std::optional<Language> remembered,
                        std::string_view localeName) {
    if (commandLine) {
        return *commandLine;
    }
    if (remembered) {
        return *remembered;
    }
    return languageOfLocale(localeName);
}

// Returns one of its two arguments by reference, so a result taken from temporaries must be copied
// within the same expression.
const std::string& dataText(const std::string& stored, const std::string& english) {
    return currentLanguage == Language::English && !english.empty() ? english : stored;
}

}  // namespace display
