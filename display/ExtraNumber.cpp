#include "display/ExtraNumber.h"

#include <locale.h>

#include <cstdlib>
#include <string>

#include "display/RoundToInt64.h"
#include "model/ExtendedHost.h"

namespace display {

namespace {

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

// A cursor over the text that reads the pieces of the number syntax.
class Reader {
  public:
    explicit Reader(std::string_view text) : text_(text) {}

    bool atEnd() const { return pos_ == text_.size(); }
    bool take(char c) {
        if (!atEnd() && text_[pos_] == c) {
            ++pos_;
            return true;
        }
        return false;
    }
    bool take(std::string_view s) {
        if (!s.empty() && text_.substr(pos_).starts_with(s)) {
            pos_ += s.size();
            return true;
        }
        return false;
    }
    std::string_view digits() {
        const std::size_t start = pos_;
        while (!atEnd() && isDigit(text_[pos_])) {
            ++pos_;
        }
        return text_.substr(start, pos_ - start);
    }
    void spaces() {
        while (take(' ')) {
        }
    }

  private:
    std::string_view text_;
    std::size_t pos_ = 0;
};

// The text as a C-locale number for strtold, or empty when it breaks the syntax.
std::string normalised(std::string_view text, std::string_view separator) {
    Reader in(text);
    in.spaces();
    std::string c = in.take('-') ? "-0" : (in.take('+'), "0");
    const std::string_view whole = in.digits();
    const bool point = in.take(separator);
    const std::string_view fraction = point ? in.digits() : std::string_view{};
    if (whole.empty() && !point) {
        return {};
    }
    c.append(whole).append(".").append(fraction).append("0");
    if (in.take('E') || in.take('e')) {
        const char sign = in.take('-') ? '-' : (in.take('+'), '+');
        const std::string_view exponent = in.digits();
        if (!exponent.empty()) {
            c.append("e").append(1, sign).append(exponent);
        }
    }
    in.spaces();
    return in.atEnd() ? c : std::string{};
}

}  // namespace

std::optional<std::int32_t> parseExtraNumber(std::string_view text, std::string_view separator) {
    const std::string number = normalised(text, separator);
    if (number.empty()) {
        return std::nullopt;
    }
    // Correctly rounded to the nearest extended value (too large gives infinity),
    // read in the C locale whatever the program's locale says about separators.
    static const locale_t cLocale = newlocale(LC_ALL_MASK, "C", locale_t{});
    const extended::Real value =
        extended::parsedNearest([&] { return strtold_l(number.c_str(), nullptr, cLocale); });
    const std::optional<std::int64_t> rounded = roundToInt64(value);
    if (!rounded) {
        return std::nullopt;
    }
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(*rounded));
}

}  // namespace display
