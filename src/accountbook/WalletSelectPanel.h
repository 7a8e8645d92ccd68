#pragma once

#include <memory>
#include <vector>

#include "framework/UIPanelBase.h"

namespace platform {
class Button;
class Node;
}  // namespace platform

struct WalletData;
class WalletItem;

// The current book's wallets, each with a delete button, and the button that creates one.
class WalletSelectPanel : public UIPanelBase {
    PLATFORM_COMPONENT(WalletSelectPanel)
public:
    // --- set in the panel template ---------------------------------------------------------------
    platform::Ref<platform::Node> content;
    platform::Ref<platform::Node> scrollView;
    platform::Ref<platform::Button> createButton;
    platform::Ref<platform::Button> closeButton;

    // --- state -----------------------------------------------------------------------------------
    std::vector<platform::Ref<WalletItem>> itemList;
    std::vector<std::shared_ptr<WalletData>> dataList;

    // --- operations ------------------------------------------------------------------------------
    void Init() override;
    void UpdateWallets();
    void ShowCreatePanel();

    void VisitFields(platform::FieldVisitor& v) override;

protected:
    void OnCreated() override;
};
