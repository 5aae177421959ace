#pragma once

#include <cstdint>
#include <exception>
#include <string>
#include <string_view>

namespace Assets::Scripts::CUtility::Log {

// Console logging by level: debug and warning lines to the standard output, errors to the error
// stream. Each call writes one whole line.
class CLog {
public:
    CLog() = delete;

    static void d(std::string_view str);
    static void d(std::int32_t pInt);
    static void d(std::int64_t pLong);
    static void w(std::string_view str);
    static void w(const std::exception& e);
    static void e(std::string_view str);
    static void e(const std::exception& e);
    // "[" category "] " text, to the error stream.
    static void ec(std::string_view pCategory, std::string_view pStr);

    // The full text of an error: its type, then ": " and its message.
    static std::string describe(const std::exception& e);
};

}  // namespace Assets::Scripts::CUtility::Log
