/*
 * Takes one reward tile from its data to its revealed state. InitWithData stores the reward in _vo
 * and resets the optional parts; then Show fades the tile in and finishes in OnShown, while
 * ShowDirectly jumps to the final look. Both ways branch on _vo.IsRefund(), so the data has to be
 * set first. Template parts may be absent, and each is checked before use.
 */
#include "economy/LotteryRewardItemBase.h"

#include "data/FString.h"
#include "platform/assets/FieldVisitor.h"
#include "platform/core/Bind.h"
#include "platform/core/Node.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/SkeletonAnimation.h"
#include "platform/ui/Text.h"

using namespace platform;

PLATFORM_REGISTER_COMPONENT(LotteryRewardItemBase);

namespace {

void SetShown(Node* node, bool shown) {
    if (node) node->SetActive(shown);
}

}  // namespace

void LotteryRewardItemBase::VisitFields(FieldVisitor& v) {
    Component::VisitFields(v);
    v.Field("_iconImage", _iconImage);
    v.Field("_canvasGroup", _canvasGroup);
    v.Field("_highLight", _highLight);
    v.Field("_lotteryEffect", _lotteryEffect);
    v.Field("_refundNode", _refundNode);
    v.Field("_txtRefundNum", _txtRefundNum);
    v.Field("_newIcon", _newIcon);
    v.Field("_tagImage", _tagImage);
    v.Field("_txtTagName", _txtTagName);
}

bool LotteryRewardItemBase::Active() const {
    return node()->activeSelf();
}

void LotteryRewardItemBase::SetActive(bool active) {
    node()->SetActive(active);
}

// Without a canvas group the tile counts as fully opaque.
float LotteryRewardItemBase::Alpha() const {
    return _canvasGroup ? _canvasGroup->alpha() : 1.0f;
}

void LotteryRewardItemBase::SetAlpha(float alpha) {
    if (_canvasGroup) _canvasGroup->SetAlpha(alpha);
}

void LotteryRewardItemBase::Init() {
    SetActive(true);
    if (Image* flash = _highLight.get()) {
        flash->SetColor(Color::White());
        flash->node()->SetActive(true);
    }
}

void LotteryRewardItemBase::InitWithData(const LotteryRewardVO& vo) {
    _vo = vo;
    // From here on GroupId and Id report the stored values instead of −1.
    hasData = true;
    if (vo.award) node()->SetName(FString::Format("[{0}]_{1}", vo.award->type, vo.award->id));
    if (_txtTagName) _txtTagName->SetText(vo.tagName);
    // A reused tile may still carry the look of its last reward, so what ShowRefund and the effect
    // changed is put back here.
    if (_lotteryEffect) SetShown(_lotteryEffect->node(), false);
    SetShown(_refundNode.get(), false);
    if (_tagImage) SetShown(_tagImage->node(), true);
    SetShown(_newIcon.get(), vo.isNew);
}

void LotteryRewardItemBase::Show() {
    SetActive(true);
    SetAlpha(0);
    // A fade left from an earlier reveal would compete with the new one for the same alpha.
    if (_canvasGroup) Tweens::Kill(_canvasGroup.get());
    bool refund = _vo.IsRefund();
    if (!refund && _lotteryEffect) {
        SetShown(_lotteryEffect->node(), true);
        _lotteryEffect->SetAnimation(0, EFFECT_ANIMATION, false);
    }
    // With no fade to wait for, the last step runs at once; otherwise neither the refund nor the
    // flash would appear.
    if (!_canvasGroup) {
        OnShown();
        return;
    }
    Tweens::Fade(_canvasGroup.get(), refund ? REFUND_ALPHA : 1.0f, FADE_SECONDS)
        .OnComplete(Bind(this, &LotteryRewardItemBase::OnShown));
}

void LotteryRewardItemBase::OnShown() {
    if (_vo.IsRefund())
        ShowRefund(_vo.RefundNum());
    else
        ShowHighLight();
}

void LotteryRewardItemBase::ShowHighLight() {
    Image* flash = _highLight.get();
    if (!flash) return;
    Tweens::Kill(flash);
    flash->node()->SetActive(true);
    // White brings the alpha back to 1 after an earlier fade to 0. The flash then holds for 0.2 s
    // and fades for 0.3 s, so it is gone 0.5 s after this call.
    flash->SetColor(Color::White());
    Tweens::Fade(flash, 0.0f, FLASH_SECONDS).SetDelay(FLASH_DELAY);
}

void LotteryRewardItemBase::ShowRefund(int num) {
    SetShown(_refundNode.get(), true);
    if (_txtRefundNum) _txtRefundNum->SetText(FString::Format("x{0}", num));
    if (_tagImage) SetShown(_tagImage->node(), false);
    SetShown(_newIcon.get(), false);
}

void LotteryRewardItemBase::ShowDirectly() {
    SetActive(true);
    if (_canvasGroup) Tweens::Kill(_canvasGroup.get());
    if (_lotteryEffect) SetShown(_lotteryEffect->node(), false);
    // Init leaves the flash at full white and a running Show may be halfway through its fade, so
    // the tween is stopped before the alpha is cleared.
    if (Image* flash = _highLight.get()) {
        Tweens::Kill(flash);
        flash->SetAlpha(0);
    }
    if (_vo.IsRefund()) {
        SetAlpha(REFUND_ALPHA);
        ShowRefund(_vo.RefundNum());
    } else {
        SetAlpha(1);
    }
}
