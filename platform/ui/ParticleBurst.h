#pragma once

#include <vector>

#include "platform/assets/ComponentRegistry.h"
#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"
#include "platform/render/Sprite.h"

namespace platform {

class Node;

// A burst of small images flying outward from the node's centre, slowing under `drag`, shrinking
// towards `endScale` and fading out over their lifetime (a stand-in for a particle system).
// Directions are spread evenly with a random jitter from platform::Random.
class ParticleBurst : public Component {
    PLATFORM_COMPONENT(ParticleBurst)
public:
    int count() const { return m_count; }
    void SetCount(int n) { m_count = std::max(0, n); }
    float lifetime() const { return m_lifetime; }
    void SetLifetime(float seconds) { m_lifetime = seconds; }
    float speed() const { return m_speed; }
    void SetSpeed(float unitsPerSecond) { m_speed = unitsPerSecond; }
    float size() const { return m_size; }
    void SetSize(float v) { m_size = v; }
    float endScale() const { return m_endScale; }
    void SetEndScale(float v) { m_endScale = v; }
    Color color() const { return m_color; }
    void SetColor(Color c) { m_color = c; }
    const SpritePtr& sprite() const { return m_sprite; }
    void SetSprite(SpritePtr s) { m_sprite = std::move(s); }
    bool playOnEnable() const { return m_playOnEnable; }
    void SetPlayOnEnable(bool v) { m_playOnEnable = v; }

    // Starts a new burst (a burst still in flight is cleared first).
    void Play();
    void Stop();
    bool isPlaying() const { return !m_particles.empty(); }
    int aliveCount() const { return static_cast<int>(m_particles.size()); }

    void VisitFields(FieldVisitor& v) override;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    struct Particle {
        Ref<Node> node;
        Vec2 velocity{};
        float age{0};
    };

    int m_count{12};
    float m_lifetime{0.8f};
    float m_speed{500};
    float m_speedJitter{0.3f};
    float m_drag{2};
    float m_size{24};
    float m_endScale{0.3f};
    Color m_color{Color::White()};
    SpritePtr m_sprite;
    bool m_playOnEnable{false};
    std::vector<Particle> m_particles;
};

}  // namespace platform
