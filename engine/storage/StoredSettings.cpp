/*
 * Forwards the static settings calls to the SettingsStore of the current runtime. Each call goes
 * through store(), which finds that store again or opens it on first use, so a call follows
 * whichever runtime is current at that moment. Whether the store works on a file, read-only or in
 * memory is decided once, when it is created.
 */
#include "engine/storage/StoredSettings.h"

#include "engine/core/Debug.h"
#include "engine/core/Runtime.h"
#include "engine/platform/Application.h"
#include "engine/platform/ApplicationServices.h"
#include "engine/storage/SettingsStore.h"

namespace engine {

SettingsStore& StoredSettings::store() {
    Runtime* runtime = Runtime::current();
    if (runtime == nullptr) {
        Debug::logError("StoredSettings: no runtime; the settings are kept in memory only");
        // One store for the whole process, made by the first call without a runtime and shared by
        // later ones: values set here can be read back until the program ends, but do not pass
        // into a runtime's store.
        static SettingsStore sDetached;
        return sDetached;
    }
    if (SettingsStore* existing = runtime->service<SettingsStore>()) {
        return *existing;
    }
    const ApplicationServices& application = Application::services();
    const auto file = application.settingsFile();
    // Without a file path the store is still made a service of the runtime, so later calls find
    // the same values in memory.
    if (file.empty()) {
        return runtime->emplaceService<SettingsStore>();
    }
    // Another program on the same data folder: its settings are read, nothing is written over them.
    return runtime->emplaceService<SettingsStore>(file, application.holdsDataFolder()
                                                            ? SettingsStore::Access::ReadWrite
                                                            : SettingsStore::Access::ReadOnly);
}

void StoredSettings::setInt(std::string_view key, std::int32_t value) {
    store().setInt(key, value);
}
void StoredSettings::setFloat(std::string_view key, float value) {
    store().setFloat(key, value);
}
void StoredSettings::setString(std::string_view key, std::string_view value) {
    store().setString(key, value);
}
std::int32_t StoredSettings::getInt(std::string_view key, std::int32_t defaultValue) {
    return store().getInt(key, defaultValue);
}
float StoredSettings::getFloat(std::string_view key, float defaultValue) {
    return store().getFloat(key, defaultValue);
}
std::string StoredSettings::getString(std::string_view key, std::string_view defaultValue) {
    return store().getString(key, defaultValue);
}
bool StoredSettings::hasKey(std::string_view key) {
    return store().hasKey(key);
}
void StoredSettings::deleteKey(std::string_view key) {
    store().deleteKey(key);
}
void StoredSettings::deleteAll() {
    store().deleteAll();
}
void StoredSettings::save() {
    store().save();
}

bool StoredSettings::keepLastGoodCopy() {
    return store().keepLastGoodCopy();
}

}  // namespace engine
