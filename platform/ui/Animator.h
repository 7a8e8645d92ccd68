#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/assets/ComponentRegistry.h"
#include "platform/core/Component.h"
#include "platform/core/Math.h"

namespace platform {

// A property a state animates from one value to another over its duration.
struct AnimatorTrack {
    enum class Property { Scale, Position, Alpha };  // local scale, anchored position, group or graphic alpha
    Property property{Property::Scale};
    Vec3 from{};
    Vec3 to{};
};

struct AnimatorState {
    std::string name;
    float duration{0};
    bool loop{false};
    std::string next;  // played when a non-looping state completes (empty: stay at its end)
    std::vector<AnimatorTrack> tracks;
};

// Taken when `trigger` is set while `from` is the current state ("" or "*": from any state).
struct AnimatorTransition {
    std::string from;
    std::string trigger;
    std::string to;
};

// A small named-state machine standing in for an animation controller: states with a duration
// play in scaled time, optionally driving simple property tracks; triggers move between states
// through transitions. A trigger no transition takes stays set until one does (or it is reset).
//
// Template settings: "states" ["name:duration[:loop][:next]"], "transitions" ["from>trigger>to"],
// "tracks" ["state:scale|position|alpha:x,y[,z]>x,y[,z]"], "defaultState", "speed".
class Animator : public Component {
    PLATFORM_COMPONENT(Animator)
public:
    // Called with the state's name each time it completes (every cycle when looping).
    std::function<void(const std::string&)> onStateComplete;

    void AddState(AnimatorState state);
    void AddTransition(AnimatorTransition transition);
    bool HasState(std::string_view name) const;

    // Unknown states log and change nothing.
    void Play(std::string_view state, float normalizedTime = 0);
    void SetTrigger(std::string_view trigger);
    void ResetTrigger(std::string_view trigger);

    const std::string& currentState() const { return m_current; }
    bool IsInState(std::string_view name) const { return m_current == name; }
    // 0 at the start of the state, 1 at its end (whole cycles counted when looping).
    float normalizedTime() const;
    float speed() const { return m_speed; }
    void SetSpeed(float s) { m_speed = s; }
    const std::string& defaultState() const { return m_defaultState; }
    void SetDefaultState(std::string name) { m_defaultState = std::move(name); }

    void VisitFields(FieldVisitor& v) override;

protected:
    void OnEnable() override;
    void Update() override;

private:
    const AnimatorState* Find(std::string_view name) const;
    bool TakeTransitions();
    void Apply(const AnimatorState& state, float t);

    std::vector<AnimatorState> m_states;
    std::vector<AnimatorTransition> m_transitions;
    std::vector<std::string> m_triggers;
    std::string m_current;
    std::string m_defaultState;
    float m_time{0};
    float m_speed{1};
    bool m_completed{false};
};

}  // namespace platform
