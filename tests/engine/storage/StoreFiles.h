#pragma once

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

// The lines of a captured error stream.
inline std::size_t countLines(const std::string& pText) {
    return static_cast<std::size_t>(std::count(pText.begin(), pText.end(), '\n'));
}

// The damaged settings files moved aside in pFolder (without their -wal and -shm), sorted.
inline std::vector<std::filesystem::path> asideFiles(const std::filesystem::path& pFolder) {
    std::vector<std::filesystem::path> found;
    for (const auto& entry : std::filesystem::directory_iterator(pFolder)) {
        const std::string name = entry.path().filename().native();
        if (name.find(".corrupt-") != std::string::npos && !name.ends_with("-wal") &&
            !name.ends_with("-shm")) {
            found.push_back(entry.path());
        }
    }
    std::sort(found.begin(), found.end());
    return found;
}
