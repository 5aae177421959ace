#pragma once

#include <map>
#include <utility>

#include "Assets/Scripts/CUtility/Log/CDebugMode.h"

namespace Assets::Scripts::CUtility::Collections {

// A map (a std::map with all its operations, so entries iterate in key order) with insert-or-replace
// and forgiving reads.
template <class K, class V>
class CDictionary : public std::map<K, V> {
public:
    using std::map<K, V>::map;

    // Adds the entry. A key that is already present is a development error (written to the error
    // stream, raised while the development switch is on); the present value is kept. Whether added.
    bool Add(const K& key, const V& value) {
        if (!this->emplace(key, value).second) {
            Log::CDebugMode::checkThrowDevelopNewError(
                "CDictionary.Add: an item with the same key has already been added.");
            return false;
        }
        return true;
    }

    // Replaces the value of a present key, else adds.
    void put(const K& key, const V& value) { this->insert_or_assign(key, value); }

    // The value, or V's default (none for objects) when the key is absent.
    V get(const K& key) const {
        const auto found = this->find(key);
        return found != this->end() ? found->second : V{};
    }
};

}  // namespace Assets::Scripts::CUtility::Collections
