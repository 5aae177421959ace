#pragma once

#include <sched.h>
#include <sys/resource.h>

#include <algorithm>
#include <condition_variable>
#include <deque>
#include <exception>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>
#include <utility>
#include <vector>

namespace engine {

// The processors this process may run on (its affinity, e.g. under taskset), not all the machine's;
// 0 when not known.
inline unsigned usableProcessors() {
#if defined(__linux__)
    cpu_set_t set;
    if (sched_getaffinity(0, sizeof set, &set) == 0) {
        return static_cast<unsigned>(CPU_COUNT(&set));
    }
#endif
    return std::thread::hardware_concurrency();
}

// Values made by named generators once per process and kept: made on the asking thread when first
// asked for, or beforehand on worker threads (prepare), so that start-up need not wait for them.
// Replacing a name's generator drops its value. A generator that throws keeps nothing: the next
// request runs it again. Generators given to prepare must touch no state of other threads.
template <class T>
class MadeOnce {
public:
    using Generator = std::function<T()>;

    MadeOnce() = default;
    MadeOnce(const MadeOnce&) = delete;
    MadeOnce& operator=(const MadeOnce&) = delete;

    ~MadeOnce() {
        {
            std::lock_guard guard(mLock);
            mStopping = true;
            mQueue.clear();
        }
        for (std::thread& worker : mWorkers) {
            worker.join();
        }
    }

    // An empty generator removes the name.
    void set(std::string name, Generator generator) {
        std::lock_guard guard(mLock);
        if (generator) {
            auto entry = std::make_shared<Entry>();
            entry->generator = std::move(generator);
            mEntries[std::move(name)] = std::move(entry);
        } else {
            mEntries.erase(name);
        }
    }

    bool has(std::string_view name) const {
        std::lock_guard guard(mLock);
        return mEntries.find(name) != mEntries.end();
    }

    std::vector<std::string> names() const {
        std::lock_guard guard(mLock);
        std::vector<std::string> out;
        out.reserve(mEntries.size());
        for (const auto& [name, entry] : mEntries) {
            out.push_back(name);
        }
        return out;
    }

    // The kept value, made now (or waited for, when a worker is making it); null without a
    // generator, or when the generator threw (its message in error).
    std::shared_ptr<const T> get(std::string_view name, std::string& error) {
        std::unique_lock lock(mLock);
        const auto it = mEntries.find(name);
        if (it == mEntries.end()) {
            return nullptr;
        }
        const std::shared_ptr<Entry> entry = it->second;
        mMade.wait(lock, [&] { return entry->state != State::Making; });
        if (entry->state == State::Made) {
            return entry->value;
        }
        entry->state = State::Making;
        lock.unlock();
        return make(*entry, &error);
    }

    // Starts making the named values on worker threads (one fewer than the processors it may run
    // on, at most four; none on one processor, where the asking thread makes what it needs) that yield to the
    // other threads of the process; names without a generator, and values made or being made, are passed
    // over.
    void prepare(const std::vector<std::string>& names) {
        const unsigned processors = usableProcessors();
        const unsigned threads = processors > 1 ? std::min(processors - 1, 4u) : 0;
        std::lock_guard guard(mLock);
        if (mStopping || threads == 0) {
            return;
        }
        mQueue.insert(mQueue.end(), names.begin(), names.end());
        for (; mWorking < threads; ++mWorking) {
            mWorkers.emplace_back([this] { work(); });
        }
    }

private:
    enum class State { Waiting, Making, Made };
    struct Entry {
        Generator generator;
        State state = State::Waiting;
        std::shared_ptr<const T> value;
    };

    // Runs the generator of an entry this thread marked Making, keeps its value and wakes those
    // waiting; on an exception the entry waits again.
    std::shared_ptr<const T> make(Entry& entry, std::string* error) {
        std::shared_ptr<const T> value;
        std::string message;
        try {
            value = std::make_shared<const T>(entry.generator());
        } catch (const std::exception& e) {
            message = e.what();
        } catch (...) {
            message = "unknown exception";
        }
        {
            std::lock_guard guard(mLock);
            entry.state = value ? State::Made : State::Waiting;
            entry.value = value;
        }
        mMade.notify_all();
        if (!value && error != nullptr) {
            *error = std::move(message);
        }
        return value;
    }

    void work() {
#if defined(__linux__)
        // On Linux the nice value is the calling thread's own.
        setpriority(PRIO_PROCESS, 0, 10);
#endif
        std::unique_lock lock(mLock);
        while (!mStopping && !mQueue.empty()) {
            const std::string name = std::move(mQueue.front());
            mQueue.pop_front();
            const auto it = mEntries.find(name);
            if (it == mEntries.end() || it->second->state != State::Waiting) {
                continue;
            }
            const std::shared_ptr<Entry> entry = it->second;
            entry->state = State::Making;
            lock.unlock();
            make(*entry, nullptr);
            lock.lock();
        }
        --mWorking;
    }

    mutable std::mutex mLock;
    std::condition_variable mMade;
    std::map<std::string, std::shared_ptr<Entry>, std::less<>> mEntries;
    std::deque<std::string> mQueue;
    std::vector<std::thread> mWorkers;  // joined when this goes
    unsigned mWorking = 0;
    bool mStopping = false;
};

}  // namespace engine
