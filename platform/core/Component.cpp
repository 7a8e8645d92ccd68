#include "platform/core/Component.h"

#include "platform/core/Node.h"
#include "platform/core/Runtime.h"
#include "platform/routine/RoutineScheduler.h"

namespace platform {

RectTransform& Component::rectTransform() const {
    return m_node->rectTransform();
}

bool Component::isActiveAndEnabled() const {
    return m_node && !m_destroyed && m_enabled && m_node->activeInHierarchy();
}

void Component::SetEnabled(bool enabled) {
    if (m_enabled == enabled) return;
    m_enabled = enabled;
    if (!m_node || m_destroyed || !m_node->activeInHierarchy()) return;
    if (enabled) {
        RunAwake();
        RunEnable();
    } else {
        RunDisable();
    }
    m_node->OnTransformChanged();
}

void Component::Destroy() {
    if (m_destroyed || m_pendingDestroy) return;
    m_pendingDestroy = true;
    Runtime::Current().ScheduleDestroy(this);
}

void Component::RunAwake() {
    if (m_awoken) return;
    m_awoken = true;
    Awake();
}

void Component::RunEnable() {
    if (m_live || m_destroyed) return;
    m_live = true;
    Runtime::Current().RegisterLive(this);
    OnEnable();
}

void Component::RunDisable() {
    if (!m_live) return;
    m_live = false;
    Runtime::Current().UnregisterLive(this);
    if (auto* scheduler = Runtime::Current().FindService<RoutineScheduler>()) scheduler->StopAll(this);
    OnDisable();
}

void Component::RunStart() {
    if (m_started) return;
    m_started = true;
    Start();
}

void Component::RunDestroy() {
    if (m_destroyed) return;
    RunDisable();
    m_destroyed = true;
    if (auto* scheduler = Runtime::Current().FindService<RoutineScheduler>()) scheduler->ForgetOwner(this);
    if (m_awoken) OnDestroy();
}

RoutineHandle Component::StartRoutine(Routine routine, std::string name) {
    return Runtime::Current().Service<RoutineScheduler>().Start(this, std::move(routine), std::move(name));
}

void Component::StopRoutine(RoutineHandle routine) {
    if (auto* s = Runtime::Current().FindService<RoutineScheduler>()) s->Stop(routine);
}

void Component::StopRoutine(std::string_view name) {
    if (auto* s = Runtime::Current().FindService<RoutineScheduler>()) s->Stop(this, name);
}

void Component::StopAllRoutines() {
    if (auto* s = Runtime::Current().FindService<RoutineScheduler>()) s->StopAll(this);
}

void Component::Invoke(std::string name, float delay, std::function<void()> action) {
    Runtime::Current().Service<RoutineScheduler>().Invoke(this, std::move(name), delay, std::move(action));
}

void Component::CancelInvoke(std::string_view name) {
    if (auto* s = Runtime::Current().FindService<RoutineScheduler>()) s->CancelInvoke(this, name);
}

void Component::CancelInvoke() {
    if (auto* s = Runtime::Current().FindService<RoutineScheduler>()) s->CancelInvoke(this, {});
}

bool Component::IsInvoking(std::string_view name) const {
    auto* s = Runtime::Current().FindService<RoutineScheduler>();
    return s && s->IsInvoking(this, name);
}

}  // namespace platform
