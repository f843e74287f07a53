#pragma once

#include <ostream>

#include <QString>

// Failure messages show a QString as its text rather than as raw bytes.
inline void PrintTo(const QString& text, std::ostream* out) {
    *out << '"' << text.toStdString() << '"';
}
