/*
 * Covers the consent panel that the loading scene holds but never shows by itself. Each test
 * starts the application, finds Loading under the canvas and reaches the panel through its policy
 * reference, then calls the panel's methods directly. An ordinary start must get to the main scene
 * without storing the consent flag, confirming must store it and move on, and declining must load
 * the scene again.
 */
#include "profile/PolicyPanel.h"

#include <gtest/gtest.h>

#include "app/Bootstrap.h"
#include "app/FunctionButtonPanel.h"
#include "app/Loading.h"
#include "framework/UIManager.h"
#include "platform/core/Bind.h"
#include "platform/core/Node.h"
#include "platform/core/Ref.h"
#include "platform/services/Preferences.h"
#include "platform/services/UrlOpener.h"
#include "support/AppFixture.h"

using namespace platform;

namespace {

// The consent panel as the loading scene holds it: hidden, and shown by no flow.
class PolicyPanelTest : public app::test::AppFixture {
protected:
    void SetUp() override {
        AppFixture::SetUp();
        ASSERT_TRUE(Bootstrap::Start(*runtime));
        Step();
        Node* node = runtime->scenes().FindNode("Canvas/Loading");
        ASSERT_NE(node, nullptr);
        loading = node->GetComponent<Loading>();
        ASSERT_TRUE(loading->policy);
        policy = loading->policy.get();
    }
    // The first test short-circuits, so no panel is asked for while the UI manager does not exist
    // yet.
    bool InMain() { return UIManager::IsInstantiated() && UIManager::GetUIPanel<FunctionButtonPanel>(true); }

    Loading* loading{nullptr};
    PolicyPanel* policy{nullptr};
};

TEST_F(PolicyPanelTest, HiddenAtStartAndTheStartGoesOnWhateverTheFlagSays) {
    EXPECT_FALSE(policy->node()->activeInHierarchy());
    // The fallback of -1 tells a missing key from a stored 0.
    EXPECT_EQ(Preferences::Get().GetInt(Loading::POLICY_USER_SERVICE, -1), -1);
    for (int i = 0; i < 600 && !InMain(); ++i) Step();
    EXPECT_TRUE(InMain());
    EXPECT_FALSE(Preferences::Get().HasKey(Loading::POLICY_USER_SERVICE));
}

TEST_F(PolicyPanelTest, TheLinksOpenTheTermsAndTheConsentActionRecordsTheAgreement) {
    policy->Service();
    policy->Privacy();
    EXPECT_EQ(UrlOpener::Get().opened(), (std::vector<std::string>{std::string(PolicyPanel::URL_SERVICE),
                                                                   std::string(PolicyPanel::URL_PRIVACY)}));

    policy->Confirm();  // nothing held yet: nothing happens
    EXPECT_FALSE(Preferences::Get().HasKey(Loading::POLICY_USER_SERVICE));
    // Show supplies the action that Confirm runs, which is why the same call did nothing just
    // before.
    policy->Show(Bind(loading, &Loading::AcceptPolicy));
    policy->Confirm();
    EXPECT_EQ(Preferences::Get().GetInt(Loading::POLICY_USER_SERVICE), 1);
    for (int i = 0; i < 20 && !runtime->scenes().FindNode("Canvas/Main"); ++i) Step();
    EXPECT_NE(runtime->scenes().FindNode("Canvas/Main"), nullptr) << "the main scene loads";
}

TEST_F(PolicyPanelTest, DecliningStartsTheLoadingSceneAgain) {
    Step(10);
    // A Ref turns false once its object is destroyed, which the raw loading pointer could not
    // show.
    Ref<Loading> before(loading);
    policy->Close();
    Step(3);
    EXPECT_FALSE(before) << "the scene was loaded anew";
    EXPECT_NE(runtime->scenes().FindNode("Canvas/Loading"), nullptr);
}

}  // namespace
