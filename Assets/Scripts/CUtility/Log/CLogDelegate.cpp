/*
 * Keeps a list of log listeners that can change while a text is being delivered. A published list
 * is not altered again: add and remove copy it, change the copy and swap the pointer under the
 * mutex. A running invoke therefore goes on with the list it started with.
 */
#include "Assets/Scripts/CUtility/Log/CLogDelegate.h"

#include <algorithm>

namespace Assets::Scripts::CUtility::Log {

CLogDelegate::ListenerId CLogDelegate::Event::add(Listener pListener) {
    if (!pListener) {
        return 0;
    }
    std::lock_guard lock(mMutex);
    auto next = mEntries ? std::make_shared<Entries>(*mEntries) : std::make_shared<Entries>();
    const ListenerId id = mNextId++;
    next->emplace_back(id, std::move(pListener));
    mEntries = std::move(next);
    return id;
}

bool CLogDelegate::Event::remove(ListenerId pId) {
    std::lock_guard lock(mMutex);
    if (!mEntries) {
        return false;
    }
    const auto found = std::find_if(mEntries->begin(), mEntries->end(),
                                    [pId](const auto& pEntry) { return pEntry.first == pId; });
    if (found == mEntries->end()) {
        return false;
    }
    auto next = std::make_shared<Entries>(*mEntries);
    // The iterator found belongs to the old list, so its offset is carried over to the copy.
    next->erase(next->begin() + (found - mEntries->begin()));
    mEntries = std::move(next);
    return true;
}

void CLogDelegate::Event::clear() {
    std::lock_guard lock(mMutex);
    mEntries.reset();
}

std::size_t CLogDelegate::Event::count() const {
    const auto entries = snapshot();
    return entries ? entries->size() : 0;
}

// Listeners run in the order they were added; one that throws keeps the later ones from being
// called. A listener removed during the run may still be called from this snapshot.
void CLogDelegate::Event::invoke(std::string_view pStr) const {
    // The listeners run outside the lock, so they may add or remove listeners themselves.
    const auto entries = snapshot();
    if (!entries) {
        return;
    }
    for (const auto& entry : *entries) {
        entry.second(pStr);
    }
}

std::shared_ptr<const CLogDelegate::Event::Entries> CLogDelegate::Event::snapshot() const {
    std::lock_guard lock(mMutex);
    // The returned pointer shares ownership, so the list survives a later clear or swap.
    return mEntries;
}

}  // namespace Assets::Scripts::CUtility::Log
