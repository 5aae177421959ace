#pragma once

#include <memory>

#include "Assets/Scripts/CUtility/Data/CBoolObject.h"
#include "Assets/Scripts/CUtility/Data/CIntObject.h"

namespace Assets::Scripts::CUtility::Const {

// Class-level scratch holders, shared by everyone and not locked: use them on one thread only.
class CTemp {
public:
    CTemp() = delete;

    static inline const std::shared_ptr<Data::CIntObject> S_CIntObject = std::make_shared<Data::CIntObject>();
    static inline const std::shared_ptr<Data::CBoolObject> S_CBoolObject =
        std::make_shared<Data::CBoolObject>();
};

}  // namespace Assets::Scripts::CUtility::Const
