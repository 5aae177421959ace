#pragma once

#include "Assets/Scripts/CUtility/Data/CGenericT.h"

namespace Assets::Scripts::CUtility::Data {

// A boxed int, 0 at start.
class CIntObject : public CGenericT<int> {
public:
    using CGenericT<int>::CGenericT;
};

}  // namespace Assets::Scripts::CUtility::Data
