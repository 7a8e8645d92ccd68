#include "app/FunctionButtonPanel.h"

#include "accountbook/ChargeMainPanel.h"
#include "app/SettingsPanel.h"
#include "economy/LotteryPanel.h"
#include "framework/IStorePanel.h"
#include "framework/ResourcesManager.h"
#include "framework/SoundManager.h"
#include "framework/TutorialManager.h"
#include "framework/UIMessage.h"
#include "journal/BookMainPanel.h"
#include "platform/assets/ComponentRegistry.h"
#include "platform/assets/FieldVisitor.h"
#include "platform/core/Log.h"
#include "platform/core/Node.h"
#include "platform/ui/Button.h"
#include "yard/YardManager.h"

using namespace platform;

PLATFORM_REGISTER_COMPONENT(FunctionButtonPanel);

namespace {
using TutorialType = TutorialManager::TutorialType;

// The screens the tabs show by class name. A screen whose class lands here replaces its row with a
// typed call (ShowKept, or ShowPanel<T> and its own Show); until then a row shows the panel as soon
// as its class and template are in the build.
struct NamedScreen {
    int tab{-1};
    const char* className{""};
};
constexpr NamedScreen kNamedScreens[] = {
    {FunctionButtonPanel::Yard, "YardPanel"},
    {FunctionButtonPanel::Store, "StorePanel"},
};

// The class name of `tab`'s screen when both its class and its template are in the build; null
// (logged) otherwise, so a tab whose screen has not arrived shows nothing rather than an error.
const char* LandedScreen(int tab) {
    for (const NamedScreen& screen : kNamedScreens) {
        if (screen.tab != tab) continue;
        if (ComponentRegistry::Has(screen.className) &&
            ResourcesManager::prefabDictionary.count(std::string_view(screen.className)) > 0)
            return screen.className;
        Log::Info(std::string("FunctionButtonPanel: ") + screen.className + " is not built yet");
        return nullptr;
    }
    return nullptr;
}

// A kept screen: shown by the panel manager the first time, re-opened after without its Init.
// True when it was re-opened.
template <class T>
bool ShowKept(Ref<T>& kept) {
    if (!kept) {
        kept = UIManager::ShowPanel<T>();
        return false;
    }
    kept->OpenPanel();
    return true;
}
}  // namespace

void FunctionButtonPanel::VisitFields(FieldVisitor& v) {
    UIPanelBase::VisitFields(v);
    v.Field("buttons", buttons);
}

void FunctionButtonPanel::OnCreated() {
    UIPanelBase::OnCreated();
    void (FunctionButtonPanel::*tabs[])() = {
        &FunctionButtonPanel::ChargeClick, &FunctionButtonPanel::BookClick, &FunctionButtonPanel::YardClick,
        &FunctionButtonPanel::ToyClick, &FunctionButtonPanel::SettingClick};
    for (size_t i = 0; i < buttons.size() && i < std::size(tabs); ++i)
        if (Node* node = buttons[i].get())
            if (auto* button = node->GetComponent<Button>()) button->onClick.Connect(this, tabs[i]);
}

void FunctionButtonPanel::Init() {
    if (TutorialManager::CheckTutorialIsComplete(TutorialType::Account)) {
        YardClick();
        return;
    }
    // The yard is built behind the first screen; the account tab's clean-up clears it again.
    YardManager::Instance()->LoadScene();
    ChargeClick();
}

void FunctionButtonPanel::Clean() {
    UIManager::Instance()->CleanPrefabs(UIParentType::Main);
    YardManager::Instance()->Clean();
}

bool FunctionButtonPanel::LeaveFor(int tab) {
    SoundManager::PlayBGMGame(0);
    if (selectedIndex == tab) return false;
    Clean();
    return true;
}

void FunctionButtonPanel::ChargeClick() {
    if (!LeaveFor(Charge)) return;
    if (ShowKept(chargeMainPanel)) chargeMainPanel->ClearChargeData();
    ResetSelect(Charge);
    TutorialManager::OpenTutorial(TutorialType::Account);
}

void FunctionButtonPanel::BookClick() {
    if (!LeaveFor(Book)) return;
    ShowKept(bookMainPanel);
    ResetSelect(Book);
    TutorialManager::OpenTutorial(TutorialType::Note);
}

void FunctionButtonPanel::YardClick() {
    SoundManager::PlayBGMYard({}, 0);
    // Whatever was opened over the yard goes; the yard itself stays.
    UIManager::Instance()->CleanPrefabs(UIParentType::Main);
    if (selectedIndex != Yard) {
        YardManager::Instance()->LoadScene();
        ResetSelect(Yard);
        TutorialManager::OpenTutorial(TutorialType::Yard);
    }
    ShowKeptNamedScreen(Yard, yardPanel);
}

void FunctionButtonPanel::ToyClick() {
    if (!LeaveFor(Toy)) return;
    LotteryPanel::OpenTab();
    ResetSelect(Toy);
}

void FunctionButtonPanel::SettingClick() {
    if (!LeaveFor(Setting)) return;
    ShowKept(settingsPanel);
    ResetSelect(Setting);
}

UIPanelBase* FunctionButtonPanel::StoreShow(int index, int targetId) {
    // Nothing is cleaned: the store opens over the tab, and the yard stays standing.
    UIPanelBase* store = ShowNamedScreen(Store);
    if (auto* face = dynamic_cast<IStorePanel*>(store)) face->Show(index, targetId);
    ResetSelect(Store);
    return store;
}

void FunctionButtonPanel::HideBottom() {
    node()->SetActive(false);
    UIMessage::OnHideBottom.Raise();
}

void FunctionButtonPanel::ShowBottom() {
    node()->SetActive(true);
    UIMessage::OnOpenBottom.Raise();
}

void FunctionButtonPanel::OnJumpToPage(MainPage page) {
    switch (page) {
        case MainPage::Charge:
            ChargeClick();
            break;
        case MainPage::Book:
            BookClick();
            break;
        case MainPage::Yard:
            YardClick();
            break;
        case MainPage::Toy:
            ToyClick();
            break;
        case MainPage::Store:
            // The store's page lives in the settings tab.
            SettingClick();
            break;
        case MainPage::Default:
            break;
    }
}

void FunctionButtonPanel::ResetSelect(int index) {
    selectedIndex = index;
    if (index < 0 || index >= static_cast<int>(buttons.size())) return;
    for (size_t i = 0; i < buttons.size(); ++i)
        if (Node* b = buttons[i].get()) {
            float s = static_cast<int>(i) == index ? SELECTED_SCALE : 1.0f;
            b->rectTransform().SetLocalScale({s, s, s});
        }
}

UIPanelBase* FunctionButtonPanel::ShowNamedScreen(int tab) {
    const char* className = LandedScreen(tab);
    return className ? UIManager::Instance()->ShowSubPanel(className) : nullptr;
}

void FunctionButtonPanel::ShowKeptNamedScreen(int tab, Ref<UIPanelBase>& kept) {
    if (kept) {
        kept->OpenPanel();
        return;
    }
    kept = ShowNamedScreen(tab);
}
