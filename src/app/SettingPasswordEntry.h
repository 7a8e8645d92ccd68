#pragma once

#include <functional>

#include "platform/assets/ComponentRegistry.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace platform {
class Button;
}

// The settings' choice of which PIN to set: the account book's or the notebooks'.
class SettingPasswordEntry : public platform::Component {
    PLATFORM_COMPONENT(SettingPasswordEntry)
public:
    // --- template --------------------------------------------------------------------------------
    platform::Ref<platform::Button> btnAccount;
    platform::Ref<platform::Button> btnBook;
    // The dimmed area around the choice: a tap there closes it.
    platform::Ref<platform::Button> background;

    // --- callbacks -------------------------------------------------------------------------------
    std::function<void()> OnOpenAccountPassowrd;
    std::function<void()> OnOpenBookPassword;

    // --- operations ------------------------------------------------------------------------------
    void Show();
    void Hide();
    void ClickAccount();
    void ClickBook();

    void VisitFields(platform::FieldVisitor& v) override;

protected:
    void Awake() override;
};
