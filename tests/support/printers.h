#pragma once

#include <ostream>

#include <QString>

// Lets a failed expectation show a text instead of its bytes.
inline void PrintTo(const QString& text, std::ostream* out) {
    *out << '"' << text.toStdString() << '"';
}
