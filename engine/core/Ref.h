#pragma once

#include <concepts>
#include <cstddef>
#include <functional>

#include "engine/core/Object.h"
#include "engine/core/ObjectTable.h"

namespace engine {

// A weak, generational reference to a scene node or a component. It never dangles: once the object
// is destroyed (at the end of the frame of destroy(), or at once by destroyImmediate) get() gives
// null and the ref tests false; -> and * on an empty ref throw std::logic_error. Two refs are equal when they
// resolve to the same object; all refs to destroyed objects equal null.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}  // NOLINT(google-explicit-constructor)
    Ref(T* object) {        // NOLINT(google-explicit-constructor)
        if (object != nullptr) {
            const ObjectTable::Handle h = static_cast<const Object*>(object)->handle();
            mIndex = h.index;
            mGeneration = h.generation;
        }
    }
    Ref(T& object) : Ref(&object) {}  // NOLINT(google-explicit-constructor)
    template <class U>
    requires std::convertible_to<U*, T*> Ref(const Ref<U>& other)
        : mIndex(other.mIndex), mGeneration(other.mGeneration) {}  // NOLINT

    T* get() const {
        Object* o = ObjectTable::lookup(mIndex, mGeneration);
        return o != nullptr ? static_cast<T*>(o) : nullptr;
    }
    // Throws std::logic_error for an empty ref (a hook that does so gets an error line, as for any
    // exception it lets out).
    T* operator->() const {
        T* p = get();
        if (p == nullptr) [[unlikely]] {
            ObjectTable::throwEmptyRef();
        }
        return p;
    }
    T& operator*() const { return *operator->(); }
    explicit operator bool() const { return ObjectTable::lookup(mIndex, mGeneration) != nullptr; }

    Object* object() const { return ObjectTable::lookup(mIndex, mGeneration); }
    ObjectTable::Handle handle() const { return {mIndex, mGeneration}; }
    void reset() { *this = Ref(); }

    template <class U>
    bool operator==(const Ref<U>& other) const {
        return object() == other.object();
    }
    bool operator==(std::nullptr_t) const { return object() == nullptr; }
    bool operator==(const T* other) const {
        return object() == (other != nullptr ? static_cast<const Object*>(other) : nullptr);
    }

private:
    template <class U>
    friend class Ref;

    std::uint32_t mIndex = ObjectTable::kNoIndex;
    std::uint32_t mGeneration = 0;
};

// A checked down-cast: null when the object is not a U.
template <class U, class T>
Ref<U> refCast(const Ref<T>& ref) {
    return Ref<U>(dynamic_cast<U*>(ref.get()));
}

}  // namespace engine
