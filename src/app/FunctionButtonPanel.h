#pragma once

#include <vector>

#include "framework/ITabBar.h"
#include "framework/UIManager.h"
#include "framework/UIPanelBase.h"

class BookMainPanel;
class ChargeMainPanel;
class SettingsPanel;

// The main tab bar at the bottom of the screen (under the Always root, so switching tabs never
// closes it): the account book, the notebooks, the yard, the card draw and the settings, with the
// coin store opened over whichever tab is shown.
//
// The screens still to come (the yard's screen, the card draw, the settings, the store) are shown by
// class name from one table in the source, each as soon as its class and template are in the build;
// until then their tabs select, keep their music and log.
class FunctionButtonPanel : public UIPanelBase, public ITabBar {
    PLATFORM_COMPONENT(FunctionButtonPanel)
public:
    enum Tab { Charge = 0, Book = 1, Yard = 2, Toy = 3, Setting = 4, Store = 5 };
    static constexpr float SELECTED_SCALE{1.15f};

    // --- set in the panel template ---------------------------------------------------------------
    // The tab buttons in tab order (Charge, Book, Yard, Toy, Setting); each is wired to its tab.
    std::vector<platform::Ref<platform::Node>> buttons;

    // --- state -----------------------------------------------------------------------------------
    // The screens kept once shown, re-opened without their Init.
    platform::Ref<ChargeMainPanel> chargeMainPanel;
    platform::Ref<BookMainPanel> bookMainPanel;
    platform::Ref<SettingsPanel> settingsPanel;
    platform::Ref<UIPanelBase> yardPanel;
    int selectedIndex{-1};

    // --- operations ------------------------------------------------------------------------------
    // Picks the first tab: the yard once the account-book tour is done, else the account book.
    void Init() override;
    void ChargeClick();
    void BookClick();
    void YardClick();
    void ToyClick();
    void SettingClick();
    // The coin store at tab `index`, pointing at item `targetId`, over the current tab.
    UIPanelBase* StoreShow(int index, int targetId) override;
    void HideBottom() override;
    void ShowBottom() override;
    void OnJumpToPage(MainPage page) override;
    // Closes every panel under the Main root and clears the yard.
    void Clean();
    void ResetSelect(int index);

    void VisitFields(platform::FieldVisitor& v) override;

protected:
    void OnCreated() override;

private:
    // The normal music, asked for first whatever is shown; unless `tab` is the one shown, every
    // Main panel and the yard go. False when `tab` is already shown.
    bool LeaveFor(int tab);

    // The screen of `tab` from the table of screens shown by name, or null (logged) while its class
    // or template is not in the build.
    static UIPanelBase* ShowNamedScreen(int tab);
    // The same, kept: shown the first time, re-opened with OpenPanel after.
    static void ShowKeptNamedScreen(int tab, platform::Ref<UIPanelBase>& kept);
};
