#pragma once

#include <filesystem>
#include <set>
#include <string>

#include "engine/storage/SettingValue.h"

namespace engine {

// What could be read back from a damaged settings file: rows whose checksum matches (or rows of the
// first version, which had none), and the keys of rows that were found but failed it.
struct SalvagedSettings {
    SettingsMap settings;
    SettingsMap meta;
    std::set<std::string> damaged;
    // Whether SQLite could read the file's tables at all.
    bool isReadable = false;
};

// Reads every row it still can from a damaged settings file, which it never changes. Each table is
// scanned in key order from both ends, then from every key known (the reference's and those found),
// each scan running until the first damaged page stops it. A file whose first page (header and
// schema) is damaged is read again from a copy in the temporary folder whose first page comes from
// the reference file, the last-good copy of the same file (or, without one, whose header is rebuilt).
class SettingsSalvage {
public:
    SettingsSalvage() = delete;

    // pReference may be empty or missing; pKnown and pKnownMeta name keys worth looking up.
    static SalvagedSettings salvage(const std::filesystem::path& pFile,
                                    const std::filesystem::path& pReference, const SettingsMap& pKnown,
                                    const SettingsMap& pKnownMeta);
};

}  // namespace engine
