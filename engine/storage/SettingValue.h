#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <variant>

namespace engine {

// One stored setting: a 32-bit int, a float or a text (any bytes, NUL included). The alternative's
// index is the kind written to the settings file: 0 int, 1 float, 2 text.
using SettingValue = std::variant<std::int32_t, float, std::string>;

// Hash that lets the settings map be searched with a string_view.
struct SettingKeyHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view pKey) const noexcept {
        return std::hash<std::string_view>{}(pKey);
    }
};

using SettingsMap = std::unordered_map<std::string, SettingValue, SettingKeyHash, std::equal_to<>>;

}  // namespace engine
