/*
 * Gives a test a private folder on disk that lives as long as the object, plus a small helper to
 * fill files in it.
 */
#pragma once

#include <unistd.h>

#include <atomic>
#include <cstdio>
#include <filesystem>
#include <random>
#include <string>

// A fresh folder under the system's temporary folder, removed with everything in it at the end.
class TempFolder {
public:
    TempFolder() {
        static std::atomic<int> sCounter{0};
        std::random_device random;
        // The process id separates test programs running at once, the counter separates folders
        // within one process, and the random number avoids leftovers of an earlier process with
        // the same id.
        mPath = std::filesystem::temp_directory_path() /
                ("rlr-platform-" + std::to_string(::getpid()) + "-" + std::to_string(sCounter++) + "-" +
                 std::to_string(random()));
        std::filesystem::create_directories(mPath);
    }
    ~TempFolder() {
        // The error_code overload reports a failed removal without throwing, which a destructor
        // must not do.
        std::error_code ignored;
        std::filesystem::remove_all(mPath, ignored);
    }
    // A copy would remove the same folder a second time, while the other object still uses it.
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::filesystem::path& path() const { return mPath; }
    std::filesystem::path operator/(const std::string& pName) const { return mPath / pName; }

    // Replaces the whole file with exactly these bytes; the folder it lies in must exist already.
    static void write(const std::filesystem::path& pFile, const std::string& pBytes) {
        if (std::FILE* file = std::fopen(pFile.c_str(), "wb")) {
            std::fwrite(pBytes.data(), 1, pBytes.size(), file);
            std::fclose(file);
        }
    }

private:
    std::filesystem::path mPath;
};
