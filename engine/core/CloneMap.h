#pragma once

#include <unordered_map>

#include "engine/core/Ref.h"

namespace engine {

class Object;

// The originals of a copied tree and their copies (nodes and components). A copy's references to
// objects inside the copied tree are turned to the matching copies; references to anything outside
// it stay as they were.
class CloneMap {
public:
    void add(const Object* original, Object* copy) { mCopies[original] = copy; }

    // The copy of original, or original itself when it was not copied.
    template <class T>
    T* find(T* original) const {
        const auto it = mCopies.find(original);
        return it == mCopies.end() ? original : static_cast<T*>(it->second);
    }
    template <class T>
    void remap(Ref<T>& ref) const {
        if (T* t = ref.get()) {
            ref = find(t);
        }
    }

private:
    std::unordered_map<const Object*, Object*> mCopies;
};

}  // namespace engine
