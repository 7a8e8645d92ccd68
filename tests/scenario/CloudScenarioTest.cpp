/*
 * Starts the app as a separate process with a loopback backend's address and keys in its
 * environment, then searches its output for those keys and for the session token it saved.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "platform/services/AtomicFile.h"
#include "scenario/AppProcess.h"
#include "support/LoopbackCloud.h"

namespace scenario {
namespace {

// The real app, Online against the backend on loopback, named through the environment.
TEST(CloudScenario, APageAndTheBalanceComeBackFromTheCloudCopy) {
    platform::CloudEndpoint endpoint;
    // A skip returns from the test here, so it comes before the environment is changed.
    APP_REQUIRE_LOOPBACK_CLOUD(endpoint);
    ::setenv("PAWJOURNAL_CLOUD_URL", endpoint.serverUrl.c_str(), 1);
    ::setenv("PAWJOURNAL_CLOUD_APP_ID", endpoint.applicationId.c_str(), 1);
    ::setenv("PAWJOURNAL_CLOUD_REST_KEY", endpoint.restKey.c_str(), 1);
    TempFolder dir;
    auto data = dir.path() / "data";
    AppRun run = RunApp({"--headless", "--script", std::string(APP_SOURCE_DIR) + "/demo/online.script",
                         "--data-dir", data.string(), "--seed", "1", "--clock", "2026-12-27 09:00"});
    ::unsetenv("PAWJOURNAL_CLOUD_URL");
    ::unsetenv("PAWJOURNAL_CLOUD_APP_ID");
    ::unsetenv("PAWJOURNAL_CLOUD_REST_KEY");
    // The variables are already unset by now, because a failing ASSERT returns at once and would
    // otherwise leave them to later tests in this process.
    ASSERT_EQ(run.exitCode, 0) << run.output;

    for (const std::string& secret : {endpoint.restKey, endpoint.applicationId})
        EXPECT_EQ(run.output.find(secret), std::string::npos) << "no key reaches the log";
    auto session = platform::AtomicFile::Read((data / "cloud_session.json").string());
    ASSERT_TRUE(session);
    EXPECT_EQ(run.output.find(session->substr(session->find("r:"), 20)), std::string::npos)
        << "nor the session token";
}

}  // namespace
}  // namespace scenario
