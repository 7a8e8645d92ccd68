#pragma once

#include <functional>
#include <memory>

#include "platform/assets/ComponentRegistry.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/SignalToken.h"

namespace platform {
class Button;
class Image;
class Node;
class Text;
}  // namespace platform

struct AccountBookData;

// One book of the account list: its cover in its rarity frame, name and lock, the mark of the
// current book, and a delete button on every book but the default and the current one.
class AccountItem : public platform::Component {
    PLATFORM_COMPONENT(AccountItem)
public:
    platform::Ref<platform::Image> icon;
    platform::Ref<platform::Node> m_select;
    platform::Ref<platform::Text> m_accountName;
    platform::Ref<platform::Button> delBtn;
    platform::Ref<platform::Image> levelFrame;
    platform::Ref<platform::Node> accountLock;
    // The row itself: choosing the book closes the list; the cover only selects it.
    platform::Ref<platform::Button> chooseButton;
    platform::Ref<platform::Button> iconButton;
    bool inited{false};
    std::shared_ptr<AccountBookData> accountData;
    // Run after the book is chosen (the list closes).
    std::function<void()> onChoose;

    void Init(std::shared_ptr<AccountBookData> data);
    void OnClick();
    void SelectAccountbook();
    void OnChoose();
    // A private book asks for the PIN every time, then both ask before deleting.
    void DeleteItem();
    void OnDelete();
    void UpdateDeleteStatus();
    void OnSelectAccountBook(int bookID);

    void VisitFields(platform::FieldVisitor& v) override;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    platform::SignalToken m_selectToken{};
    platform::SignalToken m_changeToken{};
};
