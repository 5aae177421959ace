#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>

namespace Assets::Scripts::CUtility::Data {

// A point of two whole numbers. Equal to another CPointInt with the same X and Y; its hash is X XOR Y.
class CPointInt {
public:
    std::int32_t X = 0;
    std::int32_t Y = 0;

    CPointInt() = default;
    CPointInt(std::int32_t pX, std::int32_t pY) : X(pX), Y(pY) {}

    bool operator==(const CPointInt& pOther) const = default;
    std::int32_t getHashCode() const { return X ^ Y; }
};

}  // namespace Assets::Scripts::CUtility::Data

template <>
struct std::hash<Assets::Scripts::CUtility::Data::CPointInt> {
    std::size_t operator()(const Assets::Scripts::CUtility::Data::CPointInt& pPoint) const noexcept {
        return static_cast<std::size_t>(static_cast<std::uint32_t>(pPoint.getHashCode()));
    }
};
