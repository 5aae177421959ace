#pragma once

#include "Assets/Scripts/CUtility/Collections/CList.h"
#include "Assets/Scripts/UUtility/Code/FieldData.h"

namespace Assets::Scripts::UUtility::Code {

// The fields the code is written for, in order.
class FieldCol : public CUtility::Collections::CList<FieldData> {
public:
    using CList<FieldData>::CList;
};

}  // namespace Assets::Scripts::UUtility::Code
