#pragma once

#include <vector>

#include "framework/UIPanelBase.h"

namespace platform {
class Button;
class Node;
}  // namespace platform

class CurrencyItem;

// The currencies, most recently chosen first; choosing one makes it current and closes.
class CurrencySelectPanel : public UIPanelBase {
    PLATFORM_COMPONENT(CurrencySelectPanel)
public:
    // --- set in the panel template ---------------------------------------------------------------
    platform::Ref<platform::Node> content;
    platform::Ref<platform::Node> scrollView;
    platform::Ref<platform::Button> closeButton;

    // --- state -----------------------------------------------------------------------------------
    std::vector<platform::Ref<CurrencyItem>> itemList;

    // --- operations ------------------------------------------------------------------------------
    void Init() override;
    void UpdateCurrency();

    void VisitFields(platform::FieldVisitor& v) override;

protected:
    void OnCreated() override;
};
