#pragma once

#include <string>

#include "platform/assets/ComponentRegistry.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/routine/Routine.h"

namespace platform {
class Image;
class Node;
class Text;
}  // namespace platform
class PolicyPanel;
class UILoadingHandle;

// The loading scene: logo, progress bar and tip while every asset is preloaded, then the data
// managers, the user data and the main scene.
class Loading : public platform::Component {
    PLATFORM_COMPONENT(Loading)
public:
    static inline const std::string POLICY_USER_SERVICE{"policy_user_serive"};

    platform::Ref<platform::Node> progress;
    platform::Ref<platform::Image> progressImage;
    platform::Ref<UILoadingHandle> handle;
    platform::Ref<platform::Text> tip;
    platform::Ref<PolicyPanel> policy;
    platform::Ref<platform::Node> logo_en;
    platform::Ref<platform::Node> logo_zh;

    // The fill the bar shows, 0..1.
    float moveRate{0};

    void SetDefaultLang();
    platform::Routine CR_Loading();
    // False when the configuration could not be read.
    bool InitManager();
    void LoadUserData();
    void CheckPolicy();
    // The consent action held for the consent panel: the terms are accepted, the main scene loads.
    void AcceptPolicy();
    // Online mode: the cloud login; user data follow on result 0.
    void Login();
    platform::Routine LoadScene();

    void VisitFields(platform::FieldVisitor& v) override;

protected:
    void Awake() override;
    void Start() override;

private:
    void CommonStep(float target);
    void OnLoginOver(int result);
};
