#pragma once

#include "economy/LotteryRewardVO.h"
#include "platform/assets/ComponentRegistry.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace platform {
class CanvasGroup;
class Image;
class Node;
class SkeletonAnimation;
class Text;
}  // namespace platform

// One tile of the result list: it appears faded in, with a flash for a card granted as itself or
// dimmed with its coin refund for a refunded one.
class LotteryRewardItemBase : public platform::Component {
    PLATFORM_COMPONENT(LotteryRewardItemBase)
public:
    static inline const std::string EFFECT_ANIMATION{"Ten continuous pumping"};
    static constexpr float FADE_SECONDS{0.5f};
    static constexpr float REFUND_ALPHA{0.2f};
    static constexpr float FLASH_DELAY{0.2f};
    static constexpr float FLASH_SECONDS{0.3f};

    // --- set in the item template ----------------------------------------------------------------
    platform::Ref<platform::Image> _iconImage;
    platform::Ref<platform::CanvasGroup> _canvasGroup;
    platform::Ref<platform::Image> _highLight;
    platform::Ref<platform::SkeletonAnimation> _lotteryEffect;
    platform::Ref<platform::Node> _refundNode;
    platform::Ref<platform::Text> _txtRefundNum;
    platform::Ref<platform::Node> _newIcon;
    platform::Ref<platform::Image> _tagImage;
    platform::Ref<platform::Text> _txtTagName;

    // --- state -----------------------------------------------------------------------------------
    LotteryRewardVO _vo;
    bool hasData{false};

    bool Active() const;
    void SetActive(bool active);
    float Alpha() const;
    void SetAlpha(float alpha);
    // −1 without data.
    int GroupId() const { return hasData ? _vo.groupId : -1; }
    int Id() const { return hasData && _vo.award ? _vo.award->id : -1; }

    // --- operations ------------------------------------------------------------------------------
    // On creation.
    virtual void Init();
    virtual void InitWithData(const LotteryRewardVO& vo);
    // Reveals the tile over half a second.
    virtual void Show();
    virtual void ShowHighLight();
    virtual void ShowRefund(int num);
    // The end state of Show at once.
    void ShowDirectly();

    void VisitFields(platform::FieldVisitor& v) override;

private:
    void OnShown();
};
