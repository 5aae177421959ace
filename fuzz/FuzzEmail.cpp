// The e-mail check on untrusted texts (regular expressions with a match limit, IDNA conversion).
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "Assets/Scripts/CUtility/Util/CRegularUtil.h"

using Assets::Scripts::CUtility::Util::CRegularUtil;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    CRegularUtil::IsValidEmail(std::string_view(reinterpret_cast<const char*>(data), size));
    return 0;
}
