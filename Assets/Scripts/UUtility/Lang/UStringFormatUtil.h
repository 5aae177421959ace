#pragma once

#include <string>

#include "engine/math/Vector3.h"

namespace Assets::Scripts::UUtility::Lang {

class UStringFormatUtil {
public:
    UStringFormatUtil() = delete;

    // "(" x "," y ")" with two decimals each ("0.00"); z is not shown: (1.5, -2, 7) gives
    // "(1.50,-2.00)".
    static std::string getLocationString(const engine::Vector3& pVector3);
};

}  // namespace Assets::Scripts::UUtility::Lang
