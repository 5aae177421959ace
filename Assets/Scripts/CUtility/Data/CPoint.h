#pragma once

namespace Assets::Scripts::CUtility::Data {

// A point or direction of two floats.
class CPoint {
public:
    float X = 0;
    float Y = 0;

    CPoint() = default;
    CPoint(float pX, float pY) : X(pX), Y(pY) {}
};

}  // namespace Assets::Scripts::CUtility::Data
