/*
 * Checks that the clipboard keeps text in memory until a backend is installed, and then reads and
 * writes through that backend alone.
 */
#include "platform/services/Clipboard.h"

#include <gtest/gtest.h>

#include "platform/core/Runtime.h"

namespace platform {
namespace {

class FakeSystemClipboard : public ClipboardBackend {
public:
    explicit FakeSystemClipboard(std::string& store) : m_store(store) {}
    std::string GetText() override { return m_store; }
    void SetText(std::string_view text) override { m_store = text; }

private:
    // A reference, so the test still sees what was written after the clipboard has taken ownership
    // of the backend.
    std::string& m_store;
};

TEST(ClipboardTest, MemoryByDefaultAndTheInstalledBackendOtherwise) {
    Runtime runtime;
    auto& clipboard = Clipboard::Get();
    EXPECT_EQ(clipboard.GetText(), "");
    clipboard.SetText("邀请码 A1B2");
    EXPECT_EQ(clipboard.GetText(), "邀请码 A1B2");

    std::string system = "from another app";
    clipboard.SetBackend(std::make_unique<FakeSystemClipboard>(system));
    EXPECT_EQ(clipboard.GetText(), "from another app");
    clipboard.SetText("copied");
    EXPECT_EQ(system, "copied");

    // The in-memory text survives the switch: "copied" went to the backend only.
    clipboard.SetBackend(nullptr);
    EXPECT_EQ(clipboard.GetText(), "邀请码 A1B2");
}

}  // namespace
}  // namespace platform
