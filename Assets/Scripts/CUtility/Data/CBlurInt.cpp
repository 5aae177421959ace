/*
 * Keeps an int as its value plus mBlurFactor and subtracts the offset again on reading.
 * Construction and setToZero encode through subSetOriginNumber, while plusInt changes the stored
 * number directly. Both steps wrap modulo 2^32, so the round trip is exact even when the shifted
 * number passes the int limits.
 */
#include "Assets/Scripts/CUtility/Data/CBlurInt.h"

namespace Assets::Scripts::CUtility::Data {

namespace {

// Wrapping 32-bit arithmetic without signed overflow.
std::int32_t wrappingAdd(std::int32_t pA, std::int32_t pB) {
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(pA) + static_cast<std::uint32_t>(pB));
}

std::int32_t wrappingSub(std::int32_t pA, std::int32_t pB) {
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(pA) - static_cast<std::uint32_t>(pB));
}

}  // namespace

CBlurInt::CBlurInt() : CBlurInt(0) {}

CBlurInt::CBlurInt(std::int32_t pOriginNumber) {
    subSetOriginNumber(pOriginNumber);
}

std::int32_t CBlurInt::getOriginNumber() const {
    return wrappingSub(mBlurNumber, mBlurFactor);
}

void CBlurInt::plusInt(std::int32_t pPlus) {
    // No decoding is needed: (value + offset) + pPlus equals (value + pPlus) + offset.
    mBlurNumber = wrappingAdd(mBlurNumber, pPlus);
}

void CBlurInt::setToZero() {
    subSetOriginNumber(0);
}

std::string CBlurInt::ToString() const {
    return std::to_string(getOriginNumber());
}

void CBlurInt::subSetOriginNumber(std::int32_t pOriginNumber) {
    mBlurNumber = wrappingAdd(pOriginNumber, mBlurFactor);
}

}  // namespace Assets::Scripts::CUtility::Data
