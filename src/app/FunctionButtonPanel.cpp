#include "app/FunctionButtonPanel.h"

#include "accountbook/ChargeMainPanel.h"
#include "framework/SoundManager.h"
#include "framework/TutorialManager.h"
#include "framework/UIMessage.h"
#include "journal/BookMainPanel.h"
#include "platform/assets/FieldVisitor.h"
#include "platform/core/Log.h"
#include "platform/core/Node.h"
#include "platform/ui/Button.h"

using namespace platform;

PLATFORM_REGISTER_COMPONENT(FunctionButtonPanel);

namespace {
using TutorialType = TutorialManager::TutorialType;

void NotYetBuilt(const char* what) {
    Log::Info(std::string("FunctionButtonPanel: ") + what + " is not built yet");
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
    LoadYardScene();
    ChargeClick();
}

void FunctionButtonPanel::Clean() {
    UIManager::Instance()->CleanPrefabs(UIParentType::Main);
    CleanYard();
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
        LoadYardScene();
        ResetSelect(Yard);
    }
    ShowYardPanel();
}

void FunctionButtonPanel::ToyClick() {
    if (!LeaveFor(Toy)) return;
    ShowLotteryPanel();
    ResetSelect(Toy);
}

void FunctionButtonPanel::SettingClick() {
    if (!LeaveFor(Setting)) return;
    ShowSettingsPanel();
    ResetSelect(Setting);
}

UIPanelBase* FunctionButtonPanel::StoreShow(int index, int targetId) {
    // Nothing is cleaned: the store opens over the tab, and the yard stays standing.
    UIPanelBase* store = ShowStorePanel(index, targetId);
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

// --- the places later screens fill ---------------------------------------------------------------

void FunctionButtonPanel::ShowYardPanel() {
    NotYetBuilt("the yard screen (YardPanel)");
}

void FunctionButtonPanel::LoadYardScene() {
    NotYetBuilt("the yard (YardManager::LoadScene)");
}

void FunctionButtonPanel::CleanYard() {}

void FunctionButtonPanel::ShowLotteryPanel() {
    NotYetBuilt("the card draw (LotteryPanel)");
}

void FunctionButtonPanel::ShowSettingsPanel() {
    NotYetBuilt("the settings (SettingsPanel)");
}

UIPanelBase* FunctionButtonPanel::ShowStorePanel(int, int) {
    NotYetBuilt("the coin store (StorePanel)");
    return nullptr;
}
