#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <span>
#include <vector>

#include "Assets/Scripts/CUtility/Collections/CList.h"

namespace Assets::Scripts::CUtility::Util {

class CRandom;

// The program's one random source. It is created on first use and seeded from the clock; setSeed
// makes every later draw repeatable. Used from the main thread only.
class CRandomUtil {
public:
    CRandomUtil() = delete;

    // Restarts the shared source from the seed.
    static void setSeed(std::uint64_t pSeed);
    // The seed the shared source last started from (the clock's, unless setSeed was called).
    static std::uint64_t getSeed();

    // A whole number from 0 to 2147483646.
    static std::int32_t next();
    // A whole number from 0 to pMaxValue - 1; 0 for pMaxValue 0. A negative bound is an error: 0.
    static std::int32_t next(std::int32_t pMaxValue);
    // A whole number from pMinValue to pMaxValue - 1; pMinValue when they are equal. pMinValue above
    // pMaxValue is an error: pMinValue.
    static std::int32_t next(std::int32_t pMinValue, std::int32_t pMaxValue);
    static std::int32_t getInt() { return next(); }
    static std::int32_t getInt(std::int32_t pMaxValue) { return next(pMaxValue); }
    static std::int32_t getInt(std::int32_t pMinValue, std::int32_t pMaxValue) {
        return next(pMinValue, pMaxValue);
    }
    // A whole number from pMinValue to pMaxValue_Include, both included. pMinValue above the
    // upper bound is an error: pMinValue.
    static std::int32_t getInt_Include(std::int32_t pMinValue, std::int32_t pMaxValue_Include);
    // A float uniform from the smaller bound up to, not including, the larger; the bounds may come
    // in either order. Equal bounds give that bound.
    static float getFloat(float pMinFloat, float pMaxFloat);

    // Shuffles in place: for m from the count down to 2, the item at m - 1 changes places with the
    // one at next(m). An absent array or list is left alone.
    template <class T>
    static void shuffle(std::span<T> pArray) {
        shuffleRange(pArray.begin(), pArray.size());
    }
    template <class T>
    static void shuffle(std::vector<T>* pArray) {
        if (pArray != nullptr) {
            shuffleRange(pArray->begin(), pArray->size());
        }
    }
    template <class T>
    static void shuffle(Collections::CList<T>* pList) {
        if (pList != nullptr) {
            shuffleRange(pList->begin(), static_cast<std::vector<T>&>(*pList).size());
        }
    }
    template <class T>
    static void shuffle(Collections::CList<T>* pList, int pShuffleTimes) {
        for (int i = 0; i < pShuffleTimes; ++i) {
            shuffle(pList);
        }
    }

private:
    static CRandom& getRandom();
    static bool isShuffleCountValid(std::size_t pCount);

    template <class Iterator>
    static void shuffleRange(Iterator pBegin, std::size_t pCount) {
        if (!isShuffleCountValid(pCount)) {
            return;
        }
        for (auto m = static_cast<std::int32_t>(pCount); m >= 2; --m) {
            const std::int32_t k = next(m);
            std::iter_swap(pBegin + (m - 1), pBegin + k);
        }
    }
};

}  // namespace Assets::Scripts::CUtility::Util
