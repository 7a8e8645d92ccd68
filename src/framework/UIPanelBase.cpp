/*
 * Shows and hides a panel, either at once or with tweened moves, and tells the rest of the program
 * through two shared messages. OpenPanel and ClosePanel run the animation step first, then raise
 * the message, then call the subclass hook, so listeners hear of it with the tweens already
 * started. uIAnimation picks the route. On the tweened routes a closing panel stays active until a
 * tween completes; on the plain route it is hidden straight away.
 */
#include "framework/UIPanelBase.h"

#include "framework/UIMessage.h"
#include "platform/assets/FieldVisitor.h"
#include "platform/core/Node.h"
#include "platform/tween/Tweens.h"

using namespace platform;

PLATFORM_REGISTER_COMPONENT(UIPanelBase);

namespace {
constexpr float kMoveTime = 0.3f;
constexpr float kVanishTime = 0.1f;
const Vec3 kOffscreen{-1080, -1920, 0};
const Vec3 kPopupBelow{0, -1600, 0};
const Vec3 kPopupAbove{0, 1600, 0};
}  // namespace

void UIPanelBase::VisitFields(FieldVisitor& v) {
    Component::VisitFields(v);
    v.Field("type", type);
    v.Field("uIAnimation", uIAnimation);
    v.Field("animBody", animBody);
    v.Field("uIAniState", uIAniState);
}

void UIPanelBase::Awake() {
    // Recorded once, because a Default opening puts the node at kOffscreen and then moves it back
    // here; a reading taken in mid-move would give a wrong target.
    m_restPosition = node()->rectTransform().localPosition();
    OnCreated();
}

void UIPanelBase::Start() {
    OnFirstFrame();
}

void UIPanelBase::OnDestroy() {
    // Pairs with the AddListener call in OnCreated, so subscriptions last as long as the object
    // and not just one show; a hidden panel still hears its messages.
    RemoveListener();
}

void UIPanelBase::OnFirstFrame() {
    rectTransform_ = &node()->rectTransform();
}

void UIPanelBase::OnCreated() {
    AddListener();
}

void UIPanelBase::OpenPanel() {
    PlayOpenAnimation(false);
    UIMessage::OnUIPanelOpen.Raise(this);
    OnOpened();
}

void UIPanelBase::ClosePanel() {
    // A panel whose state is already outside raises no second message and does not run
    // OnClosePanel again.
    if (uIAniState == UIAniState::outside) return;
    PlayCloseAnimation(false);
    UIMessage::OnUIPanelClose.Raise(this);
    OnClosePanel();
}

void UIPanelBase::PlayOpenAnimation(bool immediately) {
    Node* self = node();
    if (!immediately && uIAnimation == UIAnimation::Popup) {
        Node* body = animBody.get();
        if (!body) return;
        Tweens::Complete(body);
        // Completing a running close move hides the panel; a shown panel must stay visible.
        self->SetActive(true);
        // Only the body moves, from 1600 below up to its own origin; the panel node keeps its
        // place.
        body->rectTransform().SetLocalPosition(kPopupBelow);
        Tweens::LocalMove(body, {0, 0, 0}, kMoveTime);
        return;
    }
    if (!immediately && uIAnimation == UIAnimation::Default) {
        // Finishes a close that is still running, its hiding callback included, before the state
        // is looked at. That callback therefore cannot fire later and hide the panel reopened
        // below.
        Tweens::Complete(self);
        if (uIAniState == UIAniState::inside) return;
        auto& rect = self->rectTransform();
        rect.SetLocalPosition(kOffscreen);
        rect.SetLocalScale({0, 0, 0});
        self->SetActive(true);
        Tweens::Scale(self, Vec3{1, 1, 1}, kMoveTime);
        Tweens::LocalMove(self, m_restPosition, kMoveTime);
        // Set when the move starts, not when it ends, so a ClosePanel within the 0.3 seconds is
        // accepted.
        uIAniState = UIAniState::inside;
        return;
    }
    // Reached by an immediate call and by the None and Customer kinds, which have no tween here.
    uIAniState = UIAniState::inside;
    self->SetActive(true);
}

void UIPanelBase::PlayCloseAnimation(bool immediately) {
    Node* self = node();
    if (!immediately && uIAnimation == UIAnimation::Popup) {
        Node* body = animBody.get();
        if (!body) return;
        Tweens::Complete(body);
        body->rectTransform().SetLocalPosition({0, 0, 0});
        Ref<Node> panel(self);
        // The body's tween hides the whole panel, not just the body. The callback tests its Ref
        // because the node may be gone by the time the move ends.
        Tweens::LocalMove(body, kPopupAbove, kMoveTime).OnComplete([panel] {
            if (panel) panel->SetActive(false);
        });
        return;
    }
    if (!immediately && uIAnimation == UIAnimation::Default) {
        Tweens::Complete(self);
        if (uIAniState == UIAniState::outside) return;
        Tweens::LocalMove(self, kOffscreen, kMoveTime);
        uIAniState = UIAniState::outside;
        Ref<Node> panel(self);
        // The shorter tween does the hiding: the scale reaches zero after 0.1 seconds while the
        // move is set for 0.3, so the panel vanishes early in its way out.
        Tweens::Scale(self, Vec3{0, 0, 0}, kVanishTime).OnComplete([panel] {
            if (panel) panel->SetActive(false);
        });
        return;
    }
    uIAniState = UIAniState::outside;
    self->SetActive(false);
}
