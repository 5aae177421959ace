#pragma once

namespace Assets::Scripts::CUtility::Struct {

// A plain value pair of floats.
struct StructPoint {
    float X = 0;
    float Y = 0;

    bool operator==(const StructPoint& pOther) const = default;
};

}  // namespace Assets::Scripts::CUtility::Struct
