/*
 * Draws bounded numbers from one shared CRandom that starts from the clock. The integer methods
 * turn their range into a count of possible values and leave the draw to drawFrom(). Each draw
 * moves the sequence on for the next caller, and setSeed() makes the draws after it repeatable. A
 * wrong integer range is logged and answered with 0 or pMinValue.
 */
#include "Assets/Scripts/CUtility/Util/CRandomUtil.h"

#include <cmath>
#include <string>

#include "Assets/Scripts/CUtility/Lang/CDateTime.h"
#include "Assets/Scripts/CUtility/Log/CLog.h"
#include "Assets/Scripts/CUtility/Util/CRandom.h"

namespace Assets::Scripts::CUtility::Util {

using Log::CLog;

namespace {

constexpr std::int32_t kIntMax = std::numeric_limits<std::int32_t>::max();

std::uint64_t clockSeed() {
    return static_cast<std::uint64_t>(Lang::CDateTime::now().ticks());
}

// A whole number in [pMinValue, pMinValue + pCount) for a count from 1 to 2^32.
std::int32_t drawFrom(CRandom& pRandom, std::int32_t pMinValue, std::uint64_t pCount) {
    // Added in 64 bits, because the offset can exceed an int32 even when the sum fits.
    return static_cast<std::int32_t>(static_cast<std::int64_t>(pMinValue) +
                                     static_cast<std::int64_t>(pRandom.nextBelow(pCount)));
}

}  // namespace

CRandom& CRandomUtil::getRandom() {
    // Created and seeded on first use, so setSeed() as the very first call still reads the clock
    // and then overrides it.
    static CRandom mRandom(clockSeed());
    return mRandom;
}

void CRandomUtil::setSeed(std::uint64_t pSeed) {
    getRandom().setSeed(pSeed);
}

std::uint64_t CRandomUtil::getSeed() {
    return getRandom().getSeed();
}

std::int32_t CRandomUtil::next() {
    // The count is exclusive, so the largest result is 2147483646.
    return drawFrom(getRandom(), 0, kIntMax);
}

std::int32_t CRandomUtil::next(std::int32_t pMaxValue) {
    if (pMaxValue < 0) {
        CLog::e("CRandomUtil.next: pMaxValue " + std::to_string(pMaxValue) + " is negative");
        return 0;
    }
    if (pMaxValue == 0) {
        return 0;
    }
    return drawFrom(getRandom(), 0, static_cast<std::uint64_t>(pMaxValue));
}

std::int32_t CRandomUtil::next(std::int32_t pMinValue, std::int32_t pMaxValue) {
    if (pMinValue > pMaxValue) {
        CLog::e("CRandomUtil.next: pMinValue " + std::to_string(pMinValue) + " is above pMaxValue " +
                std::to_string(pMaxValue));
        return pMinValue;
    }
    // A single possible value takes no draw, so the sequence does not move.
    if (pMinValue == pMaxValue) {
        return pMinValue;
    }
    // Widened first, since a range from -2147483648 to 2147483647 has a difference of 4294967295.
    const auto count = static_cast<std::uint64_t>(static_cast<std::int64_t>(pMaxValue) - pMinValue);
    return drawFrom(getRandom(), pMinValue, count);
}

std::int32_t CRandomUtil::getInt_Include(std::int32_t pMinValue, std::int32_t pMaxValue_Include) {
    if (pMinValue > pMaxValue_Include) {
        CLog::e("CRandomUtil.getInt_Include: pMinValue " + std::to_string(pMinValue) +
                " is above pMaxValue_Include " + std::to_string(pMaxValue_Include));
        return pMinValue;
    }
    // The extra 1 brings in the upper bound. The full int32 range gives 2^32, the largest count
    // nextBelow() handles.
    const auto count =
        static_cast<std::uint64_t>(static_cast<std::int64_t>(pMaxValue_Include) - pMinValue + 1);
    return drawFrom(getRandom(), pMinValue, count);
}

float CRandomUtil::getFloat(float pMinFloat, float pMaxFloat) {
    // Bounds in the wrong order are swapped here rather than logged.
    const float low = pMaxFloat < pMinFloat ? pMaxFloat : pMinFloat;
    const float high = pMaxFloat < pMinFloat ? pMinFloat : pMaxFloat;
    if (low == high) {
        return low;
    }
    // In double the width cannot overflow, even between the lowest and highest float.
    const double width = static_cast<double>(high) - static_cast<double>(low);
    const auto value = static_cast<float>(static_cast<double>(low) + getRandom().nextDouble() * width);
    // Narrowing to float may round up onto the excluded bound.
    return value >= high ? std::nextafter(high, low) : value;
}

// The limit itself, 2147483647 items, still passes.
bool CRandomUtil::isShuffleCountValid(std::size_t pCount) {
    if (pCount > static_cast<std::size_t>(kIntMax)) {
        CLog::e("CRandomUtil.shuffle: " + std::to_string(pCount) + " items are too many, left alone");
        return false;
    }
    return true;
}

}  // namespace Assets::Scripts::CUtility::Util
