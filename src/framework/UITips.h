#pragma once

#include <vector>

#include "framework/UIPanelBase.h"
#include "platform/render/Sprite.h"

namespace platform {
class Animator;
class Image;
}  // namespace platform

// A tip picture picked at random, each tip shown once until a restart, with a chain of small
// animations played one after another every half second.
class UITips : public UIPanelBase {
    PLATFORM_COMPONENT(UITips)
public:
    static constexpr float ANIMATION_STEP{0.5f};

    // --- set in the template ---------------------------------------------------------------------
    std::vector<platform::SpritePtr> m_TipsList{};
    std::vector<platform::Ref<platform::Animator>> m_animations{};
    platform::Ref<platform::Image> m_tipsImage{};

    // --- state -----------------------------------------------------------------------------------
    bool m_ShowTips{false};
    float m_AnimaTime{0};
    int m_animationCount{0};

    void Init() override;

    void VisitFields(platform::FieldVisitor& v) override;

protected:
    // On the loading screen no panel manager shows it: it shows its tip on its first frame.
    void Start() override;
    void Update() override;

private:
    void ShowTips();

    bool m_initialised{false};
};
