#pragma once

#include <ctime>
#include <string>

namespace platform {

// The user's locale conventions for number and date texts, taken from the
// environment as the C library does (LC_ALL, then the category's own variable,
// then LANG), without changing the process locale.

// The locale name in force for a category (LC_NUMERIC, LC_TIME) by the variables
// above; "C" when none of them is set or non-empty.
std::string localeNameFor(int category);

// The decimal separator of a locale, as UTF-8. "." for the C and POSIX locales,
// for the Chinese locales the program is made for, and for any locale the system
// does not have.
std::string decimalSeparatorOf(const std::string& localeName);

// The decimal separator of the user's LC_NUMERIC locale.
std::string decimalSeparator();

// A date and time as the user's short date, one space, and long time, as UTF-8.
// The C and POSIX locales, the Chinese locales and any locale the system does not
// have use "YYYY-MM-DD hh:mm:ss" (2026-12-15 23:05:07); any other locale uses its
// own date and time formats (D_FMT and T_FMT), in its own language.
std::string dateTimeTextOf(const std::tm& when, const std::string& localeName);

// The current local date and time in the user's LC_TIME locale.
std::string currentDateTimeText();

}  // namespace platform
