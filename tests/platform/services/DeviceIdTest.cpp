/*
 * Checks that a device id is made once, saved, and read back by later instances, and that a
 * damaged or unsavable file still leaves a usable id. The final test goes through the runtime's
 * services, where the id outlives a restart but the keyboard height does not.
 */
#include "platform/services/DeviceId.h"

#include <gtest/gtest.h>

#include "platform/core/Log.h"
#include "platform/core/Runtime.h"
#include "platform/services/Application.h"
#include "platform/services/KeyboardMetrics.h"
#include "platform/services/TempFolder.h"

namespace platform {
namespace {

class DeviceIdTest : public ::testing::Test {
protected:
    test::TempFolder dir;
    // Built from `dir`, so it must stay declared after it.
    std::string path{dir.File("device_id")};
};

TEST_F(DeviceIdTest, MadeOnceAndStableAcrossInstances) {
    // Each temporary DeviceId starts afresh, so the equal value further down can only come from
    // the saved file.
    std::string first = DeviceId(path).value();
    EXPECT_EQ(first.size(), 32u);
    EXPECT_EQ(first.find_first_not_of("0123456789abcdef"), std::string::npos);
    EXPECT_EQ(dir.Get("device_id"), first + "\n");
    EXPECT_EQ(DeviceId(path).value(), first);

    test::TempFolder other;
    EXPECT_NE(DeviceId(other.File("device_id")).value(), first);
}

TEST_F(DeviceIdTest, DamagedIdIsMovedAsideAndReplaced) {
    RecordingLog log;
    dir.Put("device_id", "not-an-id");
    std::string id = DeviceId(path).value();
    EXPECT_EQ(id.size(), 32u);
    EXPECT_NE(id, "not-an-id");
    EXPECT_TRUE(log.Contains(LogLevel::Error, "damaged"));
    // The damaged file set aside and the new one.
    EXPECT_EQ(dir.List().size(), 2u);
    EXPECT_EQ(DeviceId(path).value(), id);
}

TEST_F(DeviceIdTest, UnsavableIdStillHoldsForTheRun) {
    // A plain file stands where the folder should be, so saving fails and the id has to be kept in
    // the object.
    dir.Put("blocked", "file");
    DeviceId device(dir.File("blocked/device_id"));
    std::string id = device.value();
    EXPECT_EQ(id.size(), 32u);
    EXPECT_EQ(device.value(), id);
}

TEST_F(DeviceIdTest, RuntimeServicesUseTheDataFolder) {
    Application::SetDataPath(dir.path());
    std::string id;
    {
        Runtime runtime;
        id = DeviceId::Get().value();
        EXPECT_EQ(KeyboardMetrics::Get().height(), 0);
        // A negative height counts as a hidden keyboard.
        KeyboardMetrics::Get().SetHeight(-5);
        EXPECT_FALSE(KeyboardMetrics::Get().visible());
        KeyboardMetrics::Get().SetHeight(640);
        EXPECT_EQ(KeyboardMetrics::Get().height(), 640);
    }
    {
        Runtime runtime;
        EXPECT_EQ(DeviceId::Get().value(), id);
        EXPECT_EQ(KeyboardMetrics::Get().height(), 0);
    }
    Application::SetDataPath("");
}

}  // namespace
}  // namespace platform
