#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "Assets/Scripts/CUtility/Log/CLog.h"

namespace Assets::Scripts::CUtility::Collections {

// An ordered, growable list (a std::vector with all its operations) whose reads never fail.
template <class T>
class CList : public std::vector<T> {
public:
    using std::vector<T>::vector;

    void add(const T& pT) { this->push_back(pT); }
    void add(T&& pT) { this->push_back(std::move(pT)); }

    // The item at the index; outside the list a warning line and T's default.
    T get(int pIndex) const {
        if (!containsKey(pIndex)) {
            Log::CLog::w("[Warnning] IndexOutOfBounds CList.get pIndex:" + std::to_string(pIndex));
            return T{};
        }
        return (*this)[static_cast<std::size_t>(pIndex)];
    }

    bool containsKey(int pKeyIndex) const {
        return pKeyIndex >= 0 && static_cast<std::size_t>(pKeyIndex) < this->std::vector<T>::size();
    }
    bool containsValue(const T& pT) const { return std::find(this->begin(), this->end(), pT) != this->end(); }
    int size() const { return static_cast<int>(this->std::vector<T>::size()); }
    int getCount() const { return size(); }
};

}  // namespace Assets::Scripts::CUtility::Collections
