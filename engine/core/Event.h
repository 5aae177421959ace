#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <functional>
#include <utility>

namespace engine {

// A small listener list. add() gives an id for remove(). invoke() calls the listeners that were
// present when it began, in the order they were added; listeners added during an invoke wait for the
// next one, and listeners removed during it are not called once removed. A listener may remove
// itself.
template <class... Args>
class Event {
public:
    using Listener = std::function<void(Args...)>;
    using Id = std::uint64_t;

    Id add(Listener listener) {
        if (!listener) {
            return 0;
        }
        const Id id = mNextId++;
        mEntries.push_back({id, std::move(listener), false});
        return id;
    }

    // True when the id named a listener still present.
    bool remove(Id id) {
        for (auto it = mEntries.begin(); it != mEntries.end(); ++it) {
            if (it->id == id && !it->removed) {
                if (mDepth > 0) {
                    it->removed = true;
                    mNeedsSweep = true;
                } else {
                    mEntries.erase(it);
                }
                return true;
            }
        }
        return false;
    }

    void clear() {
        if (mDepth > 0) {
            for (auto& e : mEntries) {
                e.removed = true;
            }
            mNeedsSweep = true;
        } else {
            mEntries.clear();
        }
    }

    std::size_t size() const {
        std::size_t n = 0;
        for (const auto& e : mEntries) {
            n += e.removed ? 0 : 1;
        }
        return n;
    }
    bool empty() const { return size() == 0; }

    void invoke(Args... args) {
        ++mDepth;
        struct Exit {
            Event& event;
            ~Exit() {
                if (--event.mDepth == 0 && event.mNeedsSweep) {
                    event.sweep();
                }
            }
        } exit{*this};
        // A deque keeps its elements in place while listeners are appended.
        const std::size_t count = mEntries.size();
        for (std::size_t i = 0; i < count && i < mEntries.size(); ++i) {
            if (!mEntries[i].removed) {
                mEntries[i].listener(args...);
            }
        }
    }
    void operator()(Args... args) { invoke(std::forward<Args>(args)...); }

private:
    struct Entry {
        Id id;
        Listener listener;
        bool removed;
    };

    void sweep() {
        std::erase_if(mEntries, [](const Entry& e) { return e.removed; });
        mNeedsSweep = false;
    }

    std::deque<Entry> mEntries;
    Id mNextId = 1;
    int mDepth = 0;
    bool mNeedsSweep = false;
};

}  // namespace engine
