#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "model/TranslationMarker.h"

namespace model {

// A fixed text that the model composes with figures or names in it, for the interface
// to show in its language: `source`, marked for the catalogue with
// VEXA_TRANSLATE_NOOP(context, source) where it is written, has places %1 to %9 that
// `arguments` fill, so that a translation keeps every figure as it is wherever its
// words put it.
struct FixedText {
    const char* context = "";
    const char* source = "";
    std::vector<std::string> arguments;
};

// `pattern` with each %N (N from 1 to 9) replaced by arguments[N - 1], in one pass: a
// %N within an argument stays as it is, and so does a %N without an argument.
std::string fillPlaces(std::string_view pattern, const std::vector<std::string>& arguments);

// The text as written, in the program's own language.
std::string asWritten(const FixedText& text);

}  // namespace model
