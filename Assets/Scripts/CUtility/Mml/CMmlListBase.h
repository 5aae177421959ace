#pragma once

#include <memory>

#include "Assets/Scripts/CUtility/Lang/CReflectable.h"

namespace Assets::Scripts::CUtility::Mml {

// What the object texts see of a list (CMmlList<T>): its items as objects, and appending one.
class CMmlListBase : public Lang::CReflectable {
public:
    virtual int itemCount() const = 0;
    // The item at the index; null outside the list (and for an empty entry).
    virtual std::shared_ptr<Lang::CReflectable> itemAt(int pIndex) const = 0;
    // Appends the item (null appends an empty entry). False, and nothing appended, when the item is
    // not of the list's item class.
    virtual bool addItem(const std::shared_ptr<Lang::CReflectable>& pItem) = 0;

protected:
    CMmlListBase() = default;
    CMmlListBase(const CMmlListBase&) = default;
    CMmlListBase& operator=(const CMmlListBase&) = default;
};

}  // namespace Assets::Scripts::CUtility::Mml
