/*
 * Forwards path and text unchanged to CFileDateLogUtil, so the entry lands in the dated folders,
 * not at the given path itself.
 */
#include "Assets/Scripts/CUtility/IO/CFileLogUtil.h"

#include "Assets/Scripts/CUtility/IO/CFileDateLogUtil.h"

namespace Assets::Scripts::CUtility::IO {

void CFileLogUtil::tryLogToPath(std::optional<std::string_view> pFilePath,
                                std::optional<std::string_view> pStrLog) {
    CFileDateLogUtil::tryLogToDateFolder(pFilePath, pStrLog);
}

}  // namespace Assets::Scripts::CUtility::IO
