/*
 * Checks the SDK component's single-copy rule and the advert front's hand-over to a strategy. The
 * front is a shared instance that forwards a call to whatever strategy is set, and the caller's
 * callback waits in the strategy's delegate until an advert state is reported.
 */
#include <gtest/gtest.h>

#include "app/GameManager.h"
#include "platform/core/Node.h"
#include "platform/services/DebugConsole.h"
#include "profile/ZorvicSDKAdManager.h"
#include "profile/ZorvicSDKManager.h"
#include "profile/ZorvicStatisticsManager.h"
#include "support/AppFixture.h"

using namespace platform;

namespace {

using ZorvicSDKManagerTest = app::test::AppFixture;

TEST_F(ZorvicSDKManagerTest, TheFirstCopyStaysAndStartsTheConsoleOnlyInDebugMode) {
    // Ref turns false once its node is destroyed, so the removed copy can be tested after the
    // step; a raw pointer would dangle.
    Ref<Node> first = Node::New("SDK");
    first->AddComponent<ZorvicSDKManager>();
    Ref<Node> second = Node::New("SDK");
    second->AddComponent<ZorvicSDKManager>();
    Step();
    EXPECT_TRUE(first);
    EXPECT_FALSE(second);
    ASSERT_NE(ZorvicSDKManager::Instance(), nullptr);
    EXPECT_EQ(ZorvicSDKManager::Instance()->node(), first.get());
    EXPECT_EQ(ZorvicSDKManager::Instance()->statisticsManager, &ZorvicStatisticsManager::Instance());
    EXPECT_TRUE(log.Contains("[ZORVIC_SDK]初始化SDK"));
    EXPECT_EQ(DebugConsole::Get().isOpen(), GameManager::IsDebugMode());
}

struct CountingStrategy : AdStrategy {
    int videos{0};
    void ShowVideo() override { ++videos; }
};

TEST_F(ZorvicSDKManagerTest, TheAdvertFrontShowsNothingWithoutAStrategy) {
    auto& ads = ZorvicSDKAdManager::Instance();
    // The instance outlives a single test, so an already set strategy would make the rest
    // meaningless.
    ASSERT_EQ(ads.Ad, nullptr);
    bool called = false;
    ads.ShowVideo([&](AdState, const std::string&) { called = true; });
    ads.ShowInterstitial([&](AdState, const std::string&) { called = true; });
    ads.ShowBanner([&](AdState, const std::string&) { called = true; });
    EXPECT_FALSE(called);

    auto strategy = std::make_shared<CountingStrategy>();
    ads.Ad = strategy;
    // Stores the comparison, so only a callback that arrives with AdClosed makes this true.
    ads.ShowVideo([&](AdState state, const std::string&) { called = state == AdState::AdClosed; });
    // Cleared for later users of the shared instance. The local pointer keeps the strategy alive
    // for the delegate call below.
    ads.Ad = nullptr;
    EXPECT_EQ(strategy->videos, 1);
    ASSERT_TRUE(strategy->DelegateAgent().m_AdVideoDelegate);
    strategy->DelegateAgent().m_AdVideoDelegate(AdState::AdClosed, "");
    EXPECT_TRUE(called);
}

}  // namespace
