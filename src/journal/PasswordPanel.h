#pragma once

#include <functional>
#include <memory>

#include "framework/UIPanelBase.h"

namespace platform {
class Button;
class InputField;
class Text;
}  // namespace platform

class BookData;
struct AccountBookData;

// The one PIN prompt: shown for a private notebook or a private account book with the action to
// run when the PIN is right. Each of the two has its own PIN; the prompt compares, runs the action
// or shows an error, and closes.
class PasswordPanel : public UIPanelBase {
    PLATFORM_COMPONENT(PasswordPanel)
public:
    platform::Ref<platform::InputField> inputField;
    platform::Ref<platform::Text> txtTips;
    platform::Ref<platform::Button> confirmButton;
    platform::Ref<platform::Button> closeButton;
    std::function<void()> onCorrectCallback;
    std::shared_ptr<BookData> bookData;
    std::shared_ptr<AccountBookData> accountData;

    void Show(std::shared_ptr<BookData> data, std::function<void()> onCallback);
    void Show(std::shared_ptr<AccountBookData> data, std::function<void()> onCallback);
    // The confirm button: compares, runs the action on a match, and closes in every case.
    void Enter();

    void OnClosePanel() override;
    void VisitFields(platform::FieldVisitor& v) override;

protected:
    void OnCreated() override;

private:
    void Prepare(const char* promptKey, std::function<void()> onCallback);
    bool Matches(const std::string& typed) const;
};
