#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace engine {

// The device's identifier: 32 lower-case hex digits (128 random bits), made once and kept in the data
// folder's file "device-id". It is never written to a log.
class DeviceIdentifier {
public:
    static constexpr const char* kFileName = "device-id";

    // The identifier kept in pFolder; made and stored there when the file is missing or unreadable.
    // When it cannot be stored, the new identifier holds for this run only (one error line).
    static std::string loadOrCreate(const std::filesystem::path& pFolder);
    // 128 fresh random bits from /dev/urandom (std::random_device when that cannot be read).
    static std::string generate();
    // 32 hex digits.
    static bool isValid(std::string_view pText);
};

}  // namespace engine
