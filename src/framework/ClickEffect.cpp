/*
 * Moves the tap effect to the point pressed and plays it once. Start caches the animation state
 * and registers the component with UIManager; until then State is null, and Update, DisableView
 * and EnableView do nothing.
 */
#include "framework/ClickEffect.h"

#include "framework/UIManager.h"
#include "platform/assets/FieldVisitor.h"
#include "platform/core/Bind.h"
#include "platform/core/Node.h"
#include "platform/core/Runtime.h"
#include "platform/ui/RectTransformUtility.h"
#include "platform/ui/SkeletonAnimation.h"

using namespace platform;

PLATFORM_REGISTER_COMPONENT(ClickEffect);

void ClickEffect::VisitFields(FieldVisitor& v) {
    Component::VisitFields(v);
    v.Field("canvasRect", canvasRect);
    v.Field("skeletonAnimation", skeletonAnimation);
    v.Field("effectRect", effectRect);
}

void ClickEffect::Start() {
    if (SkeletonAnimation* animation = skeletonAnimation.get()) spineAnimationState = &animation->state();
    UIManager::clickEffect = this;
}

// The cached pointer is raw and cannot tell whether its animation still exists, so it is handed
// out only while the skeletonAnimation reference holds.
AnimationState* ClickEffect::State() const {
    return skeletonAnimation ? spineAnimationState : nullptr;
}

void ClickEffect::Update() {
    const Input& input = Runtime::Current().input();
    if (!input.PrimaryPointerDown() || !State()) return;
    Node* canvas = canvasRect.get();
    Node* effect = effectRect.get();
    Vec2 local;
    // If a node is missing or the point cannot be converted, the effect still plays, at its last
    // position.
    if (canvas && effect &&
        RectTransformUtility::ScreenPointToLocalPointInRectangle(canvas->rectTransform(),
                                                                 input.PrimaryPointerPosition(), local))
        effect->rectTransform().SetLocalPosition({local.x, local.y, 0});
    skeletonAnimation->SetAnimation(0, ANIMATION, false);
}

void ClickEffect::DisableView() {
    if (!State()) return;
    skeletonAnimation->node()->SetActive(false);
    // The name "EnableView" is what OnDisable cancels by, so the two texts must stay the same.
    Invoke("EnableView", HIDDEN_SECONDS, Bind(this, &ClickEffect::EnableView));
}

void ClickEffect::EnableView() {
    if (State()) skeletonAnimation->node()->SetActive(true);
}

void ClickEffect::OnDisable() {
    CancelInvoke("EnableView");
    EnableView();
}
