#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string_view>
#include <utility>
#include <vector>

namespace Assets::Scripts::CUtility::Log {

// A log event other parts listen to. The listener set is copied on every change and swapped in
// under a lock, so adds and removes are atomic and safe from any thread and from inside a listener;
// a notification runs over the set as it was when the notification began.
class CLogDelegate {
public:
    using Listener = std::function<void(std::string_view)>;
    using ListenerId = std::uint64_t;

    // The event's listener set. add gives the id that remove takes; an empty function is not added
    // and gives 0, which is never a valid id.
    class Event {
    public:
        // Constant-initialised, so the event is usable from other static initialisers.
        constexpr Event() = default;
        Event(const Event&) = delete;
        Event& operator=(const Event&) = delete;

        ListenerId add(Listener pListener);
        // Whether a listener with the id was present.
        bool remove(ListenerId pId);
        void clear();
        std::size_t count() const;
        // Calls every listener with the text, in the order they were added.
        void invoke(std::string_view pStr) const;

        ListenerId operator+=(Listener pListener) { return add(std::move(pListener)); }
        bool operator-=(ListenerId pId) { return remove(pId); }

    private:
        using Entries = std::vector<std::pair<ListenerId, Listener>>;
        std::shared_ptr<const Entries> snapshot() const;

        mutable std::mutex mMutex;
        // Null while no listener was ever added.
        std::shared_ptr<const Entries> mEntries;
        ListenerId mNextId = 1;
    };

    CLogDelegate() = delete;

    static Event S_OnEventLog;

    // Calls every listener of S_OnEventLog with the text; nothing when there is none.
    static void log(std::string_view pStr);
};

inline constinit CLogDelegate::Event CLogDelegate::S_OnEventLog{};

inline void CLogDelegate::log(std::string_view pStr) {
    S_OnEventLog.invoke(pStr);
}

}  // namespace Assets::Scripts::CUtility::Log
