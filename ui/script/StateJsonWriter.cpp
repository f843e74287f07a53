#include "ui/script/StateJsonWriter.h"

#include <charconv>
#include <cmath>

#include <QString>

#include "platform/JsonText.h"

namespace ui {
namespace {

template <typename Real>
std::string realText(Real number) {
    if (std::isnan(number)) {
        return "\"nan\"";
    }
    if (std::isinf(number)) {
        return number > 0 ? "\"inf\"" : "\"-inf\"";
    }
    // The shortest digits that read back as the same number of the same type, in the
    // C locale whatever locale the user runs the program in: a decimal comma would
    // make the JSON invalid. 0.1f gives 0.1, not 0.100000001.
    char buffer[40];
    const auto written = std::to_chars(buffer, buffer + sizeof buffer, number);
    return std::string(buffer, written.ptr);
}

}  // namespace

void JsonWriter::separate() {
    if (afterKey_) {
        afterKey_ = false;
        return;
    }
    if (!hasMember_.empty()) {
        if (hasMember_.back()) {
            out_ += ',';
        }
        hasMember_.back() = true;
    }
}

void JsonWriter::beginObject() {
    separate();
    out_ += '{';
    hasMember_.push_back(false);
}

void JsonWriter::endObject() {
    out_ += '}';
    hasMember_.pop_back();
}

void JsonWriter::beginArray() {
    separate();
    out_ += '[';
    hasMember_.push_back(false);
}

void JsonWriter::endArray() {
    out_ += ']';
    hasMember_.pop_back();
}

void JsonWriter::key(std::string_view name) {
    separate();
    out_ += platform::jsonQuoted(name);
    out_ += ':';
    afterKey_ = true;
}

void JsonWriter::value(std::string_view text) {
    separate();
    // Through QString, so that bytes that are not UTF-8 never reach the output.
    const QByteArray valid =
        QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())).toUtf8();
    out_ += platform::jsonQuoted(
        std::string_view(valid.constData(), static_cast<std::size_t>(valid.size())));
}

void JsonWriter::null() {
    separate();
    out_ += "null";
}

void JsonWriter::value(bool on) {
    separate();
    out_ += on ? "true" : "false";
}

void JsonWriter::value(std::int32_t number) {
    separate();
    out_ += std::to_string(number);
}

void JsonWriter::value(float number) {
    separate();
    out_ += realText(number);
}

void JsonWriter::value(double number) {
    separate();
    out_ += realText(number);
}

void JsonWriter::rawValue(std::string_view json) {
    separate();
    out_ += json;
}

}  // namespace ui
