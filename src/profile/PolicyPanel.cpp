/*
 * Connects the four buttons of a consent screen to their actions: agreeing runs the kept callback,
 * declining loads a scene, and the other two open web pages.
 */
#include "profile/PolicyPanel.h"

#include "platform/assets/FieldVisitor.h"
#include "platform/core/Runtime.h"
#include "platform/services/UrlOpener.h"
#include "platform/ui/Button.h"

using namespace platform;

PLATFORM_REGISTER_COMPONENT(PolicyPanel);

void PolicyPanel::VisitFields(FieldVisitor& v) {
    Component::VisitFields(v);
    v.Field("agreeButton", agreeButton);
    v.Field("declineButton", declineButton);
    v.Field("serviceButton", serviceButton);
    v.Field("privacyButton", privacyButton);
}

void PolicyPanel::Awake() {
    // Each button is optional: one the template leaves unset is skipped.
    if (agreeButton) agreeButton->onClick.Connect(this, &PolicyPanel::Confirm);
    if (declineButton) declineButton->onClick.Connect(this, &PolicyPanel::Close);
    if (serviceButton) serviceButton->onClick.Connect(this, &PolicyPanel::Service);
    if (privacyButton) privacyButton->onClick.Connect(this, &PolicyPanel::Privacy);
}

void PolicyPanel::Show(std::function<void()> onConsent) {
    // Replaces an earlier callback, so just the last one given runs.
    callback = std::move(onConsent);
}

void PolicyPanel::Confirm() {
    // The callback is kept after the call, so each press of the button runs it again.
    if (callback) callback();
}

void PolicyPanel::Close() {
    Runtime::Current().scenes().LoadSceneAsync("Loading", LoadSceneMode::Single);
}

void PolicyPanel::Service() {
    UrlOpener::Get().Open(URL_SERVICE);
}

void PolicyPanel::Privacy() {
    UrlOpener::Get().Open(URL_PRIVACY);
}
