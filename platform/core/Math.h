/*
 * Supplies the float value types and scalar helpers for layout and hierarchy placement. A
 * rectangle is a corner plus a size, and Affine2D composes, applies and inverts the maps between a
 * node's space and its parent's. Nothing here holds shared state, and operations return new values
 * apart from the two compound assignments on Vec2. Angles come in as degrees and become radians
 * inside.
 */
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace platform {

inline constexpr float kPi = 3.14159265358979323846f;
inline constexpr float kDeg2Rad = kPi / 180.0f;
inline constexpr float kRad2Deg = 180.0f / kPi;

struct Vec2 {
    float x{0};
    float y{0};

    constexpr Vec2 operator+(Vec2 o) const { return {x + o.x, y + o.y}; }
    constexpr Vec2 operator-(Vec2 o) const { return {x - o.x, y - o.y}; }
    constexpr Vec2 operator-() const { return {-x, -y}; }
    constexpr Vec2 operator*(float s) const { return {x * s, y * s}; }
    constexpr Vec2 operator/(float s) const { return {x / s, y / s}; }
    constexpr Vec2 Scale(Vec2 o) const { return {x * o.x, y * o.y}; }
    Vec2& operator+=(Vec2 o) {
        x += o.x;
        y += o.y;
        return *this;
    }
    Vec2& operator-=(Vec2 o) {
        x -= o.x;
        y -= o.y;
        return *this;
    }
    constexpr bool operator==(const Vec2&) const = default;
    float Length() const { return std::sqrt(x * x + y * y); }
    static float Distance(Vec2 a, Vec2 b) { return (a - b).Length(); }
    // t is not clamped, so values outside 0..1 extrapolate: from 10 to 20 with t = 1.5 gives 25.
    static constexpr Vec2 Lerp(Vec2 a, Vec2 b, float t) {
        return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t};
    }
};

struct Vec3 {
    float x{0};
    float y{0};
    float z{0};

    constexpr Vec3() = default;
    constexpr Vec3(float x_, float y_, float z_ = 0) : x(x_), y(y_), z(z_) {}
    constexpr explicit Vec3(Vec2 v, float z_ = 0) : x(v.x), y(v.y), z(z_) {}
    constexpr Vec2 xy() const { return {x, y}; }
    constexpr Vec3 operator+(Vec3 o) const { return {x + o.x, y + o.y, z + o.z}; }
    constexpr Vec3 operator-(Vec3 o) const { return {x - o.x, y - o.y, z - o.z}; }
    constexpr Vec3 operator*(float s) const { return {x * s, y * s, z * s}; }
    constexpr bool operator==(const Vec3&) const = default;
    static constexpr Vec3 One() { return {1, 1, 1}; }
    static constexpr Vec3 Lerp(Vec3 a, Vec3 b, float t) {
        return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t};
    }
};

// Components 0..1; "white" is the default tint of every graphic.
struct Color {
    float r{1};
    float g{1};
    float b{1};
    float a{1};

    constexpr bool operator==(const Color&) const = default;
    static constexpr Color White() { return {1, 1, 1, 1}; }
    static constexpr Color Black() { return {0, 0, 0, 1}; }
    static constexpr Color Clear() { return {0, 0, 0, 0}; }
    // The inputs are not clamped: 255 maps to 1, 128 to about 0.502, and 300 to more than 1.
    static constexpr Color FromBytes(int r, int g, int b, int a = 255) {
        return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f};
    }
    static constexpr Color Lerp(Color p, Color q, float t) {
        return {p.r + (q.r - p.r) * t, p.g + (q.g - p.g) * t, p.b + (q.b - p.b) * t, p.a + (q.a - p.a) * t};
    }
};

// An axis-aligned rectangle with y up: (x, y) is the lower-left corner.
struct Rect {
    float x{0};
    float y{0};
    float width{0};
    float height{0};

    constexpr float xMin() const { return x; }
    constexpr float yMin() const { return y; }
    constexpr float xMax() const { return x + width; }
    constexpr float yMax() const { return y + height; }
    constexpr Vec2 min() const { return {x, y}; }
    constexpr Vec2 max() const { return {x + width, y + height}; }
    constexpr Vec2 size() const { return {width, height}; }
    constexpr Vec2 center() const { return {x + width * 0.5f, y + height * 0.5f}; }
    // All four edges count as inside, so a point on the border between two touching rectangles
    // lies in both. A rectangle with negative width or height contains nothing.
    constexpr bool Contains(Vec2 p) const {
        return p.x >= x && p.x <= x + width && p.y >= y && p.y <= y + height;
    }
    constexpr bool operator==(const Rect&) const = default;
    static constexpr Rect MinMax(Vec2 lo, Vec2 hi) { return {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y}; }
};

// Insets from a rectangle's sides (a sprite's slicing borders, in texels): left, bottom, right, top.
struct Borders {
    float left{0};
    float bottom{0};
    float right{0};
    float top{0};
    bool any() const { return left > 0 || bottom > 0 || right > 0 || top > 0; }
    bool operator==(const Borders&) const = default;
};

// A 2D affine map: p' = (a*x + c*y + tx, b*x + d*y + ty).
struct Affine2D {
    float a{1};
    float b{0};
    float c{0};
    float d{1};
    float tx{0};
    float ty{0};

    static Affine2D Translation(Vec2 t) { return {1, 0, 0, 1, t.x, t.y}; }
    static Affine2D Scaling(Vec2 s) { return {s.x, 0, 0, s.y, 0, 0}; }
    // With y up, a positive angle turns counterclockwise: 90 degrees takes (1, 0) to (0, 1).
    static Affine2D Rotation(float degrees) {
        float r = degrees * kDeg2Rad;
        float cs = std::cos(r), sn = std::sin(r);
        return {cs, sn, -sn, cs, 0, 0};
    }
    // (this * o)(p) = this(o(p))
    Affine2D operator*(const Affine2D& o) const {
        // The right operand acts first, and its offset passes through this map's linear part.
        // Translation by 10 times scaling by 2 takes x = 3 to 16; the other order gives 26.
        return {a * o.a + c * o.b, b * o.a + d * o.b,        a * o.c + c * o.d,
                b * o.c + d * o.d, a * o.tx + c * o.ty + tx, b * o.tx + d * o.ty + ty};
    }
    Vec2 Apply(Vec2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    // Leaves the translation out, as a direction or a size has no position.
    Vec2 ApplyVector(Vec2 v) const { return {a * v.x + c * v.y, b * v.x + d * v.y}; }
    float Determinant() const { return a * d - b * c; }
    Affine2D Inverse() const {
        float det = Determinant();
        // A map that flattens the plane has no inverse; the all-zero result avoids dividing by
        // zero and sends every point to the origin.
        if (det == 0) return {0, 0, 0, 0, 0, 0};
        float ia = d / det, ib = -b / det, ic = -c / det, id = a / det;
        // The negated offset runs through the inverted linear part: scaling by 2 with tx = 10
        // gives a scale of 0.5 and tx = -5, which takes 16 back to 3.
        return {ia, ib, ic, id, -(ia * tx + ic * ty), -(ib * tx + id * ty)};
    }
};

namespace math {
inline float Clamp01(float v) {
    return std::clamp(v, 0.0f, 1.0f);
}
inline float Lerp(float a, float b, float t) {
    return a + (b - a) * t;
}
inline float Repeat(float t, float length) {
    // floor rounds towards negative infinity, so negative input wraps upwards: -90 with length 360
    // gives 270. length must not be zero.
    return t - std::floor(t / length) * length;
}
// Euler angles read back in [0, 360).
inline float NormalizeDegrees(float deg) {
    float r = Repeat(deg, 360.0f);
    // For a tiny negative angle, adding 360 rounds to exactly 360.0f, which would break the
    // half-open range, so it becomes 0.
    return r >= 360.0f ? 0.0f : r;
}
}  // namespace math

}  // namespace platform
