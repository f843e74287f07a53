/*
 * Formats decimal separators and dates by the user's locale without calling setlocale.
 * localeNameFor picks a name from the environment; the functions ending in "Of" take that name,
 * answer with fixed conventions for some locales, and otherwise open a LocaleHandle for the length
 * of the call. Text from the locale passes through toUtf8, and a locale that cannot be opened
 * falls back on the fixed conventions.
 */
#include "platform/LocaleText.h"

#include <langinfo.h>
#include <locale.h>
#include <cstdlib>
#include <cstring>

#include "platform/CodePage.h"

namespace platform {

namespace {

const char* variableOf(int category) {
    switch (category) {
        case LC_NUMERIC:
            return "LC_NUMERIC";
        case LC_TIME:
            return "LC_TIME";
        case LC_CTYPE:
            return "LC_CTYPE";
        case LC_COLLATE:
            return "LC_COLLATE";
        case LC_MONETARY:
            return "LC_MONETARY";
        case LC_MESSAGES:
            return "LC_MESSAGES";
        default:
            return nullptr;
    }
}

// A null name, an unset variable and an empty one all give an empty string, so a category unknown
// to variableOf is simply passed over.
std::string nonEmptyVariable(const char* name) {
    const char* value = name == nullptr ? nullptr : std::getenv(name);
    return value == nullptr ? std::string() : std::string(value);
}

// Locales whose conventions the program fixes itself: the neutral ones, whose
// formats are not a user's choice, and the Chinese ones it is made for.
bool usesFixedConventions(const std::string& name) {
    // The underscore and the dot after "zh" keep the match to the language code itself, with a
    // territory or a character set, as in zh_CN.UTF-8.
    return name.empty() || name == "C" || name == "POSIX" || name.starts_with("C.") ||
           name.starts_with("zh_") || name.starts_with("zh.") || name == "zh";
}

// Owns a locale object made by newlocale; invalid when the system lacks it.
class LocaleHandle {
  public:
    LocaleHandle(int mask, const std::string& name)
        : locale_(newlocale(mask, name.c_str(), static_cast<locale_t>(nullptr))) {}
    ~LocaleHandle() {
        // freelocale must not be given a null handle, which is what a failed newlocale leaves
        // here.
        if (locale_ != static_cast<locale_t>(nullptr)) {
            freelocale(locale_);
        }
    }
    LocaleHandle(const LocaleHandle&) = delete;
    LocaleHandle& operator=(const LocaleHandle&) = delete;

    bool valid() const { return locale_ != static_cast<locale_t>(nullptr); }
    locale_t get() const { return locale_; }

    // Text the locale gives in its own character set, as UTF-8.
    std::string toUtf8(const char* text) const {
        // Needs a valid handle. Text already in UTF-8 is only checked for malformed bytes; any
        // other character set goes through iconv, which throws when it does not know the name.
        const char* codeset = nl_langinfo_l(CODESET, locale_);
        if (std::strcmp(codeset, "UTF-8") == 0) {
            return sanitizeUtf8(text);
        }
        return toUtf8From(codeset, text);
    }

  private:
    locale_t locale_;
};

}  // namespace

std::string localeNameFor(int category) {
    // The first non-empty value wins: with LC_ALL empty and LC_TIME set to de_DE.UTF-8, the date
    // locale is de_DE.UTF-8 whatever LANG says.
    for (const char* name : {"LC_ALL", variableOf(category), "LANG"}) {
        std::string value = nonEmptyVariable(name);
        if (!value.empty()) {
            return value;
        }
    }
    return "C";
}

std::string decimalSeparatorOf(const std::string& localeName) {
    if (usesFixedConventions(localeName)) {
        return ".";
    }
    LocaleHandle locale(LC_NUMERIC_MASK, localeName);
    if (!locale.valid()) {
        return ".";
    }
    // The text belongs to the locale object, so it is copied into a string before the handle frees
    // that object.
    std::string separator = locale.toUtf8(nl_langinfo_l(RADIXCHAR, locale.get()));
    return separator.empty() ? "." : separator;
}

std::string decimalSeparator() {
    return decimalSeparatorOf(localeNameFor(LC_NUMERIC));
}

std::string dateTimeTextOf(const std::tm& when, const std::string& localeName) {
    char buffer[256];
    if (!usesFixedConventions(localeName)) {
        // LC_CTYPE is loaded along with LC_TIME because toUtf8 asks this same object for its
        // character set.
        LocaleHandle locale(LC_TIME_MASK | LC_CTYPE_MASK, localeName);
        if (locale.valid()) {
            // For example, "%d.%m.%Y" and "%T" join into "%d.%m.%Y %T".
            std::string pattern = std::string(nl_langinfo_l(D_FMT, locale.get())) + " " +
                                  nl_langinfo_l(T_FMT, locale.get());
            std::size_t length =
                strftime_l(buffer, sizeof buffer, pattern.c_str(), &when, locale.get());
            // Zero means that the result did not fit into the buffer or was empty. The buffer
            // cannot be used then, so the fixed format below takes over.
            if (length > 0) {
                return locale.toUtf8(std::string(buffer, length).c_str());
            }
        }
    }
    // These fields are all numeric, so no month or day names enter the text.
    std::size_t length = std::strftime(buffer, sizeof buffer, "%Y-%m-%d %H:%M:%S", &when);
    return std::string(buffer, length);
}

std::string currentDateTimeText() {
    std::time_t now = std::time(nullptr);
    std::tm local{};
    // Fills the caller's own structure, unlike localtime, which returns shared storage that
    // another call may overwrite.
    localtime_r(&now, &local);
    return dateTimeTextOf(local, localeNameFor(LC_TIME));
}

}  // namespace platform
