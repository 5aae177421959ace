#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

using Bytes = std::vector<std::uint8_t>;

// The bytes of a text, unchanged.
inline Bytes bytesOf(std::string_view pText) {
    return Bytes(pText.begin(), pText.end());
}
