#pragma once

#include <functional>
#include <string>

namespace platform {

enum class DebugOptionKind { Action, Toggle, Number };

// One entry of the debug console. Only the callbacks of its kind are set.
struct DebugOption {
    std::string name;
    DebugOptionKind kind{DebugOptionKind::Action};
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
