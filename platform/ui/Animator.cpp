/*
 * Plays named states by moving a clock in Update and writing each track's blended value to the
 * node's transform or alpha. Play is the one way into a state: the default state, triggers and a
 * state's `next` all go through it, and it resets the clock and the completed flag. Triggers wait
 * in a list until a transition fits the current state. VisitFields builds states, transitions and
 * tracks from short text entries.
 */
#include "platform/ui/Animator.h"

#include <algorithm>
#include <cstdlib>

#include "platform/assets/FieldVisitor.h"
#include "platform/core/Log.h"
#include "platform/core/Node.h"
#include "platform/core/Runtime.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Graphic.h"

namespace platform {

PLATFORM_REGISTER_COMPONENT(Animator);

namespace {

// Keeps empty parts and always returns at least one, so callers may read the first part unchecked:
// "a::b" gives "a", "" and "b".
std::vector<std::string> Split(std::string_view s, char sep) {
    std::vector<std::string> parts;
    size_t start = 0;
    while (true) {
        size_t at = s.find(sep, start);
        parts.emplace_back(
            s.substr(start, at == std::string_view::npos ? std::string_view::npos : at - start));
        if (at == std::string_view::npos) return parts;
        start = at + 1;
    }
}

Vec3 ParseVec(const std::string& s) {
    auto parts = Split(s, ',');
    float v[3] = {0, 0, 0};
    for (size_t i = 0; i < parts.size() && i < 3; ++i) v[i] = std::strtof(parts[i].c_str(), nullptr);
    // A single number stands for all axes (a uniform scale or an alpha).
    if (parts.size() == 1) v[1] = v[2] = v[0];
    // Two numbers leave z at 1, so a scale given as "2,3" does not flatten the z axis.
    if (parts.size() == 2) v[2] = 1;
    return {v[0], v[1], v[2]};
}

}  // namespace

void Animator::AddState(AnimatorState state) {
    // A state with a known name replaces the old one in place, along with its tracks, so names
    // stay unique.
    auto it = std::find_if(m_states.begin(), m_states.end(), [&](auto& s) { return s.name == state.name; });
    if (it != m_states.end())
        *it = std::move(state);
    else
        m_states.push_back(std::move(state));
}

void Animator::AddTransition(AnimatorTransition transition) {
    m_transitions.push_back(std::move(transition));
}

// The pointer leads into m_states, so adding a state can invalidate it.
const AnimatorState* Animator::Find(std::string_view name) const {
    for (auto& s : m_states)
        if (s.name == name) return &s;
    return nullptr;
}

bool Animator::HasState(std::string_view name) const {
    return Find(name) != nullptr;
}

void Animator::Play(std::string_view name, float normalizedTime) {
    const AnimatorState* state = Find(name);
    if (!state) {
        Log::Warning("Animator: no state " + std::string(name) + (node() ? " on " + node()->name() : ""));
        return;
    }
    m_current = state->name;
    // The start is given as a fraction: 0.25 of a 2 second state sets the clock to 0.5.
    m_time = math::Clamp01(normalizedTime) * state->duration;
    m_completed = false;
    // Applied at once, so the new state shows without waiting for the next Update. A state without
    // a duration goes straight to its end values.
    Apply(*state, state->duration > 0 ? m_time / state->duration : 1);
}

void Animator::SetTrigger(std::string_view trigger) {
    // Setting a trigger that is already waiting adds nothing, so it can be taken only once.
    if (std::find(m_triggers.begin(), m_triggers.end(), trigger) == m_triggers.end())
        m_triggers.emplace_back(trigger);
    TakeTransitions();
}

void Animator::ResetTrigger(std::string_view trigger) {
    std::erase(m_triggers, std::string(trigger));
}

bool Animator::TakeTransitions() {
    // Transitions are tried in the order they were added, and at most one is taken per call.
    for (auto& t : m_transitions) {
        bool fromHere = t.from.empty() || t.from == "*" || t.from == m_current;
        auto trigger = std::find(m_triggers.begin(), m_triggers.end(), t.trigger);
        // A transition to an unknown state is passed over before its trigger is used up, so the
        // trigger stays available to others.
        if (!fromHere || trigger == m_triggers.end() || !HasState(t.to)) continue;
        m_triggers.erase(trigger);
        Play(t.to);
        return true;
    }
    return false;
}

float Animator::normalizedTime() const {
    const AnimatorState* state = Find(m_current);
    // A state without a duration counts as being at its end; no state at all gives 0.
    if (!state || state->duration <= 0) return state ? 1.0f : 0.0f;
    return m_time / state->duration;
}

void Animator::Apply(const AnimatorState& state, float t) {
    if (!node()) return;
    for (const AnimatorTrack& track : state.tracks) {
        Vec3 v = Vec3::Lerp(track.from, track.to, math::Clamp01(t));
        RectTransform& rt = rectTransform();
        switch (track.property) {
            case AnimatorTrack::Property::Scale:
                rt.SetLocalScale(v);
                break;
            case AnimatorTrack::Property::Position:
                rt.SetAnchoredPosition(v.xy());
                break;
            case AnimatorTrack::Property::Alpha:
                // A canvas group takes precedence over a graphic on the same node, and only the x
                // value is used as alpha.
                if (auto* group = GetComponent<CanvasGroup>())
                    group->SetAlpha(v.x);
                else if (auto* graphic = GetComponent<Graphic>())
                    graphic->SetAlpha(v.x);
                break;
        }
    }
}

void Animator::OnEnable() {
    // Enabling again keeps the state already reached instead of going back to the default.
    if (m_current.empty() && !m_defaultState.empty()) Play(m_defaultState);
}

void Animator::Update() {
    // Waiting triggers are tried again each frame because the state may have changed since they
    // were set. This comes before the lookup below, which must see the state it leads to.
    if (!m_triggers.empty()) TakeTransitions();
    const AnimatorState* state = Find(m_current);
    if (!state) return;
    m_time += Time::deltaTime() * m_speed;
    // Caught before the loop case, where subtracting a zero duration would never end. Such a state
    // completes on the first Update after Play, even if marked as looping.
    if (state->duration <= 0) {
        m_time = 0;
    } else if (state->loop) {
        std::string name = state->name;
        // A long frame can finish several cycles, each with its own callback. With a duration of
        // 0.5 and a clock of 1.2, it runs twice and leaves 0.2, shown at fraction 0.4.
        while (m_time >= state->duration) {
            m_time -= state->duration;
            if (onStateComplete) onStateComplete(name);
            if (m_current != name) return;  // the callback moved on
        }
        Apply(*state, m_time / state->duration);
        return;
    }
    if (m_completed || m_time < state->duration) {
        if (!m_completed) Apply(*state, m_time / state->duration);
        return;
    }
    m_time = state->duration;
    // Set before the callback, so a callback that plays this same state again can clear it and
    // start a fresh run.
    m_completed = true;
    Apply(*state, 1);
    // Copied first, since the callback may add states and so invalidate `state`.
    std::string name = state->name, next = state->next;
    if (onStateComplete) onStateComplete(name);
    // `next` is followed only if the callback left the current state in place.
    if (m_current == name && !next.empty()) Play(next);
}

void Animator::VisitFields(FieldVisitor& v) {
    Component::VisitFields(v);
    v.Field("defaultState", m_defaultState);
    v.Field("speed", m_speed);
    std::vector<std::string> states, transitions, tracks;
    v.Field("states", states);
    v.Field("transitions", transitions);
    v.Field("tracks", tracks);
    // States come before tracks, which are attached to states by name. "open:0.3::idle" does not
    // loop and leads to idle, because its third part is empty.
    for (auto& s : states) {
        auto p = Split(s, ':');
        AnimatorState state;
        state.name = p[0];
        if (p.size() > 1) state.duration = std::strtof(p[1].c_str(), nullptr);
        if (p.size() > 2) state.loop = p[2] == "loop";
        if (p.size() > 3) state.next = p[3];
        AddState(std::move(state));
    }
    for (auto& t : transitions) {
        auto p = Split(t, '>');
        // Entries without exactly three parts are skipped without a warning.
        if (p.size() == 3) AddTransition({p[0], p[1], p[2]});
    }
    for (auto& t : tracks) {
        auto p = Split(t, ':');
        // A track entry such as "open:scale:0>1" needs three parts, a known state and two values;
        // here it scales all axes from 0 to 1.
        auto it = p.size() == 3 ? std::find_if(m_states.begin(), m_states.end(),
                                               [&](auto& s) { return s.name == p[0]; })
                                : m_states.end();
        auto values = p.size() == 3 ? Split(p[2], '>') : std::vector<std::string>{};
        if (it == m_states.end() || values.size() != 2) {
            Log::Warning("Animator: unreadable track " + t);
            continue;
        }
        AnimatorTrack track;
        // Any property name other than position or alpha is taken as scale.
        track.property = p[1] == "position" ? AnimatorTrack::Property::Position
                         : p[1] == "alpha"  ? AnimatorTrack::Property::Alpha
                                            : AnimatorTrack::Property::Scale;
        track.from = ParseVec(values[0]);
        track.to = ParseVec(values[1]);
        it->tracks.push_back(track);
    }
}

}  // namespace platform
