#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace ui {

// A small writer of one JSON text, compact and in the order of the calls. Real
// numbers are printed with as many significant digits as round-trip their type
// (9 for float, 17 for double); JSON has no infinity or NaN, so those become
// the strings "inf", "-inf" and "nan".
class JsonWriter {
  public:
    void beginObject();
    void endObject();
    void beginArray();
    void endArray();
    // The name of the next member of the object being written.
    void key(std::string_view name);

    // `text` is UTF-8; a byte sequence that is not is replaced, as Qt reads it.
    void value(std::string_view text);
    void value(const char* text) { value(std::string_view(text)); }
    void value(bool on);
    void null();
    void value(std::int32_t number);
    void value(float number);
    void value(double number);
    // A value written as JSON elsewhere, e.g. a report that has a JSON form of its
    // own; it must be one complete, valid JSON value.
    void rawValue(std::string_view json);

    const std::string& text() const { return out_; }

  private:
    void separate();

    std::string out_;
    // Per open object or array: whether it already has a member.
    std::vector<bool> hasMember_;
    bool afterKey_ = false;
};

}  // namespace ui
