/*
 * Shows awards one at a time in a popup, with a burst animation behind icons that grow in. Show
 * and ShowPetGift store a list and display its first step; the end of the step's tween brings up
 * the close mask. Close then either advances index and displays the next award or closes the
 * panel. ShowRewardAnimDirectly uses no list: it plays the box animation alone and closes through
 * a delayed call. Playback goes through spineAnimationState, which Use points at the chosen
 * skeleton, so an animation must be selected before it is played.
 */
#include "economy/AwardPanel.h"

#include <string>

#include "data/ConfigManager.h"
#include "data/DataAward.h"
#include "economy/AwardIconHelper.h"
#include "framework/ResourcesManager.h"
#include "framework/SoundManager.h"
#include "framework/UIManager.h"
#include "platform/anim/AnimationState.h"
#include "platform/assets/FieldVisitor.h"
#include "platform/core/Log.h"
#include "platform/core/Node.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/SkeletonAnimation.h"
#include "platform/ui/Text.h"

using namespace platform;

PLATFORM_REGISTER_COMPONENT(AwardPanel);

namespace {

// Invoke and CancelInvoke must use the same name for the delayed close to be cancelled.
const char* const kCloseCall = "Close";

// The panel manager shows the popup through this, never naming the class.
[[maybe_unused]] const bool kRegistered = [] {
    // Runs as part of initialising kRegistered; the panel itself is opened only when the
    // registered function is called.
    UIManager::RegisterAwardPopup([]() -> IAwardPopup* { return UIManager::ShowPanel<AwardPanel>(); });
    return true;
}();

// An unset reference is passed over, so callers need not test each widget.
template <class T>
void SetShown(const Ref<T>& component, bool shown) {
    if (component) component->node()->SetActive(shown);
}

void SetShown(const Ref<Node>& node, bool shown) {
    if (node) node->SetActive(shown);
}

void SetSize(Image& image, Vec2 size) {
    image.node()->rectTransform().SetSizeDelta(size);
}

}  // namespace

void AwardPanel::VisitFields(FieldVisitor& v) {
    UIPanelBase::VisitFields(v);
    v.Field("icons", icons);
    v.Field("picture", picture);
    v.Field("tag", tag);
    v.Field("tape", tape);
    v.Field("background", background);
    v.Field("cover", cover);
    v.Field("abookCover", abookCover);
    v.Field("tip", tip);
    v.Field("count", count);
    v.Field("countTxt", countTxt);
    v.Field("skipMask", skipMask);
    v.Field("closeMask", closeMask);
    v.Field("skeletonAnimation", skeletonAnimation);
    v.Field("petGiftAnimation", petGiftAnimation);
    v.Field("giftBeltAnimation", giftBeltAnimation);
    v.Field("boxAnimationName", boxAnimationName);
    v.Field("generalAnimationName", generalAnimationName);
    v.Field("idleAnimationName", idleAnimationName);
    v.Field("petGiftNName", petGiftNName);
    v.Field("petGiftRName", petGiftRName);
    v.Field("petGiftSRName", petGiftSRName);
    v.Field("petGiftSSRName", petGiftSSRName);
    v.Field("giftBeltAnimationName", giftBeltAnimationName);
}

void AwardPanel::OnCreated() {
    UIPanelBase::OnCreated();
    // Both masks are connected here; showing one and hiding the other later decides whether a tap
    // skips or closes.
    if (skipMask) skipMask->onClick.Connect(this, &AwardPanel::Skip);
    if (closeMask) closeMask->onClick.Connect(this, &AwardPanel::Close);
}

void AwardPanel::Init() {
    SetShown(skeletonAnimation, false);
    SetShown(petGiftAnimation, false);
    SetShown(skipMask, true);
    SetShown(closeMask, false);
}

// --- the animation in use --------------------------------------------------------------------------

void AwardPanel::Use(SkeletonAnimation* animation) {
    // At most one animation node stays active, and a null argument hides them all.
    for (SkeletonAnimation* each : {skeletonAnimation.get(), petGiftAnimation.get(), giftBeltAnimation.get()})
        if (each) each->node()->SetActive(each == animation);
    // Set together with the visible node, so that later calls never play on a hidden skeleton;
    // null when there is nothing to play on.
    spineAnimationState = animation ? &animation->state() : nullptr;
    skeleton = animation ? animation->skeletonData() : nullptr;
}

void AwardPanel::UseNormalAwardAnimation() {
    Use(skeletonAnimation.get());
    // Starts the burst without queueing the idle loop; a caller that wants the loop adds it.
    if (spineAnimationState) spineAnimationState->SetAnimation(0, generalAnimationName, false);
}

// Only selects the skeleton. DisplayBoxStep starts the animation, since its name depends on the
// box.
void AwardPanel::UsePetGiftAwardAnimation() {
    Use(petGiftAnimation.get());
}

void AwardPanel::UseGiftBeltAwardAnimation() {
    Use(giftBeltAnimation.get());
}

// Both animations go on track 0: the named one replaces what was playing, and the looping idle is
// queued behind it.
void AwardPanel::PlayOnceThenIdle(const std::string& name) {
    if (!spineAnimationState) return;
    spineAnimationState->SetAnimation(0, name, false);
    spineAnimationState->AddAnimation(0, idleAnimationName, true, 0);
}

// --- the ways in -----------------------------------------------------------------------------------

void AwardPanel::Show(const AwardList& list, bool box, int extraAwardCount) {
    // Comes before Display, which plays through the state selected here.
    UseNormalAwardAnimation();
    awards = list;
    overrideRewardCount = extraAwardCount;
    isBox = box;
    isPetGift = false;
    index = 0;
    Display();
}

void AwardPanel::ShowPetGift(const AwardList& list, const std::string& boxId, bool lovepack,
                             int overrideCount) {
    // All of this must be set before Display, which branches on isPetGift, index and isLovePack.
    awards = list;
    overrideRewardCount = overrideCount;
    index = 0;
    isBox = false;
    isPetGift = true;
    isLovePack = lovepack;
    petBoxId = boxId;
    if (lovepack)
        UseGiftBeltAwardAnimation();
    else
        UsePetGiftAwardAnimation();
    Display();
}

void AwardPanel::ShowRewardAnimDirectly(std::function<void()> callback) {
    // A show of its own: nothing of an earlier list is stepped through.
    awards.clear();
    index = 0;
    isBox = false;
    isPetGift = false;
    // Close calls this once, whether it is reached by a tap or by the delay.
    onRewardAnimComplete = std::move(callback);
    // The close mask is up from the start, so a tap can end the show before the delay does.
    SetShown(closeMask, true);
    SetShown(skipMask, false);
    UseNormalAwardAnimation();
    PlayOnceThenIdle(boxAnimationName);
    // Zero scale hides the icons, leaving just the animation to be seen.
    if (Node* group = icons.get()) group->rectTransform().SetLocalScale({0, 0, 0});
    SetShown(tip, false);
    // Close cancels this call first thing, so an early tap does not leave a second close pending.
    Invoke(kCloseCall, DIRECT_CLOSE_DELAY, Bind(this, &AwardPanel::Close));
}

// --- steps -----------------------------------------------------------------------------------------

void AwardPanel::Display() {
    // Only the first step of a pet gift opens the box. With three awards, index 0 takes this
    // branch and 1 and 2 are shown as normal awards.
    if (isPetGift && index == 0) {
        if (isLovePack)
            DisplayGiftBelt();
        else
            DisplayPetGift();
    } else {
        DisplayNormalAward();
    }
    SoundManager::Play(SoundManager::SFXPath::UIReward(), 0, REWARD_VOLUME);
}

void AwardPanel::DisplayNormalAward() {
    // The tween grows the icons to 1, so each step has to start from 0.
    if (Node* group = icons.get()) group->rectTransform().SetLocalScale({0, 0, 0});
    // Only the box's own step opens it; the steps after it burst as single awards do.
    bool openBox = isBox && index == 0;
    PlayOnceThenIdle(openBox ? boxAnimationName : generalAnimationName);
    ScaleIconsIn(openBox ? BOX_DELAY : 0);
    // Must follow ScaleIconsIn, which replaces tweener; attached earlier, the callback would
    // belong to the previous step's tween.
    tweener.OnComplete(Bind(this, &AwardPanel::ShowCloseMask));
    SetShown(tip, true);
    // With an empty list or a null entry the animation still plays, but the picture is left as it
    // was.
    if (index < static_cast<int>(awards.size()) && awards[index]) SetAwardImage(*awards[index]);
}

void AwardPanel::DisplayPetGift() {
    DisplayBoxStep(PetGiftAnimationName());
}

void AwardPanel::DisplayGiftBelt() {
    DisplayBoxStep(giftBeltAnimationName);
}

// The shared first step of pet gifts and gift belts. The box plays on its own skeleton while the
// icons wait inactive; when the tween starts, the icons appear and the normal burst takes over.
void AwardPanel::DisplayBoxStep(const std::string& name) {
    SetShown(tip, false);
    // With neither this mask nor the tip showing, the opening is not offered for skipping.
    SetShown(skipMask, false);
    if (spineAnimationState) spineAnimationState->SetAnimation(0, name, false);
    if (Node* group = icons.get()) {
        group->rectTransform().SetLocalScale({0, 0, 0});
        group->SetActive(false);
    }
    if (index < static_cast<int>(awards.size()) && awards[index]) SetAwardImage(*awards[index]);
    ScaleIconsIn(BOX_DELAY);
    tweener
        .OnStart(Bind(this,
                      [this] {
                          if (Node* group = icons.get()) group->SetActive(true);
                          // Repoints spineAnimationState from the box to the normal skeleton, so
                          // the idle loop queued next lands behind the burst and not on the hidden
                          // box.
                          UseNormalAwardAnimation();
                          if (spineAnimationState)
                              spineAnimationState->AddAnimation(0, idleAnimationName, true, 0);
                      }))
        .OnComplete(Bind(this, [this] {
            // The skip mask was already hidden when the step began, so only the close mask has to
            // change.
            SetShown(tip, true);
            SetShown(closeMask, true);
        }));
}

// Any id other than these three, an empty one included, plays petGiftNName.
const std::string& AwardPanel::PetGiftAnimationName() const {
    if (petBoxId == "10002") return petGiftRName;
    if (petBoxId == "10003") return petGiftSRName;
    if (petBoxId == "10004") return petGiftSSRName;
    return petGiftNName;
}

void AwardPanel::ScaleIconsIn(float delay) {
    Node* group = icons.get();
    if (!group) {
        // Drops the earlier handle, so that Skip and OnClosePanel do not act on a previous step's
        // tween.
        tweener = Tween{};
        return;
    }
    tweener = Tweens::Scale(group, 1.0f, ICON_SCALE_TIME).SetDelay(delay);
}

void AwardPanel::ShowCloseMask() {
    SetShown(skipMask, false);
    SetShown(closeMask, true);
}

// --- the masks -------------------------------------------------------------------------------------

void AwardPanel::Skip() {
    // Jumps to the state the step would have ended in: idle loop playing, icons at full size,
    // close mask up.
    if (spineAnimationState) spineAnimationState->SetAnimation(0, idleAnimationName, true);
    if (tweener.IsActive()) {
        if (Node* group = icons.get()) {
            // A box step keeps the group inactive until its tween starts, so scaling alone might
            // show nothing.
            group->SetActive(true);
            group->rectTransform().SetLocalScale({1, 1, 1});
        }
        // Stops the tween from writing its own scale over the one just set.
        tweener.Kill();
    }
    // Called directly, so the masks change even when no tween was running.
    ShowCloseMask();
}

void AwardPanel::Close() {
    CancelInvoke(kCloseCall);
    if (onRewardAnimComplete) {
        // Moved to a local and cleared before the call, so it runs once, and a callback that
        // starts another show can store a new one without its being wiped here.
        auto callback = std::move(onRewardAnimComplete);
        onRewardAnimComplete = nullptr;
        callback();
    }
    // With three awards, closing at index 0 or 1 moves on and closing at 2 ends the popup. A list
    // of one or none closes at once.
    if (awards.size() > 1 && index < static_cast<int>(awards.size()) - 1) {
        ++index;
        Display();
        // Steps after the first go through DisplayNormalAward, which leaves the masks alone until
        // its tween completes, so they are reset here.
        SetShown(skipMask, true);
        SetShown(closeMask, false);
        return;
    }
    ClosePanel();
}

void AwardPanel::OnClosePanel() {
    // A box shown alone and closed early must not close a later show.
    CancelInvoke(kCloseCall);
    // Keeps the growing icons and the tween's callbacks from running on after the panel has
    // closed.
    if (tweener.IsActive()) tweener.Kill();
}

// --- the picture -----------------------------------------------------------------------------------

void AwardPanel::SetAwardImage(DataAward& award) {
    // Clears what the previous step left. The null sprite matters at the end too, where it decides
    // whether the picture is hidden.
    if (picture) picture->SetSprite(nullptr);
    SetShown(count, false);
    for (const auto* widget : {&tag, &tape, &background, &cover, &abookCover}) SetShown(*widget, false);
    // A positive override replaces the award's own count: a count of 3 reads X3, and an override
    // of 5 reads X 5. The text is set for every type but made visible only for coins and tickets.
    if (countTxt)
        countTxt->SetText(overrideRewardCount <= 0 ? "X" + std::to_string(award.Count())
                                                   : "X " + std::to_string(overrideRewardCount));

    auto showPicture = [this](SpritePtr sprite, Vec2 size) {
        if (!picture) return;
        picture->SetSprite(std::move(sprite));
        // A width of 0 asks for the sprite's native size, which is what kNative stands for.
        if (size.x > 0)
            SetSize(*picture, size);
        else
            picture->SetNativeSize();
    };
    // For types drawn in a widget of their own; picture keeps its null sprite and ends up hidden.
    auto showWidget = [](const Ref<Image>& widget, SpritePtr sprite) {
        if (!widget) return;
        widget->SetSprite(std::move(sprite));
        widget->node()->SetActive(true);
    };
    constexpr Vec2 kNative{0, 0};
    constexpr Vec2 kBrush{512, 160};
    constexpr Vec2 kSquare{420, 420};
    const std::string& type = award.type;
    if (type == "coin" || type == "ticket") {
        showPicture(type == "coin" ? AwardIconHelper::CoinSprite() : AwardIconHelper::TicketSprite(),
                    kNative);
        SetShown(count, true);
    } else if (type == "line") {
        showPicture(ResourcesManager::GetBrushUISprite(award.icon), kBrush);
    } else if (type == "pen") {
        showPicture(ResourcesManager::GetColorBrushUISprite(award.icon), kBrush);
    } else if (type == "photoFrame") {
        showPicture(ResourcesManager::GetPhotoFrameUISprite(award.icon), kSquare);
    } else if (type == "Shape") {
        showPicture(ResourcesManager::GetShapeUISprite(award.icon), kSquare);
    } else if (type == "yard") {
        showPicture(ResourcesManager::GetYardRewardCourtyardSprite(award.icon), kSquare);
    } else if (type == "thing") {
        showPicture(ResourcesManager::GetYardRewardThingSprite(award.icon), kSquare);
    } else if (type == "animal") {
        showPicture(ResourcesManager::GetYardRewardAnimalSprite(award.icon), kSquare);
    } else if (type == "template") {
        showPicture(AwardIconHelper::TemplateSprite(award), {450, 600});
    } else if (type == "inventory") {
        auto item = ConfigManager::dataInventoryItems.Get(award.itemID);
        // Without a row the picture stays empty, and so is hidden below.
        if (item) showPicture(ResourcesManager::GetSprite(item->atlas, item->icon), kNative);
    } else if (type == "noteCover") {
        showWidget(cover, ResourcesManager::GetCoverUISprite(award.icon));
    } else if (type == "tag") {
        showWidget(tag, AwardIconHelper::TagSprite(award));
    } else if (type == "chargeCover") {
        showWidget(abookCover, ResourcesManager::GetAccountbookBGSprite(award.icon));
    } else if (type == "noteBG") {
        showWidget(background, ResourcesManager::GetBackground(award.icon));
    } else if (type == "tape") {
        showWidget(tape, AwardIconHelper::TapeSprite(award));
    } else {
        // An unknown type is only logged; the step goes on with no picture.
        Log::Warning("<color=white>没有针对[" + type + "]的逻辑处理</color>");
    }
    // Done once for all branches, since showPicture sets the sprite and size but not whether the
    // node is active.
    if (picture) picture->node()->SetActive(picture->sprite() != nullptr);
}
