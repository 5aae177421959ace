#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace engine {

class SettingsStore;

// The stored-settings facade of the current runtime: ints, floats and texts by key, kept in
// settings.db in the persistent data folder (Application::persistentDataPath) and cached in memory.
// Every set survives a killed process once it returns. A key read as another kind than it was
// stored gives the caller's default. Without a runtime every call writes an error line and works on
// a store in memory.
class StoredSettings {
public:
    StoredSettings() = delete;

    static void setInt(std::string_view key, std::int32_t value);
    static void setFloat(std::string_view key, float value);
    static void setString(std::string_view key, std::string_view value);
    static std::int32_t getInt(std::string_view key, std::int32_t defaultValue = 0);
    static float getFloat(std::string_view key, float defaultValue = 0.0f);
    static std::string getString(std::string_view key, std::string_view defaultValue = {});
    static bool hasKey(std::string_view key);
    static void deleteKey(std::string_view key);
    static void deleteAll();
    static void save();
    // Copies the settings file, when its checks pass, to the last-good copy that repairs a damaged
    // file later. The store does this at start and close; a program calls it after a unit of work
    // worth keeping (a game's run). False when there is no file or the copy failed (logged).
    static bool keepLastGoodCopy();

    // The store of the current runtime, opened on first use.
    static SettingsStore& store();
};

}  // namespace engine
