#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>

namespace Assets::Scripts::CUtility::Data {

// A location of two whole numbers. Equal to another CLocationInt with the same X and Y; its hash is X XOR Y.
class CLocationInt {
public:
    std::int32_t X = 0;
    std::int32_t Y = 0;

    CLocationInt() = default;
    CLocationInt(std::int32_t pX, std::int32_t pY) : X(pX), Y(pY) {}

    bool operator==(const CLocationInt& pOther) const = default;
    std::int32_t getHashCode() const { return X ^ Y; }
};

}  // namespace Assets::Scripts::CUtility::Data

template <>
struct std::hash<Assets::Scripts::CUtility::Data::CLocationInt> {
    std::size_t operator()(const Assets::Scripts::CUtility::Data::CLocationInt& pPoint) const noexcept {
        return static_cast<std::size_t>(static_cast<std::uint32_t>(pPoint.getHashCode()));
    }
};
