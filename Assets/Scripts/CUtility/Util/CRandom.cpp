/*
 * Steps a 64-bit state by multiplication and addition and scrambles it into 32-bit values, from
 * which the bounded and floating-point draws are made.
 */
#include "Assets/Scripts/CUtility/Util/CRandom.h"

namespace Assets::Scripts::CUtility::Util {

namespace {

constexpr std::uint64_t kMultiplier = 6364136223846793005ULL;
// The stream: any odd increment; fixed so that a seed alone selects the sequence.
constexpr std::uint64_t kIncrement = 1442695040888963407ULL;
constexpr std::uint64_t kTwoTo32 = std::uint64_t{1} << 32;

}  // namespace

CRandom::CRandom(std::uint64_t pSeed) {
    setSeed(pSeed);
}

// The first step mixes in the increment before the seed is added, and the second spreads the seed
// through the state.
void CRandom::setSeed(std::uint64_t pSeed) {
    mSeed = pSeed;
    mState = 0;
    nextUInt32();
    mState += pSeed;
    nextUInt32();
}

std::uint32_t CRandom::nextUInt32() {
    const std::uint64_t old = mState;
    mState = old * kMultiplier + kIncrement;
    const auto xorShifted = static_cast<std::uint32_t>(((old >> 18U) ^ old) >> 27U);
    const auto rotation = static_cast<std::uint32_t>(old >> 59U);
    // The mask keeps the left shift at 0 when rotation is 0; a shift by 32 would be undefined.
    return (xorShifted >> rotation) | (xorShifted << ((32U - rotation) & 31U));
}

std::uint32_t CRandom::nextBelow(std::uint64_t pBound) {
    if (pBound == 0) {
        return 0;
    }
    // 2^32 would become 0 in 32 bits and divide by zero below.
    if (pBound >= kTwoTo32) {
        return nextUInt32();
    }
    const auto bound = static_cast<std::uint32_t>(pBound);
    // Reject the low values that would make the remainder uneven: 2^32 mod bound of them.
    const std::uint32_t threshold = (0U - bound) % bound;
    while (true) {
        const std::uint32_t value = nextUInt32();
        if (value >= threshold) {
            return value % bound;
        }
    }
}

double CRandom::nextDouble() {
    const std::uint64_t high = nextUInt32();
    const std::uint64_t low = nextUInt32();
    const std::uint64_t bits = ((high << 32U) | low) >> 11U;
    return static_cast<double>(bits) * (1.0 / static_cast<double>(std::uint64_t{1} << 53U));
}

}  // namespace Assets::Scripts::CUtility::Util
