#pragma once

#include <version>

#if defined(__cpp_lib_source_location)
#include <source_location>
#endif

namespace Assets::Scripts::CUtility::Log {

#if defined(__cpp_lib_source_location)
using CSourceLocation = std::source_location;
#else
// Stand-in where the standard library cannot offer std::source_location (clang 14 with libstdc++):
// the compiler's builtins give the plain function name, file and line of the call site.
class CSourceLocation {
public:
    static constexpr CSourceLocation current(const char* pFunction = __builtin_FUNCTION(),
                                             const char* pFile = __builtin_FILE(),
                                             unsigned pLine = __builtin_LINE()) noexcept {
        CSourceLocation location;
        location.mFunction = pFunction;
        location.mFile = pFile;
        location.mLine = pLine;
        return location;
    }
    constexpr const char* function_name() const noexcept { return mFunction; }
    constexpr const char* file_name() const noexcept { return mFile; }
    constexpr unsigned line() const noexcept { return mLine; }

private:
    const char* mFunction = "";
    const char* mFile = "";
    unsigned mLine = 0;
};
#endif

}  // namespace Assets::Scripts::CUtility::Log
