#pragma once

#include "Assets/Scripts/CUtility/Data/CGenericT.h"

namespace Assets::Scripts::CUtility::Data {

// A boxed bool, false at start.
class CBoolObject : public CGenericT<bool> {
public:
    using CGenericT<bool>::CGenericT;
};

}  // namespace Assets::Scripts::CUtility::Data
