#pragma once

#include <algorithm>
#include <memory>
#include <mutex>
#include <typeindex>
#include <typeinfo>

#include "Assets/Scripts/CUtility/Collections/CList.h"
#include "Assets/Scripts/CUtility/Log/CDebugMode.h"

namespace Assets::Scripts::CUtility::Collections {

// An object pool for objects of several classes derived from T, asked for by their exact class
// (std::type_index, typeid of the object itself). Locking as in CPool.
template <class T>
class CPoolPlus {
public:
    CPoolPlus() = default;
    CPoolPlus(const CPoolPlus&) = delete;
    CPoolPlus& operator=(const CPoolPlus&) = delete;
    virtual ~CPoolPlus() = default;

    // The first idle object whose class is exactly pType, taken out of the idle list; a new one from
    // getNewObject(pType) when none is idle.
    virtual std::shared_ptr<T> getFromPool(std::type_index pType) {
        std::lock_guard lock(mLock);
        const auto found =
            std::find_if(mListUseable.begin(), mListUseable.end(),
                         [&pType](const std::shared_ptr<T>& pObject) { return typeOf(*pObject) == pType; });
        if (found == mListUseable.end()) {
            return getNewObject(pType);
        }
        std::shared_ptr<T> object = std::move(*found);
        mListUseable.erase(found);
        return object;
    }

    // A new object of the class, bypassing the idle list.
    virtual std::shared_ptr<T> getNewObject_NoPool(std::type_index pType) {
        std::lock_guard lock(mLock);
        return getNewObject(pType);
    }

    // As CPool::backToPool: an absent object is a development error and is not kept.
    virtual void backToPool(std::shared_ptr<T> pT) {
        if (!pT) {
            Log::CDebugMode::checkThrowDevelopNewError("object cannot be null.");
            return;
        }
        std::lock_guard lock(mLock);
        mListUseable.add(std::move(pT));
    }

    virtual void clear() {
        std::lock_guard lock(mLock);
        mListUseable.clear();
    }

protected:
    virtual std::shared_ptr<T> getNewObject(std::type_index pType) = 0;

    // A copy of the idle list.
    virtual CList<std::shared_ptr<T>> ListUseable() const {
        std::lock_guard lock(mLock);
        return mListUseable;
    }

private:
    static std::type_index typeOf(const T& pObject) { return std::type_index(typeid(pObject)); }

    mutable std::recursive_mutex mLock;
    CList<std::shared_ptr<T>> mListUseable;
};

}  // namespace Assets::Scripts::CUtility::Collections
