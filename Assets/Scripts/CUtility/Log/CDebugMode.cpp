/*
 * Reports programming errors through CLog::e and, depending on a flag, raises them too. The flag
 * is either passed in or read from the atomic class-level switch.
 */
#include "Assets/Scripts/CUtility/Log/CDebugMode.h"

#include <stdexcept>
#include <string>

#include "Assets/Scripts/CUtility/Log/CLog.h"

namespace Assets::Scripts::CUtility::Log {

void CDebugMode::setIsThrowDevelopNewError(bool pIsThrowDevelopNewError) {
    mIsThrowDevelopNewError.store(pIsThrowDevelopNewError);
}

bool CDebugMode::isThrowDevelopNewError() {
    return mIsThrowDevelopNewError.load();
}

void CDebugMode::checkThrowDevelopNewError(bool pIsThrowDevelopNewError, std::string_view pError) {
    // Written before the throw, so the message is out even if a caller swallows the exception.
    CLog::e(pError);
    if (pIsThrowDevelopNewError) {
        throw std::logic_error(std::string(pError));
    }
}

void CDebugMode::checkThrowDevelopNewError(std::string_view pError) {
    checkThrowDevelopNewError(mIsThrowDevelopNewError.load(), pError);
}

}  // namespace Assets::Scripts::CUtility::Log
