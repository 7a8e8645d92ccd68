/*
 * Shows the current scene's things and animals as reusable cells, and the scenes as a carousel of
 * pages. UpdateYard refills the cells and decides on the fast-play button; UpdateScenePage lays
 * out one page per unlocked scene, then the locked scenes in pairs. OnCreated wires the buttons,
 * and AddListener ties the managers' signals to the same two updates. Next and Pre either change
 * the scene or scroll through the pages, with uiMask dimming the yard. Cells and pages are matched
 * to their data by index and reused, so whatever is not filled again has to be hidden.
 */
#include "yard/YardPanel.h"

#include <algorithm>
#include <string>

#include "data/ConfigManager.h"
#include "data/GameConfig.h"
#include "framework/CanvasAdapter.h"
#include "framework/ResourcesManager.h"
#include "framework/ScrollViewCenter.h"
#include "framework/TutorialManager.h"
#include "framework/UIManager.h"
#include "framework/UIMessage.h"
#include "platform/assets/FieldVisitor.h"
#include "platform/core/Node.h"
#include "platform/services/Preferences.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Animator.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Text.h"
#include "profile/UserInfoManager.h"
#include "yard/AchievementManager.h"
#include "yard/AnimalGiftUI.h"
#include "yard/AnimalPlayUI.h"
#include "yard/TimeEventManager.h"
#include "yard/YardAnimalUI.h"
#include "yard/YardManager.h"
#include "yard/YardPage.h"
#include "yard/YardThingUI.h"

using namespace platform;

PLATFORM_REGISTER_COMPONENT(YardPanel);

namespace {

// Drops dead references, then adds cells until there are count of them. Surplus cells are kept for
// reuse, so the callers hide them. If Instantiate returns null the list stays shorter than count,
// which is why the callers compare their index with the list's size as well.
template <class Cell>
void Grow(std::vector<Ref<Cell>>& cells, size_t count, Node* parent) {
    std::erase_if(cells, [](const Ref<Cell>& cell) { return !cell; });
    while (cells.size() < count) {
        auto* cell = ResourcesManager::Instantiate<Cell>(parent);
        if (!cell) return;
        cells.emplace_back(cell);
    }
}

template <class Cell>
void HideAll(const std::vector<Ref<Cell>>& cells) {
    for (const auto& cell : cells)
        if (cell) cell->node()->SetActive(false);
}

void Connect(const Ref<Button>& button, YardPanel* panel, void (YardPanel::*method)()) {
    if (button) button->onClick.Connect(panel, method);
}

}  // namespace

void YardPanel::VisitFields(FieldVisitor& v) {
    UIPanelBase::VisitFields(v);
    v.Field("preBtn", preBtn);
    v.Field("nextBtn", nextBtn);
    v.Field("scrollView", scrollView);
    v.Field("content", content);
    v.Field("scrollViewCenter", scrollViewCenter);
    v.Field("sceneText", sceneText);
    v.Field("lockContent", lockContent);
    v.Field("giftContent", giftContent);
    v.Field("tipsObject", tipsObject);
    v.Field("animator", animator);
    v.Field("activityNode", activityNode);
    v.Field("uiMask", uiMask);
    v.Field("monthlyButton", monthlyButton);
    v.Field("playButton", playButton);
    v.Field("achievementButton", achievementButton);
    v.Field("storeButton", storeButton);
    v.Field("unlockButton", unlockButton);
}

void YardPanel::OnCreated() {
    UIPanelBase::OnCreated();
    Connect(preBtn, this, &YardPanel::Pre);
    Connect(nextBtn, this, &YardPanel::Next);
    Connect(achievementButton, this, &YardPanel::Achievement);
    Connect(storeButton, this, &YardPanel::OpenStorePanel);
    Connect(monthlyButton, this, &YardPanel::OpenMonthlyBonus);
    Connect(playButton, this, &YardPanel::PlayFast);
    Connect(unlockButton, this, &YardPanel::PlayUnlock);
    // The cheats of this screen are for debug builds alone.
    if (unlockButton) unlockButton->node()->SetActive(GameConfig::IsDebugMode());
    if (sceneText) sceneText->node()->SetActive(GameConfig::IsDebugMode());
}

void YardPanel::OnEnable() {
    UpdateScenePage();
}

void YardPanel::Init() {
    UpdateYard();
    UpdateScenePage();
    SetMonthlyButton(false);
}

void YardPanel::AddListener() {
    // The achievements and the timed events share one handler, so whichever signal arrives last
    // sets the badge. Each token is kept because RemoveListener needs it to disconnect.
    m_achievementToken = AchievementManager::Instance()->OnStatusTipsChanged.Connect(
        this, &YardPanel::OnAchievementStatusChanged);
    m_eventToken = TimeEventManager::Instance()->OnStatusTipsChanged.Connect(
        this, &YardPanel::OnAchievementStatusChanged);
    auto* yard = YardManager::Instance();
    // A new scene brings other objects: their cells follow.
    m_sceneToken = yard->onUpdateScenePage.Connect(this, [this] {
        UpdateYard();
        UpdateScenePage();
    });
    m_yardToken = yard->onUpdateYard.Connect(this, &YardPanel::UpdateYard);
    m_closeToken = UIMessage::OnUIPanelClose.Connect(this, &YardPanel::OnPanelClosed);
}

void YardPanel::RemoveListener() {
    // The managers are tested for existence first, so that closing the panel does not ask for the
    // instance of one that is not there.
    if (AchievementManager::IsInstantiated())
        AchievementManager::Instance()->OnStatusTipsChanged.Disconnect(m_achievementToken);
    if (TimeEventManager::IsInstantiated())
        TimeEventManager::Instance()->OnStatusTipsChanged.Disconnect(m_eventToken);
    if (YardManager::IsInstantiated()) {
        YardManager::Instance()->onUpdateScenePage.Disconnect(m_sceneToken);
        YardManager::Instance()->onUpdateYard.Disconnect(m_yardToken);
    }
    UIMessage::OnUIPanelClose.Disconnect(m_closeToken);
}

void YardPanel::OnPanelClosed(UIPanelBase* panel) {
    // What the store sold appears when it closes.
    if (panel && panel->TypeName() == "StorePanel" && node()->activeInHierarchy()) UpdateYard();
}

// Refills every cell for the current scene and can run at any time, since nothing carries over but
// the cells themselves. Cell i of animalList, playList and giftList belongs to the same animal,
// animals[i].
void YardPanel::UpdateYard() {
    auto* yard = YardManager::Instance();
    auto things = yard->CurrentSceneThings();
    auto animals = yard->CurrentSceneAnimals();
    Grow(thingList, things.size(), lockContent.get());
    Grow(animalList, animals.size(), lockContent.get());
    Grow(playList, animals.size(), lockContent.get());
    Grow(giftList, animals.size(), giftContent.get());
    // This clears cells left from a scene with more objects, as well as those of animals that the
    // loop below skips.
    HideAll(thingList);
    HideAll(animalList);
    HideAll(playList);
    HideAll(giftList);
    for (size_t i = 0; i < things.size() && i < thingList.size(); ++i) {
        thingList[i]->node()->SetActive(true);
        thingList[i]->Init(things[i], yard->GetThingUIPosition(things[i]));
    }
    for (size_t i = 0; i < animals.size(); ++i) {
        int id = animals[i];
        // A skipped animal keeps its index: if animals[1] fails the check, its cells at 1 stay
        // hidden and animals[2] still uses the cells at 2.
        if (!ConfigManager::dataYardAnimals.CheckPreUnlock(id)) continue;
        if (i < animalList.size()) {
            animalList[i]->node()->SetActive(true);
            animalList[i]->Init(id, yard->GetAnimalUIPosition(id));
        }
        if (i < playList.size()) {
            playList[i]->node()->SetActive(true);
            playList[i]->Init(id, yard->GetAnimalPlayPosition(id), yard->GetAnimalWashPosition(id));
        }
        if (i < giftList.size()) {
            giftList[i]->node()->SetActive(true);
            giftList[i]->Init(id, yard->GetAnimaGiftUI(id));
        }
        if (activityNode) activityNode->SetActive(true);
    }
    // Runs after the loop because CheckPlayFastOpen asks the play cells that were just
    // initialised. Once the flag is set, neither the preference nor the cells are consulted again.
    if (!unlockFastPlay)
        unlockFastPlay =
            Preferences::Get().GetInt(YardManager::K_PET_FAST_PLAY, 0) > 0 || CheckPlayFastOpen();
    if (playButton) playButton->node()->SetActive(ShowPlayFast());
    AchievementManager::Instance()->RefreshStatus(false);
}

bool YardPanel::CheckPlayFastOpen() {
    // Every cell the panel holds counts, hidden ones with the animal they showed last.
    int ready =
        static_cast<int>(std::count_if(playList.begin(), playList.end(), [](const Ref<AnimalPlayUI>& cell) {
            return cell && cell->IsUnlockAndWashed();
        }));
    // Four ready cells change nothing; the fifth writes the preference, which UpdateYard reads
    // back in a panel whose flag is still false.
    if (ready < INTERACTIVE_ANIMAL_UNLOCK_COUNT) return false;
    Preferences::Get().SetInt(YardManager::K_PET_FAST_PLAY, 1);
    unlockFastPlay = true;
    return true;
}

// Not a plain query: when at least one cell can be played, it also asks for the fast-play tutorial
// to open.
bool YardPanel::ShowPlayFast() {
    if (!unlockFastPlay) return false;
    bool canPlay = std::any_of(playList.begin(), playList.end(),
                               [](const Ref<AnimalPlayUI>& cell) { return cell && cell->ChancePlay(); });
    if (canPlay) TutorialManager::OpenTutorial(TutorialManager::TutorialType::PetFastPlay);
    return canPlay;
}

void YardPanel::PlayFast() {
    for (const auto& cell : playList)
        if (cell) cell->PlayFast();
}

void YardPanel::PlayUnlock() {
    if (!GameConfig::IsDebugMode()) return;
    YardManager::Instance()->UnlockAll();
    UpdateYard();
    UpdateScenePage();
}

// Rebuilds the carousel and centres it on the current scene's page. Unlocked pages must come
// first, because Pre compares a page index with a position in the list of unlocked scenes.
void YardPanel::UpdateScenePage() {
    auto* yard = YardManager::Instance();
    std::vector<std::shared_ptr<DataYardScene>> unlocked, locked;
    for (const auto& scene : ConfigManager::dataYardScenes.datas)
        (yard->SceneIsUnlock(scene->id) ? unlocked : locked).push_back(scene);
    // Rounds up so that an odd scene gets its own page: five locked scenes need (5 + 1) / 2 = 3
    // pages, and with two unlocked ones pageTotal is 5.
    size_t lockedPages = (locked.size() + 1) / 2;
    pageTotal = static_cast<int>(unlocked.size() + lockedPages);
    HideAll(pageList);
    Grow(pageList, static_cast<size_t>(pageTotal), content.get());
    // Pages of locked scenes keep the 0; the loop over the unlocked scenes overwrites the rest
    // with scene ids for CurrentScenePage.
    m_pageScenes.assign(static_cast<size_t>(pageTotal), 0);
    for (size_t j = 0; j < unlocked.size() && j < pageList.size(); ++j) {
        pageList[j]->node()->SetActive(true);
        pageList[j]->Init({unlocked[j]});
        m_pageScenes[j] = unlocked[j]->id;
    }
    for (size_t k = 0; k < lockedPages && unlocked.size() + k < pageList.size(); ++k) {
        std::vector<std::shared_ptr<DataYardScene>> two{locked[2 * k]};
        // With five locked scenes the last page, k = 2, takes locked[4] alone, since index 5 is
        // past the end.
        if (2 * k + 1 < locked.size()) two.push_back(locked[2 * k + 1]);
        YardPage* page = pageList[unlocked.size() + k].get();
        page->node()->SetActive(true);
        page->Init(two);
    }
    // Each page is as wide as the canvas, so one step of the carousel is one full screen; the
    // constants apply when there is no adapter.
    float width = CanvasAdapter::Instance ? CanvasAdapter::Instance->currentWidth : 1080;
    float height = CanvasAdapter::Instance ? CanvasAdapter::Instance->currentHeight : 1920;
    if (scrollView) scrollView->node()->rectTransform().SetSizeDelta({width, height});
    if (content) content->rectTransform().SetSizeDelta({width * static_cast<float>(pageList.size()), height});
    for (const auto& page : pageList)
        if (page) page->node()->rectTransform().SetSizeDelta({width, height});
    if (scrollViewCenter) {
        // The callback does nothing because the arrows and the paging methods read the centred
        // index themselves.
        scrollViewCenter->Init([](int) {});
        scrollViewCenter->SetChildIndex(CurrentScenePage());
    }
    // Comes after SetChildIndex, since the arrows depend on the page that is now centred.
    UpdateArrow();
    FadeOut();
}

int YardPanel::CurrentScenePage() const {
    // Page 0 is the answer when no page carries the current scene's id.
    int page = 0;
    for (size_t i = 0; i < m_pageScenes.size(); ++i)
        if (m_pageScenes[i] == YardManager::Instance()->CurrentScene()) page = static_cast<int>(i);
    return page;
}

void YardPanel::UpdateArrow() {
    int page = scrollViewCenter ? scrollViewCenter->curCenterChildIndex() : 0;
    if (sceneText)
        sceneText->SetText("当前场景 id：" + std::to_string(YardManager::Instance()->CurrentScene()));
    // With five pages, page 0 hides the back arrow and page 4 the forward one; a single page hides
    // both.
    if (preBtn) preBtn->node()->SetActive(page > 0);
    if (nextBtn) nextBtn->node()->SetActive(page < pageTotal - 1);
}

bool YardPanel::MaskShown() const {
    return uiMask && uiMask->node()->activeSelf();
}

void YardPanel::FadeIn() {
    if (!uiMask) return;
    // A fade-out still running would switch the mask off on completion, so it is stopped before
    // the mask is shown.
    m_fade.Kill();
    uiMask->node()->SetActive(true);
    m_fade = Tweens::Fade(uiMask.get(), 1, FADE_SECONDS);
}

void YardPanel::FadeOut() {
    if (!uiMask) return;
    m_fade.Kill();
    // The callback holds its own reference and tests it, because the mask may be gone when the
    // fade ends. The node stays active until then, so MaskShown is still true during a fade-out.
    Ref<CanvasGroup> mask(uiMask.get());
    m_fade = Tweens::Fade(uiMask.get(), 0, FADE_SECONDS).OnComplete([mask] {
        if (mask) mask->node()->SetActive(false);
    });
}

// Until the last unlocked scene is current, a tap moves to the next scene and drops the mask at
// once. From the last one on, it only scrolls the carousel, and the current scene stays as it is.
void YardPanel::Next() {
    auto* yard = YardManager::Instance();
    const auto& scenes = UserInfoManager::Instance()->UnlockScenes();
    if (!scenes.empty() && yard->CurrentScene() != scenes.back()) {
        yard->NextScene();
        if (uiMask) uiMask->node()->SetActive(false);
    } else if (scrollViewCenter) {
        // The target page is worked out before MoveToNext can change the centred index, and
        // clamped: from page 4 of 5 it stays 4.
        int page = std::min(scrollViewCenter->curCenterChildIndex() + 1, pageTotal - 1);
        scrollViewCenter->MoveToNext();
        // A page without pictures holds an unlocked scene, so a mask that is showing fades out
        // there.
        bool bare = page >= 0 && page < static_cast<int>(pageList.size()) && !pageList[page]->UIDisplay();
        if (MaskShown() && bare)
            FadeOut();
        else if (!MaskShown())
            FadeIn();
    }
    UpdateArrow();
}

void YardPanel::Pre() {
    auto* yard = YardManager::Instance();
    const auto& scenes = UserInfoManager::Instance()->UnlockScenes();
    auto at = std::find(scenes.begin(), scenes.end(), yard->CurrentScene());
    // The -1 keeps a scene that is not in the list from being taken for page 0.
    int scenePosition = at == scenes.end() ? -1 : static_cast<int>(at - scenes.begin());
    int current = scrollViewCenter ? scrollViewCenter->curCenterChildIndex() : 0;
    // On the current scene's own page the tap goes back one scene; further along it only scrolls.
    // With two unlocked scenes and the second current, the position is 1: page 3 scrolls to page
    // 2, while page 1 calls PreScene.
    if (current == scenePosition) {
        yard->PreScene();
        if (uiMask) uiMask->node()->SetActive(false);
    } else if (scrollViewCenter) {
        int page = std::max(current - 1, 0);
        scrollViewCenter->MoveToPrev();
        bool bare = page < static_cast<int>(pageList.size()) && !pageList[page]->UIDisplay();
        if (MaskShown() && bare)
            FadeOut();
        else if (!MaskShown())
            FadeIn();
    }
    UpdateArrow();
}

void YardPanel::Achievement() {
    AchievementManager::Instance()->ShowAchievement();
}

void YardPanel::OpenStorePanel() {
    UIManager::StoreShow(0, 0);
}

void YardPanel::OpenMonthlyBonus() {
    YardManager::Instance()->onOpenMonthlyBonus.Raise();
}

void YardPanel::SetMonthlyButton(bool shown) {
    if (monthlyButton) monthlyButton->node()->SetActive(shown);
}

void YardPanel::OnAchievementStatusChanged(bool hasNewTips) {
    if (tipsObject) tipsObject->SetActive(hasNewTips);
    if (animator) animator->SetTrigger(hasNewTips ? "Shake" : "Stop");
}
