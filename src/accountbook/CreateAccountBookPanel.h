#pragma once

#include <memory>
#include <vector>

#include "data/DataAccountCover.h"
#include "framework/UIPanelBase.h"
#include "platform/core/SignalToken.h"

namespace platform {
class Button;
class InputField;
class Node;
class Text;
}  // namespace platform

class AccountCoverPage;
class ScrollViewCenter;

// The book editor: a new book or the current one, with its name, a cover from the owned ones and
// public or private. Choosing private before any account-book PIN exists sets the first PIN.
class CreateAccountBookPanel : public UIPanelBase {
    PLATFORM_COMPONENT(CreateAccountBookPanel)
public:
    static constexpr int COVERS_PER_PAGE{3};

    // --- set in the panel template ---------------------------------------------------------------
    platform::Ref<platform::InputField> m_inputText;
    platform::Ref<platform::Node> content;
    platform::Ref<ScrollViewCenter> coverView;
    platform::Ref<platform::Node> passwordPanel;
    platform::Ref<platform::InputField> inputPassword;
    platform::Ref<platform::Node> publicSelect;
    platform::Ref<platform::Node> privateSelect;
    platform::Ref<platform::Button> propertyPublic;
    platform::Ref<platform::Button> propertyPrivate;
    platform::Ref<platform::Text> titleText;
    platform::Ref<platform::Button> completeButton;
    platform::Ref<platform::Button> closeButton;
    platform::Ref<platform::Button> passwordConfirm;
    platform::Ref<platform::Button> passwordClose;
    // The cover carousel's page buttons.
    platform::Ref<platform::Button> coverNext;
    platform::Ref<platform::Button> coverPrev;

    // --- state -----------------------------------------------------------------------------------
    std::vector<platform::Ref<AccountCoverPage>> itemList;
    bool isEdit{false};
    int accountbookId{0};
    int iconID{1};
    int property{0};

    // --- operations ------------------------------------------------------------------------------
    void AddListener() override;
    void RemoveListener() override;
    void InitWithData(bool edit);
    void UpdateCover();
    void OnSelectCover(int cover);
    void SetPublic();
    void SetPrivate();
    void ShowPasswordPanel();
    void SetPassword();
    void ClosePasswordPanel();
    void CompleteBtn();

    // The owned covers split into pages of three, the last one holding the rest.
    static std::vector<std::vector<std::shared_ptr<DataAccountCover>>> CoverPages(
        const std::vector<std::shared_ptr<DataAccountCover>>& covers);

    void VisitFields(platform::FieldVisitor& v) override;

protected:
    void OnCreated() override;

private:
    void ShowProperty();

    platform::SignalToken m_selectCoverToken{};
};
