#pragma once

#include "Assets/Scripts/CUtility/Enum/CEnumDirection.h"

namespace Assets::Scripts::CUtility::Enum {

class CEnumDirectionUtil {
public:
    CEnumDirectionUtil() = delete;

    // Up, Down, Left or Right, each with the same chance, from the shared random source.
    static CEnumDirection getRandomDirection();
    // Up and Down, Left and Right swapped; None or any other value gives None.
    static CEnumDirection getOpposite(CEnumDirection pCEnumDirection);
};

}  // namespace Assets::Scripts::CUtility::Enum
