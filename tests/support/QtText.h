#pragma once

#include <QString>

#include <string_view>

namespace orvex::test {

// Core texts are UTF-8; tests compare and print them as QStrings.
inline QString Q(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

}  // namespace orvex::test
