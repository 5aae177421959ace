/*
 * Picks a random grid direction and maps a direction to its opposite, keeping no state of its own.
 */
#include "Assets/Scripts/CUtility/Enum/CEnumDirectionUtil.h"

#include "Assets/Scripts/CUtility/Util/CRandomUtil.h"

namespace Assets::Scripts::CUtility::Enum {

CEnumDirection CEnumDirectionUtil::getRandomDirection() {
    // The bounds are the values of Up and Right, which leaves out None; they must follow any
    // change to the enumerators.
    return static_cast<CEnumDirection>(Util::CRandomUtil::getInt_Include(1, 4));
}

CEnumDirection CEnumDirectionUtil::getOpposite(CEnumDirection pCEnumDirection) {
    switch (pCEnumDirection) {
        case CEnumDirection::Up:
            return CEnumDirection::Down;
        case CEnumDirection::Down:
            return CEnumDirection::Up;
        case CEnumDirection::Left:
            return CEnumDirection::Right;
        case CEnumDirection::Right:
            return CEnumDirection::Left;
        // Also catches numbers cast to the enum that match no enumerator.
        default:
            return CEnumDirection::None;
    }
}

}  // namespace Assets::Scripts::CUtility::Enum
