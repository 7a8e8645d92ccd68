#pragma once

#include <functional>
#include <string>

namespace platform {

enum class DebugOptionKind { Action, Toggle, Number };

// Where an option is listed: under its category (categories in the order they first appear), by its
// sort number within it, shown by its label (its name when it has none).
struct DebugOptionPlace {
    std::string category;
    int sort{0};
    std::string label;
};

// One entry of the debug console. Only the callbacks of its kind are set.
struct DebugOption {
    std::string name;
    DebugOptionKind kind{DebugOptionKind::Action};
    DebugOptionPlace place;
    std::function<void()> run;
    std::function<bool()> getToggle;
    std::function<void(bool)> setToggle;
    std::function<float()> getNumber;
    std::function<void(float)> setNumber;
    // Numbers are clamped into [minimum, maximum] when minimum < maximum.
    float minimum{0};
    float maximum{0};
};

}  // namespace platform
