#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace engine {

class SettingsStore;

// The device's identifier: 32 lower-case hex digits (128 random bits), made once and kept in two
// places, the data folder's file "device-id" and the settings database (the store's own entry
// "device-id"), so that it never changes while either survives. It is never written to a log.
class DeviceIdentifier {
public:
    static constexpr const char* kFileName = "device-id";
    static constexpr const char* kStoreKey = "device-id";

    // The identifier kept in pFolder and in pStore (when given). The file's is used when it is
    // readable, and stored in the database when that holds none or another (a database copied from
    // another device, with one error line); a missing or unreadable file is restored from the
    // database's copy. When neither holds one, a new one is made and stored in both, with one error
    // line if settings were kept with the lost one (what was tied to it can no longer be read). When
    // it cannot be stored, the new identifier holds for this run only (one error line).
    static std::string loadOrCreate(const std::filesystem::path& pFolder, SettingsStore* pStore = nullptr);
    // 128 fresh random bits from /dev/urandom (std::random_device when that cannot be read).
    static std::string generate();
    // 32 hex digits.
    static bool isValid(std::string_view pText);
};

}  // namespace engine
