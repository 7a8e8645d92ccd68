#pragma once

#include <functional>
#include <string_view>

#include "platform/assets/ComponentRegistry.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace platform {
class Button;
}

// The terms-of-service and privacy consent screen of the loading scene. It is kept hidden: no flow
// shows it or hands it a callback.
class PolicyPanel : public platform::Component {
    PLATFORM_COMPONENT(PolicyPanel)
public:
    static constexpr std::string_view URL_SERVICE{"https://pawjournal.example/terms"};
    static constexpr std::string_view URL_PRIVACY{"https://pawjournal.example/privacy"};

    platform::Ref<platform::Button> agreeButton;
    platform::Ref<platform::Button> declineButton;
    platform::Ref<platform::Button> serviceButton;
    platform::Ref<platform::Button> privacyButton;
    // Run on consent.
    std::function<void()> callback;

    // Keeps the callback; shows nothing by itself.
    void Show(std::function<void()> onConsent);
    void Confirm();
    // Declining starts the loading scene again.
    void Close();
    void Service();
    void Privacy();

    void VisitFields(platform::FieldVisitor& v) override;

protected:
    void Awake() override;
};
