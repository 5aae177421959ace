/*
 * Creates a uniquely named folder on construction and deletes it on destruction, so copying is
 * disabled to keep one owner per folder. The static read and write helpers take any path, inside
 * the folder or not.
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
        // Shared by all instances in the process and atomic, so folders made at once on several
        // threads still get different numbers.
        static std::atomic<int> sCounter{0};
        std::random_device random;
        mPath = std::filesystem::temp_directory_path() /
                ("rlr-test-" + std::to_string(::getpid()) + "-" + std::to_string(sCounter++) + "-" +
                 std::to_string(random()));
        std::filesystem::create_directories(mPath);
    }
    ~TempFolder() {
        // With an error code, a failed removal is ignored; the throwing overload would end the
        // program from a destructor.
        std::error_code ignored;
        std::filesystem::remove_all(mPath, ignored);
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::filesystem::path& path() const { return mPath; }
    std::filesystem::path operator/(const std::string& pName) const { return mPath / pName; }
    std::string str(const std::string& pRelative) const { return (mPath / pRelative).string(); }

    // The file's bytes; empty when it cannot be read.
    static std::string read(const std::filesystem::path& pFile) {
        std::string content;
        if (std::FILE* file = std::fopen(pFile.c_str(), "rb")) {
            char buffer[4096];
            std::size_t got = 0;
            while ((got = std::fread(buffer, 1, sizeof buffer, file)) > 0) {
                // Appending by count keeps zero bytes; a 5000-byte file arrives as 4096 and then
                // 904.
                content.append(buffer, got);
            }
            std::fclose(file);
        }
        return content;
    }

    static void write(const std::filesystem::path& pFile, const std::string& pBytes) {
        // Replaces existing content, but a missing parent folder is not created and then nothing
        // is written.
        if (std::FILE* file = std::fopen(pFile.c_str(), "wb")) {
            std::fwrite(pBytes.data(), 1, pBytes.size(), file);
            std::fclose(file);
        }
    }

private:
    std::filesystem::path mPath;
};
