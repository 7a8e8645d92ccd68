#pragma once

#include <gtest/gtest.h>

#include <fstream>
#include <optional>
#include <string>

#include "platform/services/CloudEndpoint.h"

namespace app::test {

// The backend scripts/cloud-up.sh started on loopback for this build (ctest starts it around the
// tests whose suite names begin with "Cloud"). Tests that need it skip, with the reason, when it is
// not there.
class LoopbackCloud {
public:
    static std::string StateFile() {
        const char* chosen = std::getenv("APP_CLOUD_STATE");
        return chosen && *chosen ? chosen : APP_CLOUD_STATE;
    }

    // The endpoint, or nothing with `why` telling what is missing.
    static std::optional<platform::CloudEndpoint> Endpoint(std::string& why) {
        std::ifstream in(StateFile());
        if (!in) {
            why = "no backend on loopback (" + StateFile() +
                  " is missing): run scripts/cloud-up.sh on that folder, as ctest does";
            return std::nullopt;
        }
        platform::CloudEndpoint endpoint;
        std::string line;
        while (std::getline(in, line)) {
            auto eq = line.find('=');
            if (eq == std::string::npos) continue;
            std::string key = line.substr(0, eq), value = line.substr(eq + 1);
            if (key == "CLOUD_URL") endpoint.serverUrl = value;
            if (key == "CLOUD_APP_ID") endpoint.applicationId = value;
            if (key == "CLOUD_REST_KEY") endpoint.restKey = value;
            if (key == "CLOUD_UNAVAILABLE") {
                why = "the backend could not start on this machine: " + value;
                return std::nullopt;
            }
        }
        if (!endpoint.complete()) {
            why = StateFile() + " names no complete backend";
            return std::nullopt;
        }
        return endpoint;
    }
};

// In a test body or SetUp: the endpoint, or the test is skipped.
#define APP_REQUIRE_LOOPBACK_CLOUD(endpoint)                      \
    do {                                                          \
        std::string why_;                                         \
        auto found_ = ::app::test::LoopbackCloud::Endpoint(why_); \
        if (!found_) GTEST_SKIP() << why_;                        \
        endpoint = *found_;                                       \
    } while (false)

}  // namespace app::test
