#pragma once

#include <vector>

#include "framework/ITabBar.h"
#include "framework/UIManager.h"
#include "framework/UIPanelBase.h"

// The main tab bar at the bottom of the screen.
class FunctionButtonPanel : public UIPanelBase, public ITabBar {
    PLATFORM_COMPONENT(FunctionButtonPanel)
public:
    std::vector<platform::Ref<platform::Node>> buttons;
    int selectedIndex{-1};

    void HideBottom() override;
    void ShowBottom() override;
    void OnJumpToPage(MainPage page) override;
    void ResetSelect(int index);
    // The coin store at tab `index`, pointing at item `targetId`, over the current tab.
    UIPanelBase* StoreShow(int index, int targetId);

    void VisitFields(platform::FieldVisitor& v) override;
};
