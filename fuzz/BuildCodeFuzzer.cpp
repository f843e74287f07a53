// libFuzzer target for build codes: any text, as it is and with its check made
// right, is a build or a refusal. A build is written back as the text it was read
// from (up to letter case and the blanks around it), and that code reads as the same
// build; a refusal for another spelling offers a code that reads.

#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <variant>

#include "model/BuildCode.h"

namespace {

// The text without the blanks around it, its letters as capitals.
std::string capitals(std::string_view text) {
    const std::size_t first = text.find_first_not_of(" \t\r\n");
    text = first == std::string_view::npos
               ? std::string_view()
               : text.substr(first, text.find_last_not_of(" \t\r\n") - first + 1);
    std::string out(text);
    for (char& c : out) {
        if (c >= 'a' && c <= 'z') {
            c = static_cast<char>(c - 'a' + 'A');
        }
    }
    return out;
}

bool readsAs(const std::string& code, const builds::Build& build) {
    const auto decoded = builds::decodeBuildCode(code);
    return std::holds_alternative<builds::Build>(decoded) &&
           std::get<builds::Build>(decoded) == build;
}

void check(std::string_view text) {
    const auto decoded = builds::decodeBuildCode(text);
    if (const auto* build = std::get_if<builds::Build>(&decoded)) {
        const std::string code = builds::encodeBuildCode(*build);
        if (!readsAs(code, *build) || capitals(text) != capitals(code)) {
            std::abort();
        }
        return;
    }
    const auto& error = std::get<builds::CodeError>(decoded);
    if (builds::problemTextEnglish(error).find('\n') != std::string::npos) {
        std::abort();
    }
    if (error.problem == builds::CodeProblem::NotCanonical) {
        const auto offered = builds::decodeBuildCode(error.canonical);
        if (!std::holds_alternative<builds::Build>(offered) ||
            builds::encodeBuildCode(std::get<builds::Build>(offered)) != error.canonical) {
            std::abort();
        }
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    check(text);
    // The same text with the right check, so that the fields behind it are explored:
    // a random text rarely has one.
    const std::size_t at = text.rfind("-C");
    const std::string body(text.substr(0, at == std::string_view::npos ? text.size() : at));
    check(body + "-C" + builds::codeCheck(body));
    return 0;
}
