#pragma once

#include <string>

#include "Assets/Scripts/CUtility/Data/CGenericT.h"

namespace Assets::Scripts::CUtility::Data {

// A boxed text, empty at start.
class CStringObject : public CGenericT<std::string> {
public:
    using CGenericT<std::string>::CGenericT;
};

}  // namespace Assets::Scripts::CUtility::Data
