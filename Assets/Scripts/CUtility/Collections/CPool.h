#pragma once

#include <memory>
#include <mutex>

#include "Assets/Scripts/CUtility/Collections/CList.h"
#include "Assets/Scripts/CUtility/Log/CDebugMode.h"

namespace Assets::Scripts::CUtility::Collections {

// An object pool: idle objects are handed out again before new ones are made. Every operation holds
// the pool's own lock, getNewObject included; the lock is recursive, so getNewObject may call the
// pool's other operations.
template <class T>
class CPool {
public:
    CPool() = default;
    CPool(const CPool&) = delete;
    CPool& operator=(const CPool&) = delete;
    virtual ~CPool() = default;

    // The first idle object, taken out of the idle list; a new one from getNewObject when none is idle.
    virtual std::shared_ptr<T> getFromPool() {
        std::lock_guard lock(mLock);
        if (mListUseable.empty()) {
            return getNewObject();
        }
        std::shared_ptr<T> object = std::move(mListUseable.front());
        mListUseable.erase(mListUseable.begin());
        return object;
    }

    // Appends the object to the idle list. An absent object is a development error and is not kept,
    // so the pool never hands out an absent object.
    virtual void backToPool(std::shared_ptr<T> pT) {
        if (!pT) {
            Log::CDebugMode::checkThrowDevelopNewError("object cannot be null.");
            return;
        }
        std::lock_guard lock(mLock);
        mListUseable.add(std::move(pT));
    }

    // Forgets all idle objects.
    virtual void clear() {
        std::lock_guard lock(mLock);
        mListUseable.clear();
    }

protected:
    virtual std::shared_ptr<T> getNewObject() = 0;

    // A copy of the idle list.
    virtual CList<std::shared_ptr<T>> ListUseable() const {
        std::lock_guard lock(mLock);
        return mListUseable;
    }

private:
    mutable std::recursive_mutex mLock;
    CList<std::shared_ptr<T>> mListUseable;
};

}  // namespace Assets::Scripts::CUtility::Collections
