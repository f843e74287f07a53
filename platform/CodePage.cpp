/*
 * Converts text between UTF-8 and other encodings, either by hand-written decoding or through
 * iconv. decodeUtf8() holds the one rule for well-formed UTF-8, on which the UTF-16 conversion,
 * the sanitizing and the skipping in the iconv form of utf8ToGbk() all rest. Converter runs the
 * iconv loop and leaves the treatment of rejected input to a callback from its caller. With
 * VEXA_CP936_TABLE defined, the two GBK functions use a table instead, while toUtf8From() still
 * goes through iconv.
 */
#include "platform/CodePage.h"

#ifdef VEXA_CP936_TABLE
#include "platform/Cp936Table.h"
#endif

#include <iconv.h>
#include <cerrno>
#include <stdexcept>

namespace platform {

namespace {

constexpr char32_t kReplacement = 0xFFFD;

// Owns one iconv descriptor for the length of a conversion.
class Converter {
  public:
    Converter(const char* to, const char* from) : cd_(iconv_open(to, from)) {
        if (cd_ == reinterpret_cast<iconv_t>(-1)) {
            // Throwing from the constructor means the destructor does not run, so iconv_close()
            // never gets the invalid descriptor.
            throw std::runtime_error(std::string("iconv cannot convert from ") + from + " to " +
                                     to);
        }
    }
    ~Converter() { iconv_close(cd_); }
    Converter(const Converter&) = delete;
    Converter& operator=(const Converter&) = delete;

    // Converts the whole input. At a sequence iconv rejects, `onInvalid` appends
    // its replacement to the output and returns how many input bytes to skip
    // (0 stops the conversion).
    template <typename OnInvalid>
    std::string run(std::string_view input, OnInvalid onInvalid) {
        std::string out;
        // Two GBK bytes often become three in UTF-8, hence the 3/2. It is only a first guess, as
        // the string can still grow.
        out.reserve(input.size() * 3 / 2 + 4);
        char buffer[4096];
        // iconv's interface is not const-correct; it never writes through `in`.
        char* in = const_cast<char*>(input.data());
        std::size_t inLeft = input.size();
        while (inLeft > 0) {
            char* outPtr = buffer;
            std::size_t outLeft = sizeof buffer;
            std::size_t rc = iconv(cd_, &in, &inLeft, &outPtr, &outLeft);
            // Saved at once, because the append below may allocate and change errno.
            const int error = errno;
            // iconv moves the pointers past whatever it converted even when it then fails, so this
            // output must be kept before the error is handled.
            out.append(buffer, static_cast<std::size_t>(outPtr - buffer));
            // E2BIG only means that the buffer is full: the next round goes on from the same input
            // position with an empty buffer.
            if (rc != static_cast<std::size_t>(-1) || error == E2BIG) {
                continue;
            }
            std::size_t pos = input.size() - inLeft;
            // EINVAL marks input that ends in the middle of a character, as opposed to a sequence
            // that is invalid in itself.
            std::size_t skip = onInvalid(out, input, pos, error == EINVAL);
            // A skip beyond the remaining input would wrap the unsigned inLeft around and keep the
            // loop running past the end.
            if (skip == 0 || skip > inLeft) {
                break;
            }
            in += skip;
            inLeft -= skip;
            iconv(cd_, nullptr, nullptr, nullptr, nullptr);  // leave any shift state
        }
        return out;
    }

  private:
    iconv_t cd_;
};

bool isContinuation(unsigned char byte) {
    return (byte & 0xC0) == 0x80;
}

}  // namespace

// Picks the shortest form by range: U+20AC falls below 0x10000 and gives E2 82 AC. Surrogates are
// not checked here, so utf16ToUtf8() replaces lone ones before calling.
void appendUtf8(std::string& out, char32_t cp) {
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

namespace {

// Decodes the well-formed UTF-8 sequence that starts at text[pos] into `cp` and
// returns its length (1 to 4), or 0 when none starts there.
std::size_t decodeUtf8(std::string_view text, std::size_t pos, char32_t& cp) {
    if (pos >= text.size()) {
        return 0;
    }
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[pos + i]); };
    unsigned char lead = byte(0);
    std::size_t length;
    if (lead < 0x80) {
        cp = lead;
        // C0 and C1 could only start overlong two-byte forms, and F5 and above only values beyond
        // U+10FFFF, so the lead ranges below leave them out.
        return 1;
    } else if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
        cp = lead & 0x1F;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        cp = lead & 0x0F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        cp = lead & 0x07;
    } else {
        return 0;
    }
    // Must come before the loop, which would otherwise read past the end of a truncated sequence.
    if (pos + length > text.size()) {
        return 0;
    }
    for (std::size_t i = 1; i < length; ++i) {
        if (!isContinuation(byte(i))) {
            return 0;
        }
        cp = (cp << 6) | (byte(i) & 0x3F);
    }
    // The lead byte alone does not rule these out: E0 80 80 passes the loop with cp 0, which is
    // below 0x800. Two-byte forms need no test, since C2 already starts at U+0080.
    const bool overlong = (length == 3 && cp < 0x800) || (length == 4 && cp < 0x10000);
    const bool surrogate = cp >= 0xD800 && cp <= 0xDFFF;
    if (overlong || surrogate || cp > 0x10FFFF) {
        return 0;
    }
    return length;
}

}  // namespace

std::size_t utf8SequenceLength(std::string_view text, std::size_t pos) {
    char32_t cp;
    return decodeUtf8(text, pos, cp);
}

std::optional<std::u16string> utf8ToUtf16(std::string_view utf8) {
    std::u16string out;
    // Enough for any input: one to three bytes give one unit, and four bytes give two.
    out.reserve(utf8.size());
    std::size_t pos = 0;
    while (pos < utf8.size()) {
        char32_t cp;
        const std::size_t length = decodeUtf8(utf8, pos, cp);
        if (length == 0) {
            return std::nullopt;
        }
        // U+1F600 less 0x10000 is 0xF600; its upper ten bits, 0x3D, give D83D and its lower ten,
        // 0x200, give DE00.
        if (cp >= 0x10000) {
            cp -= 0x10000;
            out.push_back(static_cast<char16_t>(0xD800 + (cp >> 10)));
            out.push_back(static_cast<char16_t>(0xDC00 + (cp & 0x3FF)));
        } else {
            out.push_back(static_cast<char16_t>(cp));
        }
        pos += length;
    }
    return out;
}

std::string sanitizeUtf8(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    std::size_t pos = 0;
    while (pos < text.size()) {
        std::size_t length = utf8SequenceLength(text, pos);
        if (length == 0) {
            appendUtf8(out, kReplacement);
            // Advancing by one byte lets a valid character right after a bad byte survive; a
            // truncated E4 BD gives two replacements.
            ++pos;
        } else {
            out.append(text.substr(pos, length));
            pos += length;
        }
    }
    return out;
}

std::string toUtf8From(const char* charset, std::string_view bytes) {
    Converter converter("UTF-8", charset);
    return converter.run(bytes, [](std::string& out, std::string_view, std::size_t, bool atEnd) {
        appendUtf8(out, kReplacement);
        // A character cut off by the end of the input gives one replacement and stops, while an
        // invalid one costs a single byte before decoding resumes.
        return atEnd ? std::size_t{0} : std::size_t{1};
    });
}

#ifdef VEXA_CP936_TABLE
// The C library cannot convert code page 936: a table made from another's does.
std::string gbkToUtf8(std::string_view gbk) {
    return cp936::toUtf8(gbk);
}

std::string utf8ToGbk(std::string_view utf8) {
    return cp936::fromUtf8(utf8);
}
#else
std::string gbkToUtf8(std::string_view gbk) {
    return toUtf8From(kAnsiCodePage, gbk);
}

std::string utf8ToGbk(std::string_view utf8) {
    Converter converter(kAnsiCodePage, "UTF-8");
    return converter.run(utf8, [](std::string& out, std::string_view input, std::size_t pos, bool) {
        out += '?';
        // A well-formed character GBK lacks is skipped whole; malformed UTF-8
        // one byte at a time.
        std::size_t length = utf8SequenceLength(input, pos);
        return length == 0 ? std::size_t{1} : length;
    });
}
#endif

std::string utf16ToUtf8(std::string_view bytes, ByteOrder order) {
    // Reads two bytes, so callers must check that i + 1 is within the input.
    const auto unitAt = [&](std::size_t i) -> char32_t {
        auto first = static_cast<unsigned char>(bytes[i]);
        auto second = static_cast<unsigned char>(bytes[i + 1]);
        return order == ByteOrder::LittleEndian ? (second << 8 | first) : (first << 8 | second);
    };
    std::string out;
    out.reserve(bytes.size() * 3 / 2);
    std::size_t i = 0;
    for (; i + 1 < bytes.size(); i += 2) {
        char32_t unit = unitAt(i);
        if (unit >= 0xD800 && unit <= 0xDBFF && i + 3 < bytes.size()) {
            char32_t low = unitAt(i + 2);
            if (low >= 0xDC00 && low <= 0xDFFF) {
                // D83D DE00 gives 0x10000 + 0xF400 + 0x200 = U+1F600.
                appendUtf8(out, 0x10000 + ((unit - 0xD800) << 10) + (low - 0xDC00));
                // Together with the loop's own step this passes all four bytes of the pair.
                i += 2;
                continue;
            }
        }
        // A high surrogate without a low one after it is replaced alone; the unit that follows is
        // then decoded in its own right.
        appendUtf8(out, (unit >= 0xD800 && unit <= 0xDFFF) ? kReplacement : unit);
    }
    // True only for an odd length, where the loop stops one byte short of the end.
    if (i < bytes.size()) {
        appendUtf8(out, kReplacement);
    }
    return out;
}

}  // namespace platform
