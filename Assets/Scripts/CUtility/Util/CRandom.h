#pragma once

#include <cstdint>

namespace Assets::Scripts::CUtility::Util {

// A small seeded pseudo-random generator (PCG32, XSH-RR output). The same seed gives the same
// sequence on every platform and standard library: ranges are mapped here, not by std distributions.
class CRandom {
public:
    explicit CRandom(std::uint64_t pSeed);

    // Restarts the sequence from the seed.
    void setSeed(std::uint64_t pSeed);
    std::uint64_t getSeed() const { return mSeed; }

    // A uniform 32-bit value.
    std::uint32_t nextUInt32();
    // A uniform value from 0 to pBound - 1, unbiased; pBound is from 1 to 2^32 (0 gives 0, larger
    // bounds are taken as 2^32).
    std::uint32_t nextBelow(std::uint64_t pBound);
    // A uniform value in [0, 1) with 53 random bits.
    double nextDouble();

private:
    std::uint64_t mSeed = 0;
    std::uint64_t mState = 0;
};

}  // namespace Assets::Scripts::CUtility::Util
