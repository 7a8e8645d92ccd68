#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "framework/IAwardPopup.h"
#include "framework/UIPanelBase.h"
#include "platform/anim/SkeletonData.h"
#include "platform/tween/Tween.h"

namespace platform {
class AnimationState;
class Button;
class Image;
class Node;
class SkeletonAnimation;
class Text;
}  // namespace platform

struct DataAward;

// The popup that presents granted awards one step at a time: an animation (a gift box, a reward
// burst, a pet's gift box by rarity or the love belt) while the award's picture scales in, with a
// count for coins and tickets. The awards were granted before it opens; it only shows them.
class AwardPanel : public UIPanelBase, public IAwardPopup {
    PLATFORM_COMPONENT(AwardPanel)
public:
    static constexpr float ICON_SCALE_TIME{1.5f};
    static constexpr float BOX_DELAY{3.0f};
    static constexpr float DIRECT_CLOSE_DELAY{1.5f};
    static constexpr float REWARD_VOLUME{0.2f};

    // --- set in the panel template ---------------------------------------------------------------
    // The group that scales in, with the plain picture and the item widgets.
    platform::Ref<platform::Node> icons{};
    platform::Ref<platform::Image> picture{};
    platform::Ref<platform::Image> tag{};
    platform::Ref<platform::Image> tape{};
    platform::Ref<platform::Image> background{};
    platform::Ref<platform::Image> cover{};
    platform::Ref<platform::Image> abookCover{};
    // Shown while a step can be closed.
    platform::Ref<platform::Node> tip{};
    platform::Ref<platform::Node> count{};
    platform::Ref<platform::Text> countTxt{};
    platform::Ref<platform::Button> skipMask{};   // Skip
    platform::Ref<platform::Button> closeMask{};  // Close
    platform::Ref<platform::SkeletonAnimation> skeletonAnimation{};
    platform::Ref<platform::SkeletonAnimation> petGiftAnimation{};
    platform::Ref<platform::SkeletonAnimation> giftBeltAnimation{};
    std::string boxAnimationName{};
    std::string generalAnimationName{};
    std::string idleAnimationName{};
    std::string petGiftNName{};
    std::string petGiftRName{};
    std::string petGiftSRName{};
    std::string petGiftSSRName{};
    std::string giftBeltAnimationName{};

    // --- state -----------------------------------------------------------------------------------
    platform::AnimationState* spineAnimationState{nullptr};
    platform::SkeletonDataPtr skeleton{};
    platform::Tween tweener{};
    int index{0};
    AwardList awards{};
    int overrideRewardCount{0};
    bool isBox{false};
    bool isPetGift{false};
    bool isLovePack{false};
    std::string petBoxId{};
    // Runs once, at the next close.
    std::function<void()> onRewardAnimComplete{};

    // --- the three ways in -----------------------------------------------------------------------
    void Init() override;
    void Show(const AwardList& list, bool isBox, int extraAwardCount) override;
    void ShowPetGift(const AwardList& list, const std::string& boxId, bool lovepack,
                     int overrideCount) override;
    void ShowRewardAnimDirectly(std::function<void()> callback) override;

    // --- the masks -------------------------------------------------------------------------------
    void Skip();
    void Close();

    void OnClosePanel() override;
    void VisitFields(platform::FieldVisitor& v) override;

protected:
    void OnCreated() override;

private:
    void UseNormalAwardAnimation();
    void UsePetGiftAwardAnimation();
    void UseGiftBeltAwardAnimation();
    // Shows `animation`, hides the other two and takes its state.
    void Use(platform::SkeletonAnimation* animation);

    void Display();
    void DisplayNormalAward();
    void DisplayPetGift();
    void DisplayGiftBelt();
    // The pet gift's and the love belt's step: `name` plays, then the icons scale in after the box
    // has opened and the normal animation takes over.
    void DisplayBoxStep(const std::string& name);
    const std::string& PetGiftAnimationName() const;
    void SetAwardImage(DataAward& award);
    void ScaleIconsIn(float delay);
    void ShowCloseMask();
    void PlayOnceThenIdle(const std::string& name);
};
