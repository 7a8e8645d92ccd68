/*
 * Drives a component's hooks from its state flags. Each Run method tests its flag first, so a
 * repeated call does nothing, and live components are registered with the runtime before OnEnable
 * and unregistered before OnDisable. Destroy only schedules the removal.
 */
#include "platform/core/Component.h"

#include "platform/core/Node.h"
#include "platform/core/Runtime.h"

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
    // On an inactive node only the flag changes; no hook runs.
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
    OnDisable();
}

void Component::RunStart() {
    if (m_started) return;
    m_started = true;
    Start();
}

void Component::RunDestroy() {
    if (m_destroyed) return;
    // Must come before m_destroyed is set, so that a live component gets OnDisable ahead of
    // OnDestroy.
    RunDisable();
    m_destroyed = true;
    Runtime::Current().ComponentDestroyed(*this);
    if (m_awoken) OnDestroy();
}

}  // namespace platform
