#pragma once

#include <atomic>
#include <string_view>

namespace Assets::Scripts::CUtility::Log {

// The development switch: programming errors reported through checkThrowDevelopNewError are always
// written to the error stream, and raised as std::logic_error while the switch is on.
class CDebugMode {
public:
    CDebugMode() = delete;

    static void setIsThrowDevelopNewError(bool pIsThrowDevelopNewError);
    static bool isThrowDevelopNewError();

    // Writes pError to the error stream; raises std::logic_error(pError) when pIsThrowDevelopNewError.
    static void checkThrowDevelopNewError(bool pIsThrowDevelopNewError, std::string_view pError);
    // The same, with the class-level switch.
    static void checkThrowDevelopNewError(std::string_view pError);

private:
    static inline std::atomic<bool> mIsThrowDevelopNewError{false};
};

}  // namespace Assets::Scripts::CUtility::Log
