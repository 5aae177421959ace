#pragma once

#include <cstdint>
#include <string>

namespace Assets::Scripts::CUtility::Data {

// An int kept in memory shifted by a fixed offset, so that the plain value is never stored as it
// is. Arithmetic wraps around like 32-bit two's-complement ints.
class CBlurInt {
public:
    CBlurInt();
    explicit CBlurInt(std::int32_t pOriginNumber);
    virtual ~CBlurInt() = default;
    CBlurInt(const CBlurInt&) = default;
    CBlurInt& operator=(const CBlurInt&) = default;

    std::int32_t getOriginNumber() const;
    void plusInt(std::int32_t pPlus);
    void setToZero();
    // The real value in decimal.
    virtual std::string ToString() const;

protected:
    // Any fixed non-zero offset: the kept value never equals the real one.
    static constexpr std::int32_t mBlurFactor = 0x2E5B9C37;
    std::int32_t mBlurNumber = 0;

private:
    void subSetOriginNumber(std::int32_t pOriginNumber);
};

}  // namespace Assets::Scripts::CUtility::Data
