#pragma once

#include <memory>
#include <vector>

#include "data/DataYardScene.h"
#include "framework/UIPanelBase.h"
#include "platform/core/SignalToken.h"
#include "platform/tween/Tween.h"

namespace platform {
class Animator;
class Button;
class CanvasGroup;
class ScrollRect;
class Text;
}  // namespace platform

class AnimalGiftUI;
class AnimalPlayUI;
class ScrollViewCenter;
class YardAnimalUI;
class YardPage;
class YardThingUI;

// The yard tab's screen over the yard scene: one set of cells per object of the scene, the scene
// pages with their arrows, the achievement badge, and the store, monthly and fast-play buttons.
class YardPanel : public UIPanelBase {
    PLATFORM_COMPONENT(YardPanel)
public:
    static constexpr int INTERACTIVE_ANIMAL_UNLOCK_COUNT{5};
    static constexpr float FADE_SECONDS{0.3f};

    // --- set in the panel template ---------------------------------------------------------------
    platform::Ref<platform::Button> preBtn{};
    platform::Ref<platform::Button> nextBtn{};
    platform::Ref<platform::ScrollRect> scrollView{};
    platform::Ref<platform::Node> content{};
    platform::Ref<ScrollViewCenter> scrollViewCenter{};
    platform::Ref<platform::Text> sceneText{};
    platform::Ref<platform::Node> lockContent{};
    platform::Ref<platform::Node> giftContent{};
    platform::Ref<platform::Node> tipsObject{};
    platform::Ref<platform::Animator> animator{};
    platform::Ref<platform::Node> activityNode{};
    // The dimming over the yard while browsing locked scenes.
    platform::Ref<platform::CanvasGroup> uiMask{};
    platform::Ref<platform::Button> monthlyButton{};
    platform::Ref<platform::Button> playButton{};
    // The panel's other buttons, each wired to the operation named beside it.
    platform::Ref<platform::Button> achievementButton{};  // Achievement
    platform::Ref<platform::Button> storeButton{};        // OpenStorePanel
    platform::Ref<platform::Button> unlockButton{};       // PlayUnlock, debug builds only

    // --- state -----------------------------------------------------------------------------------
    int pageTotal{0};
    std::vector<platform::Ref<YardThingUI>> thingList{};
    std::vector<platform::Ref<YardAnimalUI>> animalList{};
    std::vector<platform::Ref<AnimalPlayUI>> playList{};
    std::vector<platform::Ref<AnimalGiftUI>> giftList{};
    std::vector<platform::Ref<YardPage>> pageList{};
    bool unlockFastPlay{false};

    void Init() override;
    void AddListener() override;
    void RemoveListener() override;

    void UpdateYard();
    void UpdateScenePage();
    void SetMonthlyButton(bool shown);
    void UpdateArrow();

    void Next();
    void Pre();
    void Achievement();
    void OpenStorePanel();
    void OpenMonthlyBonus();
    void PlayFast();
    void PlayUnlock();
    void OnAchievementStatusChanged(bool hasNewTips);

    bool CheckPlayFastOpen();
    bool ShowPlayFast();

    void VisitFields(platform::FieldVisitor& v) override;

protected:
    void OnCreated() override;
    void OnEnable() override;

private:
    // The carousel's page of the current scene: the last unlocked page showing it.
    int CurrentScenePage() const;
    void FadeIn();
    void FadeOut();
    bool MaskShown() const;
    void OnPanelClosed(UIPanelBase* panel);

    std::vector<int> m_pageScenes{};
    platform::Tween m_fade{};
    platform::SignalToken m_achievementToken{};
    platform::SignalToken m_eventToken{};
    platform::SignalToken m_sceneToken{};
    platform::SignalToken m_yardToken{};
    platform::SignalToken m_closeToken{};
};
