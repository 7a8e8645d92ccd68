#pragma once

// A position, point or scale as the notebook store keeps it.
struct Vector2Array {
    float x{0};
    float y{0};

    Vector2Array() = default;
    Vector2Array(float x_, float y_) : x(x_), y(y_) {}
    bool operator==(const Vector2Array&) const = default;
};
