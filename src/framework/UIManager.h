#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "framework/IAwardPopup.h"
#include "framework/Singleton.h"
#include "framework/UIPanelBase.h"
#include "platform/core/Ref.h"
#include "platform/core/Signal.h"
#include "platform/render/Sprite.h"

class ITabBar;
class MessageBox;
class ClickEffect;
enum class MessageBoxStyle;
enum class MainPage { Default = 0, Charge = 1, Book = 2, Yard = 3, Toy = 4, Store = 5 };

// The panel manager: at most one panel per class, made from the template of the same name on
// first show and cached; one list per canvas root in drawing order; the back key; the shared
// message box; the restart teardown.
class UIManager : public Singleton<UIManager> {
    PLATFORM_COMPONENT(UIManager)
public:
    static inline const std::string K_UIMAINPATH{"Canvas/Main"};
    static inline const std::string K_ALWAYSPATH{"Canvas/Always"};
    static inline const std::string K_POPPATH{"Canvas/Pop"};
    static inline const std::string K_TUTORIALPATH{"Canvas/Tutorial"};

    platform::Ref<platform::Node> MainRoot;
    platform::Ref<platform::Node> AlwaysRoot;
    platform::Ref<platform::Node> PopRoot;
    platform::Ref<platform::Node> TutorialRoot;

    std::vector<platform::Ref<UIPanelBase>> m_MainPanelStack;
    std::vector<platform::Ref<UIPanelBase>> m_AlwaysPanelStack;
    std::vector<platform::Ref<UIPanelBase>> m_PopPanelStack;
    std::vector<platform::Ref<UIPanelBase>> m_TutorialPanelStack;
    // The list touched by the latest open or close (an empty list of its own at first).
    std::vector<platform::Ref<UIPanelBase>>* m_currentList{&m_noList};
    std::map<std::string, platform::Ref<platform::Node>, std::less<>> m_PanelDic;

    static inline platform::Signal<> OnCoinAndTicketUpdate;
    static inline platform::Ref<ClickEffect> clickEffect;

    void Init();

    template <class T>
    static T* ShowPanel() {
        return dynamic_cast<T*>(Instance()->ShowSubPanel(T::ClassName()));
    }
    template <class T>
    static T* GetUIPanel(bool activeInHierarchy = true) {
        return dynamic_cast<T*>(Instance()->GetSubPanel(T::ClassName(), activeInHierarchy));
    }
    template <class T>
    static void ClosePanel() {
        Instance()->CloseSubPanel(T::ClassName());
    }
    // By class name, for scripts and tests.
    UIPanelBase* ShowSubPanel(std::string_view className);
    UIPanelBase* GetSubPanel(std::string_view className, bool activeInHierarchy);
    void CloseSubPanel(std::string_view className);

    static MessageBox* ShowMessage(MessageBoxStyle style, const std::string& title,
                                   const std::string& context, std::function<void()> confirmCallBack = {},
                                   std::function<void()> cancelCallBack = {},
                                   const std::string& confirmLabel = {}, const std::string& cancelLabel = {},
                                   platform::SpritePtr image = nullptr, int price = 0);

    // --- the award popup --------------------------------------------------------------------------
    // Shows the popup (running its Init) and hands it over. A missing or empty list shows nothing.
    static void ShowAward(const IAwardPopup::AwardList& list, int overrideCount = 0);
    static void ShowAward(const std::shared_ptr<DataAward>& award, int overrideCount = 0);
    static void ShowPetAward(const IAwardPopup::AwardList& list, const std::string& boxId, bool lovepack);
    // The card draw's box animation alone; `callback` runs once when it closes.
    static void ShowAwardAnim(std::function<void()> callback);
    // The popup's room registers how it is shown, once, from a static initialiser.
    using AwardPopupOpener = IAwardPopup* (*)();
    static void RegisterAwardPopup(AwardPopupOpener opener);

    static void OpenLoading(float time);
    static void CloseLoading();
    static void CloseBottom();
    static void OpenBottom();
    static void JumpToPage(MainPage page);
    // The tab bar's coin store (subsystems cannot reach the bar); null, logged, without one.
    static UIPanelBase* StoreShow(int index, int targetId);
    static UIPanelBase* GetCurrentPanel();
    static bool PanelIsShow(UIPanelBase* panel);
    void CleanPrefabs(UIParentType type);
    static void UpdateCoinAndTicket();
    void Dispose();

    // The list a panel of `type` belongs to; null for Default.
    std::vector<platform::Ref<UIPanelBase>>* ListOf(UIParentType type);

protected:
    void Awake() override;
    void OnDisable() override;
    void Update() override;

private:
    void OnPanelOpen(UIPanelBase* panel);
    void OnPanelClose(UIPanelBase* panel);
    void OrderSiblingIndex();
    void BackKey();
    platform::Node* RootOf(UIParentType type);
    // The registered popup, shown; null (logged) when none is registered or it cannot show.
    static IAwardPopup* OpenAwardPopup();
    static AwardPopupOpener& AwardPopupSlot();
    // The cached panel that is the main tab bar, if any.
    ITabBar* TabBar(bool activeInHierarchy);

    std::vector<platform::Ref<UIPanelBase>> m_noList;
    platform::SignalToken m_openToken{};
    platform::SignalToken m_closeToken{};
};
