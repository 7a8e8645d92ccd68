/*
 * Shows one random picture from a shrinking list, then restarts a ring of animators, one at each
 * step. Init picks the picture and lets Update run through m_ShowTips; Start calls Init only if it
 * has not run yet, so a first show does not use up two pictures.
 */
#include "framework/UITips.h"

#include "platform/assets/FieldVisitor.h"
#include "platform/core/Log.h"
#include "platform/core/Node.h"
#include "platform/core/Random.h"
#include "platform/core/Runtime.h"
#include "platform/ui/Animator.h"
#include "platform/ui/Image.h"

using namespace platform;

PLATFORM_REGISTER_COMPONENT(UITips);

void UITips::VisitFields(FieldVisitor& v) {
    UIPanelBase::VisitFields(v);
    v.Field("m_TipsList", m_TipsList);
    v.Field("m_animations", m_animations);
    v.Field("m_tipsImage", m_tipsImage);
}

void UITips::Start() {
    UIPanelBase::Start();
    if (!m_initialised) Init();
}

void UITips::Init() {
    m_initialised = true;
    m_ShowTips = false;
    m_animationCount = 0;
    for (auto& animation : m_animations)
        if (animation) animation->node()->SetActive(false);
    ShowTips();
}

void UITips::ShowTips() {
    if (m_TipsList.empty()) {
        Log::Error("TipsListCount 0");
        return;
    }
    size_t index = static_cast<size_t>(Random::Range(0, static_cast<int>(m_TipsList.size())));
    if (Image* picture = m_tipsImage.get()) picture->SetSprite(m_TipsList[index]);
    m_ShowTips = true;
    // Erased only after the sprite is set, since both use the same index. With three pictures, a
    // fourth call finds the list empty and leaves m_ShowTips false.
    m_TipsList.erase(m_TipsList.begin() + static_cast<std::ptrdiff_t>(index));
}

void UITips::Update() {
    if (!m_ShowTips || m_animations.empty()) return;
    m_AnimaTime += Time::deltaTime();
    if (m_AnimaTime < ANIMATION_STEP) return;
    // Time beyond the step is dropped, so a long frame starts one animation and not several.
    m_AnimaTime = 0;
    if (Animator* animation = m_animations[static_cast<size_t>(m_animationCount)].get()) {
        animation->node()->SetActive(true);
        animation->Play(animation->currentState());
    }
    // Three animators run 0, 1, 2, 0; an empty entry still takes its turn.
    m_animationCount = (m_animationCount + 1) % static_cast<int>(m_animations.size());
}
