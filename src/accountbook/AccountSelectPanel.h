#pragma once

#include <memory>
#include <vector>

#include "framework/UIPanelBase.h"
#include "platform/assets/NodeTemplate.h"

namespace platform {
class Button;
class Node;
}  // namespace platform

struct AccountBookData;
class AccountItem;

// The account list: every book to choose, the other books' delete buttons, and the buttons that
// create a book and edit the current one. It opens without the PIN; editing asks for it.
class AccountSelectPanel : public UIPanelBase {
    PLATFORM_COMPONENT(AccountSelectPanel)
public:
    // --- set in the panel template ---------------------------------------------------------------
    platform::Ref<platform::Node> content;
    platform::Ref<platform::Node> scrollView;
    platform::Ref<platform::Button> createButton;
    platform::Ref<platform::Button> editButton;
    platform::Ref<platform::Button> closeButton;

    // --- state -----------------------------------------------------------------------------------
    std::vector<platform::Ref<AccountItem>> itemList;
    std::vector<std::shared_ptr<AccountBookData>> dataList;
    // The row template, taken from the asset catalogue at the first showing.
    platform::NodeTemplatePtr accountItem;

    // --- operations ------------------------------------------------------------------------------
    void Init() override;
    void UpdateAccount();
    void ShowCreatePanel();
    void ShowEditPanel();

    void VisitFields(platform::FieldVisitor& v) override;

protected:
    void OnCreated() override;
};
