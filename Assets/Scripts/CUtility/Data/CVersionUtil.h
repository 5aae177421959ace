#pragma once

#include <cstdint>
#include <string>

namespace Assets::Scripts::CUtility::Data {

class CVersionUtil {
public:
    CVersionUtil() = delete;

    // "v" and the number with a "." put in before the characters at index 2 and then 4 of the
    // text: 123 gives "v1.2.3", 1234 "v1.2.34", 12 "v1.2."; when either place lies beyond the end,
    // "v" and the plain number (5 gives "v5").
    static std::string toVersionNameWithV(std::int32_t pIntVersion);
};

}  // namespace Assets::Scripts::CUtility::Data
