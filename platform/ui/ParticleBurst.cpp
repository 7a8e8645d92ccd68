/*
 * Spawns one child node with an Image per particle, then moves, shrinks and fades them each Update
 * until their age reaches the lifetime. Play fills m_particles, Update ages and drops entries, and
 * Stop destroys whatever is left, which also happens on disable.
 */
#include "platform/ui/ParticleBurst.h"

#include <cmath>

#include "platform/assets/FieldVisitor.h"
#include "platform/core/Node.h"
#include "platform/core/Random.h"
#include "platform/core/Runtime.h"
#include "platform/ui/Image.h"

namespace platform {

PLATFORM_REGISTER_COMPONENT(ParticleBurst);

void ParticleBurst::Play() {
    Stop();
    // Update divides by the lifetime, so a burst needs one above zero; the earlier burst has been
    // cleared by then.
    if (!node() || m_lifetime <= 0) return;
    float step = 360.0f / std::max(1, m_count);
    for (int i = 0; i < m_count; ++i) {
        Node* n = Node::New("Particle", node());
        n->rectTransform().SetSizeDelta({m_size, m_size});
        Image* image = n->AddComponent<Image>();
        image->SetSprite(m_sprite);
        image->SetColor(m_color);
        image->SetRaycastTarget(false);
        // The jitter stays under half a step, so neighbours keep their order. With 12 particles
        // the step is 30 degrees, and particle 3 leaves between 78 and 102 degrees.
        float angle = (i + Random::Range(-0.4f, 0.4f)) * step * kDeg2Rad;
        float speed = m_speed * (1 + Random::Range(-m_speedJitter, m_speedJitter));
        m_particles.push_back({n, Vec2{std::cos(angle), std::sin(angle)} * speed, 0});
    }
}

void ParticleBurst::Stop() {
    for (auto& p : m_particles)
        if (Node* n = p.node.get()) n->Destroy();
    m_particles.clear();
}

void ParticleBurst::Update() {
    float dt = Time::deltaTime();
    for (auto& p : m_particles) {
        Node* n = p.node.get();
        if (!n) continue;
        p.age += dt;
        if (p.age >= m_lifetime) {
            n->Destroy();
            p.node.reset();
            continue;
        }
        float t = p.age / m_lifetime;
        // Exponential decay gives the same slowing over a second whatever the frame rate.
        p.velocity = p.velocity * std::exp(-m_drag * dt);
        RectTransform& rt = n->rectTransform();
        rt.SetAnchoredPosition(rt.anchoredPosition() + p.velocity * dt);
        float scale = math::Lerp(1, m_endScale, t);
        rt.SetLocalScale({scale, scale, 1});
        // The fade starts from m_color rather than the image's present alpha, so it does not
        // compound. At age 0.4 of 0.8, t is 0.5, the alpha is half and an end scale of 0.3 gives a
        // scale of 0.65.
        if (auto* image = n->GetComponent<Image>()) image->SetAlpha(m_color.a * (1 - t));
    }
    // Erasing waits until the loop is done, since removing entries inside it would invalidate its
    // iterators.
    std::erase_if(m_particles, [](const Particle& p) { return !p.node; });
}

void ParticleBurst::OnEnable() {
    if (m_playOnEnable) Play();
}

void ParticleBurst::OnDisable() {
    Stop();
}

void ParticleBurst::VisitFields(FieldVisitor& v) {
    Component::VisitFields(v);
    v.Field("count", m_count);
    v.Field("lifetime", m_lifetime);
    v.Field("speed", m_speed);
    v.Field("speedJitter", m_speedJitter);
    v.Field("drag", m_drag);
    v.Field("size", m_size);
    v.Field("endScale", m_endScale);
    v.Field("color", m_color);
    v.Field("sprite", m_sprite);
    v.Field("playOnEnable", m_playOnEnable);
}

}  // namespace platform
