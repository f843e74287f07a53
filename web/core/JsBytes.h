#pragma once

#include <emscripten/val.h>

#include <string>

namespace web {

// `bytes` as a JavaScript Uint8Array of its own, copied out of the module's memory.
inline emscripten::val bytesOf(const std::string& bytes) {
    const emscripten::val view(emscripten::typed_memory_view(
        bytes.size(), reinterpret_cast<const unsigned char*>(bytes.data())));
    return emscripten::val::global("Uint8Array").new_(view);
}

}  // namespace web
