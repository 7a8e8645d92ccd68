/*
 * Draws one day of a sign-in board and plays its stamp. InitWithData comes first: it stores the
 * day's data and sets the outline, green mark and alpha from the state, and the later calls build
 * on that. The panel then calls ShowGetAnim on today's tile and waits for its callback to go on.
 * Parts missing from the template are skipped, so a tile may carry only some of them.
 */
#include "economy/DailyBonusItemBase.h"

#include "data/AwardType.h"
#include "data/FString.h"
#include "platform/assets/FieldVisitor.h"
#include "platform/core/Node.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/SkeletonAnimation.h"
#include "platform/ui/Text.h"

using namespace platform;

PLATFORM_REGISTER_COMPONENT(DailyBonusItemBase);

namespace {

template <class T>
void SetShown(const Ref<T>& component, bool shown) {
    if (component) component->node()->SetActive(shown);
}

void SetShown(const Ref<Node>& node, bool shown) {
    if (node) node->SetActive(shown);
}

}  // namespace

void DailyBonusItemBase::VisitFields(FieldVisitor& v) {
    Component::VisitFields(v);
    v.Field("_canvasGroup", _canvasGroup);
    v.Field("_fxStar", _fxStar);
    v.Field("_txtDayLabel", _txtDayLabel);
    v.Field("_outline", _outline);
    v.Field("_markRed", _markRed);
    v.Field("_markGreen", _markGreen);
    v.Field("_iconImage", _iconImage);
}

void DailyBonusItemBase::Awake() {
    Init();
}

void DailyBonusItemBase::Init() {
    node()->SetActive(true);
}

void DailyBonusItemBase::InitWithData(const DailyBonusVO& vo) {
    _vo = vo;
    std::string typeName = vo.award ? vo.award->type : std::string{};
    // A day without an award is named daily_[]_0.
    node()->SetName(FString::Format("daily_[{0}]_{1}", typeName, vo.award ? vo.award->id : 0));
    if (_txtDayLabel) _txtDayLabel->SetText(vo.tagName);
    if (_iconImage) _iconImage->SetSprite(vo.sprite);
    // Everything goes back to the plain look first, so a tile filled a second time keeps nothing
    // of its former state.
    SetShown(_fxStar, false);
    if (_canvasGroup) _canvasGroup->SetAlpha(1);
    SetShown(_markRed, false);
    SetShown(_markGreen, false);
    SetShown(_outline, false);
    _isToday = false;
    if (vo.state == DailyBonusState::Today) {
        _isToday = true;
        SetShown(_outline, true);
    } else if (vo.state == DailyBonusState::Claimed) {
        SetShown(_markGreen, true);
        if (_canvasGroup) _canvasGroup->SetAlpha(0.5f);
    }
}

void DailyBonusItemBase::Show() {
    if (!_canvasGroup) return;
    // Ends a fade still running, or two tweens would write the same alpha.
    m_fade.Kill();
    _canvasGroup->SetAlpha(0);
    m_fade = Tweens::Fade(_canvasGroup.get(), 1, 0.5f);
}

void DailyBonusItemBase::ShowDirectly() {
    m_fade.Kill();
    // A claimed tile keeps the 0.5 alpha that InitWithData gave it.
    if (_canvasGroup && _vo.state != DailyBonusState::Claimed) _canvasGroup->SetAlpha(1);
    SetShown(_fxStar, false);
}

void DailyBonusItemBase::ShowGetAnim(std::function<void()> done, bool skip) {
    Image* stamp = _markRed.get();
    // Without a stamp the callback still has to run, since the panel shows its OK button from
    // there.
    if (!stamp) {
        if (done) done();
        return;
    }
    // The delayed callbacks test this reference when they run, not when they are set up.
    Ref<Image> stampRef(stamp);
    if (skip) {
        Invoke("ShowStamp", 0.1f, [stampRef, done] {
            if (stampRef) {
                stampRef->SetFillAmount(1);
                stampRef->node()->SetActive(true);
            }
            if (done) done();
        });
        return;
    }
    Node* stampNode = stamp->node();
    // The stamp starts at 1.5 times its size and unfilled. It fills from 0.2 s to 0.6 s, then
    // bounces down to size 1 by 0.9 s.
    stampNode->rectTransform().SetLocalScale({1.5f, 1.5f, 1.5f});
    stamp->SetFillAmount(0);
    Tweens::FillAmount(stamp, 1, 0.4f)
        .SetDelay(0.2f)
        .OnStart([stampRef] {
            if (stampRef) stampRef->node()->SetActive(true);
        })
        .OnComplete([this, stampNode, done] {
            Tweens::Scale(stampNode, 1, 0.3f).SetEase(Ease::OutBounce).OnComplete([this, done] {
                // The stars are optional and not waited for: the callback runs as they start.
                if (_fxStar && _fxStar->HasAnimation(K_STAR_ANIMATION)) {
                    _fxStar->node()->SetActive(true);
                    _fxStar->SetAnimation(0, K_STAR_ANIMATION, false);
                }
                if (done) done();
            });
        });
}
