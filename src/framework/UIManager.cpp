/*
 * Creates, caches, orders and closes the application's panels. ShowSubPanel finds or instantiates
 * a panel by class name, then runs its Init and OpenPanel. The open and close signals of UIMessage
 * lead to OnPanelOpen and OnPanelClose, which keep the list for the panel's type and derive
 * sibling order from it. m_currentList remembers the list touched last, and the back key goes by
 * its length. Init looks up the canvas roots, so it belongs before the first show.
 */
#include "framework/UIManager.h"

#include <algorithm>

#include "data/Lang.h"
#include "framework/ITabBar.h"
#include "framework/LoadingPanel.h"
#include "framework/MessageBox.h"
#include "framework/ResourcesManager.h"
#include "framework/UIMessage.h"
#include "platform/core/Log.h"
#include "platform/core/Node.h"
#include "platform/core/Runtime.h"
#include "platform/services/Application.h"

using namespace platform;

PLATFORM_REGISTER_COMPONENT(UIManager);

namespace {

// The subscribers belong to the runtime whose panels subscribed.
[[maybe_unused]] const bool kEventReset =
    Runtime::AddReset([] { UIManager::OnCoinAndTicketUpdate.DisconnectAll(); });

// Compares the exact class name, because a node may carry several panels; null when none matches.
UIPanelBase* PanelOf(Node* node, std::string_view className) {
    for (auto* panel : node->GetComponents<UIPanelBase>())
        if (panel->TypeName() == className) return panel;
    return nullptr;
}

// Entries whose panel is gone are dropped as the list is touched.
void Prune(std::vector<Ref<UIPanelBase>>& list) {
    std::erase_if(list, [](const Ref<UIPanelBase>& p) { return !p; });
}

// An award list with nothing in it shows no popup.
bool HasAwards(const IAwardPopup::AwardList& list) {
    // One real award is enough: {null, a} passes and the callers strip the null, while {} and
    // {null} are refused.
    bool any = std::any_of(list.begin(), list.end(), [](const auto& award) { return award != nullptr; });
    if (!any) Log::Warning("奖励为空,请检查奖励");
    return any;
}

}  // namespace

void UIManager::Awake() {
    // The tokens let OnDisable drop exactly these two connections.
    m_openToken = UIMessage::OnUIPanelOpen.Connect(this, &UIManager::OnPanelOpen);
    m_closeToken = UIMessage::OnUIPanelClose.Connect(this, &UIManager::OnPanelClose);
}

void UIManager::OnDisable() {
    UIMessage::OnUIPanelOpen.Disconnect(m_openToken);
    UIMessage::OnUIPanelClose.Disconnect(m_closeToken);
}

void UIManager::Init() {
    auto& scenes = Runtime::Current().scenes();
    MainRoot = scenes.FindNode(K_UIMAINPATH);
    AlwaysRoot = scenes.FindNode(K_ALWAYSPATH);
    PopRoot = scenes.FindNode(K_POPPATH);
    TutorialRoot = scenes.FindNode(K_TUTORIALPATH);
    // Only a missing Main root is an error here; without one of the others, ShowSubPanel leaves
    // that type's panels under Main.
    if (!MainRoot) Log::Error("UIManager: no canvas root at " + K_UIMAINPATH);
}

std::vector<Ref<UIPanelBase>>* UIManager::ListOf(UIParentType type) {
    switch (type) {
        case UIParentType::Main:
            return &m_MainPanelStack;
        case UIParentType::Always:
            return &m_AlwaysPanelStack;
        case UIParentType::Pop:
            return &m_PopPanelStack;
        case UIParentType::Tutorial:
            return &m_TutorialPanelStack;
        // Default has no list of its own, so opening or closing such a panel works on the list
        // touched last.
        case UIParentType::Default:
            break;
    }
    return nullptr;
}

Node* UIManager::RootOf(UIParentType type) {
    switch (type) {
        case UIParentType::Tutorial:
            return TutorialRoot.get();
        case UIParentType::Pop:
            return PopRoot.get();
        case UIParentType::Always:
            return AlwaysRoot.get();
        // Default panels are placed under Main, although ListOf gives them no list.
        default:
            return MainRoot.get();
    }
}

UIPanelBase* UIManager::ShowSubPanel(std::string_view className) {
    UIPanelBase* panel = nullptr;
    auto cached = m_PanelDic.find(className);
    // A cache entry can outlive its node; a dead reference counts as not cached, and the new node
    // then overwrites it.
    if (cached != m_PanelDic.end() && cached->second) {
        Node* node = cached->second.get();
        panel = PanelOf(node, className);
        if (panel && !node->activeSelf()) node->SetActive(true);
    }
    if (!panel) {
        // The type is known only once the template is instantiated, so a new panel starts under
        // Main and moves to its own root afterwards.
        Node* node = ResourcesManager::Instantiate(className, MainRoot.get());
        panel = node ? PanelOf(node, className) : nullptr;
        if (!panel) {
            Log::Error("UIManager: no panel " + std::string(className) +
                       " (its template is missing or has no such component)");
            // Nothing has been cached yet, so the next call tries the template again.
            if (node) node->DestroyImmediate();
            return nullptr;
        }
        if (Node* root = RootOf(panel->type); root && root != node->parent()) node->SetParent(root, true);
        m_PanelDic[std::string(className)] = node;
        node->SetName(std::string(className));
    }
    // Runs on each show, for cached panels too, so a panel's Init must cope with being repeated.
    panel->Init();
    panel->OpenPanel();
    return panel;
}

UIPanelBase* UIManager::GetSubPanel(std::string_view className, bool activeInHierarchy) {
    auto it = m_PanelDic.find(className);
    if (it == m_PanelDic.end() || !it->second) return nullptr;
    // A cached panel that is inactive, or sits under an inactive parent, counts as absent when the
    // caller asks for a visible one.
    if (activeInHierarchy && !it->second->activeInHierarchy()) return nullptr;
    return PanelOf(it->second.get(), className);
}

void UIManager::CloseSubPanel(std::string_view className) {
    if (UIPanelBase* panel = GetSubPanel(className, false)) panel->ClosePanel();
}

void UIManager::OnPanelOpen(UIPanelBase* panel) {
    if (auto* list = ListOf(panel->type)) m_currentList = list;
    auto& list = *m_currentList;
    Prune(list);
    // Reopening moves a panel to the end instead of listing it twice: [A, B, C] becomes [B, C, A]
    // when A opens.
    std::erase_if(list, [panel](const Ref<UIPanelBase>& p) { return p.get() == panel; });
    list.push_back(panel);
    OrderSiblingIndex();
}

// Only takes the panel off its list; the cached node stays for the next show. The list also
// becomes the current one, which BackKey measures.
void UIManager::OnPanelClose(UIPanelBase* panel) {
    if (auto* list = ListOf(panel->type)) m_currentList = list;
    auto& list = *m_currentList;
    if (list.empty()) return;
    Prune(list);
    std::erase_if(list, [panel](const Ref<UIPanelBase>& p) { return p.get() == panel; });
    OrderSiblingIndex();
}

// List position becomes sibling index, so the panel opened last comes after the others in its
// list.
void UIManager::OrderSiblingIndex() {
    auto& list = *m_currentList;
    for (size_t i = 0; i < list.size(); ++i)
        if (UIPanelBase* panel = list[i].get()) panel->node()->SetSiblingIndex(static_cast<int>(i));
}

void UIManager::Update() {
    if (Runtime::Current().input().GetKeyDown(Key::Escape)) BackKey();
}

// The top Main panel is asked first and may consume the key. Otherwise a panel closes if the
// current list holds more than one, and if not, the exit question appears. With Main current, [A,
// B] closes B and [A] asks.
void UIManager::BackKey() {
    Prune(m_MainPanelStack);
    if (!m_MainPanelStack.empty()) {
        // Pruning just before guarantees that the last entry is alive, so it is used unchecked.
        UIPanelBase* top = m_MainPanelStack.back().get();
        if (top->node()->activeInHierarchy() && top->OnBackKey()) return;
    }
    Prune(*m_currentList);
    if (m_currentList->size() > 1) {
        if (UIPanelBase* top = GetCurrentPanel()) top->ClosePanel();
        return;
    }
    ShowMessage(MessageBoxStyle::Confirm, Lang::Tran("tip_notice"), Lang::Tran("alert_exit_app"),
                [] { Application::Quit(); });
}

MessageBox* UIManager::ShowMessage(MessageBoxStyle style, const std::string& title,
                                   const std::string& context, std::function<void()> confirmCallBack,
                                   std::function<void()> cancelCallBack, const std::string& confirmLabel,
                                   const std::string& cancelLabel, SpritePtr image, int price) {
    // The single cached box serves all messages, so a second call while it is open refills it.
    // SetText comes after the show because showing runs the box's Init.
    MessageBox* box = ShowPanel<MessageBox>();
    if (!box) return nullptr;
    box->SetText(style, title, context, std::move(confirmCallBack), std::move(cancelCallBack), confirmLabel,
                 cancelLabel, std::move(image), price);
    return box;
}

UIManager::AwardPopupOpener& UIManager::AwardPopupSlot() {
    // A plain pointer set before main runs: no state to reset with a runtime.
    static AwardPopupOpener opener{nullptr};
    return opener;
}

void UIManager::RegisterAwardPopup(AwardPopupOpener opener) {
    // A later registration replaces an earlier one.
    AwardPopupSlot() = opener;
}

IAwardPopup* UIManager::OpenAwardPopup() {
    AwardPopupOpener opener = AwardPopupSlot();
    IAwardPopup* popup = opener ? opener() : nullptr;
    if (!popup) Log::Error("UIManager: the award popup cannot be shown");
    return popup;
}

void UIManager::ShowAward(const IAwardPopup::AwardList& list, int overrideCount) {
    if (!HasAwards(list)) return;
    // Nulls are erased from a copy, which leaves the caller's list as it was.
    IAwardPopup::AwardList awards = list;
    std::erase(awards, nullptr);
    // The second argument tells whether several awards remain: {a, null, b} gives true, {a, null}
    // gives false.
    if (IAwardPopup* popup = OpenAwardPopup()) popup->Show(awards, awards.size() > 1, overrideCount);
}

void UIManager::ShowAward(const std::shared_ptr<DataAward>& award, int overrideCount) {
    // A null award becomes the list {null}, which HasAwards refuses.
    ShowAward(IAwardPopup::AwardList{award}, overrideCount);
}

void UIManager::ShowPetAward(const IAwardPopup::AwardList& list, const std::string& boxId, bool lovepack) {
    if (!HasAwards(list)) return;
    IAwardPopup::AwardList awards = list;
    std::erase(awards, nullptr);
    if (IAwardPopup* popup = OpenAwardPopup()) popup->ShowPetGift(awards, boxId, lovepack, 0);
}

void UIManager::ShowAwardAnim(std::function<void()> callback) {
    if (IAwardPopup* popup = OpenAwardPopup()) {
        popup->ShowRewardAnimDirectly(std::move(callback));
        // Leaving here keeps the fallback below from calling the callback that was just moved
        // away.
        return;
    }
    // What waits for the box (a draw's result list) still comes, without the box.
    if (callback) callback();
}

void UIManager::OpenLoading(float time) {
    if (auto* overlay = ShowPanel<LoadingPanel>()) overlay->Show(time);
}

void UIManager::CloseLoading() {
    // An overlay that was never created or is already hidden is left alone.
    if (auto* overlay = GetUIPanel<LoadingPanel>(true)) overlay->ClosePanel();
}

void UIManager::CloseBottom() {
    // Hiding looks only for a bar that is visible; OpenBottom must also find a hidden one, so it
    // passes false.
    if (ITabBar* bar = Instance()->TabBar(true)) bar->HideBottom();
}

void UIManager::OpenBottom() {
    if (ITabBar* bar = Instance()->TabBar(false)) bar->ShowBottom();
}

void UIManager::JumpToPage(MainPage page) {
    if (ITabBar* bar = Instance()->TabBar(false)) bar->OnJumpToPage(page);
}

UIPanelBase* UIManager::StoreShow(int index, int targetId) {
    ITabBar* bar = Instance()->TabBar(false);
    UIPanelBase* store = bar ? bar->StoreShow(index, targetId) : nullptr;
    if (!store) Log::Warning("UIManager: no coin store to open at tab " + std::to_string(index));
    return store;
}

// Goes through the cache in name order and returns the first panel that also implements ITabBar. A
// bar that has not been cached yet gives null.
ITabBar* UIManager::TabBar(bool activeInHierarchy) {
    for (auto& [name, node] : m_PanelDic) {
        if (!node || (activeInHierarchy && !node->activeInHierarchy())) continue;
        for (auto* panel : node->GetComponents<UIPanelBase>())
            if (auto* bar = dynamic_cast<ITabBar*>(panel)) return bar;
    }
    return nullptr;
}

// Current means the top of the Main list, whatever is open in the other lists.
UIPanelBase* UIManager::GetCurrentPanel() {
    auto& list = Instance()->m_MainPanelStack;
    Prune(list);
    if (list.empty()) {
        Log::Error("No UI");
        return nullptr;
    }
    return list.back().get();
}

bool UIManager::PanelIsShow(UIPanelBase* panel) {
    if (!panel) return false;
    auto* list = Instance()->ListOf(panel->type);
    // A Default panel has no list, so it is reported as not shown.
    if (!list) return false;
    Prune(*list);
    // Only the top entry counts: in [A, B], A gives false even though it is open.
    return !list->empty() && list->back().get() == panel;
}

void UIManager::CleanPrefabs(UIParentType type) {
    Node* root = nullptr;
    switch (type) {
        case UIParentType::Main:
            root = MainRoot.get();
            break;
        case UIParentType::Always:
            root = AlwaysRoot.get();
            break;
        case UIParentType::Pop:
            root = PopRoot.get();
            break;
        case UIParentType::Tutorial:
            root = TutorialRoot.get();
            break;
        // Unlike RootOf, Default does not fall back to Main here, so nothing is closed for it.
        case UIParentType::Default:
            break;
    }
    if (!root) return;
    // References are collected before anything closes, so a panel destroyed by an earlier close is
    // skipped by the check in the loop.
    std::vector<Ref<UIPanelBase>> panels;
    for (auto* p : root->GetComponentsInChildren<UIPanelBase>(false)) panels.emplace_back(p);
    for (auto& p : panels)
        if (p) p->ClosePanel();
}

void UIManager::UpdateCoinAndTicket() {
    OnCoinAndTicketUpdate.Raise();
}

void UIManager::Dispose() {
    for (auto* list : {&m_MainPanelStack, &m_AlwaysPanelStack, &m_PopPanelStack, &m_TutorialPanelStack}) {
        // Closing removes a panel from the live list: walk a copy.
        auto snapshot = *list;
        for (auto& panel : snapshot)
            if (panel) panel->ClosePanel();
        // Drops whatever closing did not take off the list, such as references to panels already
        // gone.
        list->clear();
    }
    // Nodes are destroyed only after the listed panels have been closed, so their ClosePanel still
    // runs on live objects.
    for (auto& [name, node] : m_PanelDic)
        if (node) node->Destroy();
    m_PanelDic.clear();
    // Back to the initial target, so a Default panel opened next does not join the list touched
    // last during the teardown.
    m_currentList = &m_noList;
}
