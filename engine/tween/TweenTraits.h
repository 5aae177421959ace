#pragma once

#include <cmath>

#include "engine/math/Color.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/math/Vector4.h"

namespace engine {

// How a tween blends values of type T. lerp takes an eased fraction that may leave [0, 1]
// (Back, Elastic) and must give a exactly at 0 and b exactly at 1. add and diff serve relative
// tweens (end = add(start, by)) and incremental loops (each loop moves on by diff(start, end)).
// Specialise it to tween a type of your own.
template <class T>
struct TweenTraits {
    static T lerp(const T& a, const T& b, float t) { return a * (1.0f - t) + b * t; }
    static T add(const T& a, const T& b) { return a + b; }
    static T diff(const T& a, const T& b) { return b - a; }
    static T repeat(const T& change, int times) { return change * static_cast<float>(times); }
};

template <>
struct TweenTraits<double> {
    static double lerp(double a, double b, float t) { return a * (1.0 - t) + b * t; }
    static double add(double a, double b) { return a + b; }
    static double diff(double a, double b) { return b - a; }
    static double repeat(double change, int times) { return change * times; }
};

// Whole numbers round to the nearest value.
template <>
struct TweenTraits<int> {
    static int lerp(int a, int b, float t) {
        return static_cast<int>(std::lround(static_cast<double>(a) + (static_cast<double>(b) - a) * t));
    }
    static int add(int a, int b) { return a + b; }
    static int diff(int a, int b) { return b - a; }
    static int repeat(int change, int times) { return change * times; }
};

// Rotations turn along the shorter arc; a relative rotation is applied after the start one.
template <>
struct TweenTraits<Quaternion> {
    static Quaternion lerp(const Quaternion& a, const Quaternion& b, float t) {
        if (t == 0.0f) {
            return a;
        }
        if (t == 1.0f) {
            return b;
        }
        return Quaternion::slerpUnclamped(a, b, t);
    }
    static Quaternion add(const Quaternion& a, const Quaternion& b) { return a * b; }
    static Quaternion diff(const Quaternion& a, const Quaternion& b) { return Quaternion::inverse(a) * b; }
    static Quaternion repeat(const Quaternion& change, int times) {
        float angle = 0.0f;
        Vector3 axis;
        change.toAngleAxis(angle, axis);
        return Quaternion::angleAxis(std::fmod(angle * static_cast<float>(times), 720.0f), axis);
    }
};

}  // namespace engine
