#pragma once

// A position, scale or rotation as the notebook store keeps it.
struct Vector3Array {
    float x{0};
    float y{0};
    float z{0};

    Vector3Array() = default;
    Vector3Array(float x_, float y_, float z_) : x(x_), y(y_), z(z_) {}
    bool operator==(const Vector3Array&) const = default;
};
