#pragma once

#include <vector>

#include "framework/UIManager.h"
#include "framework/UIPanelBase.h"

// The main tab bar at the bottom of the screen.
class FunctionButtonPanel : public UIPanelBase {
    PLATFORM_COMPONENT(FunctionButtonPanel)
public:
    std::vector<platform::Ref<platform::Node>> buttons;
    int selectedIndex{-1};

    void HideBottom();
    void ShowBottom();
    void OnJumpToPage(MainPage page);
    void ResetSelect(int index);

    void VisitFields(platform::FieldVisitor& v) override;
};
