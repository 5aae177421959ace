#pragma once

#include <utility>

namespace Assets::Scripts::CUtility::Data {

// A boxed value: one value of T, T's default unless given.
template <class T>
class CGenericT {
public:
    CGenericT() = default;
    explicit CGenericT(T pT) : mValue(std::move(pT)) {}

    void setValue(T pT) { mValue = std::move(pT); }
    const T& getValue() const { return mValue; }

    T mValue{};
};

}  // namespace Assets::Scripts::CUtility::Data
