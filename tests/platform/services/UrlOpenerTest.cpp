/*
 * Tests which addresses and folders UrlOpener accepts, what it records and what it hands to its
 * launcher. A counting launcher stands in for the desktop in the opener tests, so nothing is
 * really opened through it. The last two tests drive XdgOpenLauncher directly, once with a script
 * that writes down its arguments and once with a program that does not exist.
 */
#include "platform/services/UrlOpener.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <future>

#include "platform/core/Log.h"
#include "platform/core/Runtime.h"
#include "platform/services/TempFolder.h"
#include "platform/services/XdgOpenLauncher.h"

namespace platform {
namespace {

class CountingLauncher : public UrlLauncher {
public:
    // Holds a reference to the caller's vector, so the test can still read the calls after the
    // opener has taken ownership of the launcher. The vector must outlive every launch.
    explicit CountingLauncher(std::vector<std::string>& launched) : m_launched(launched) {}
    bool Launch(const std::string& url) override {
        m_launched.push_back(url);
        return true;
    }

private:
    std::vector<std::string>& m_launched;
};

TEST(UrlOpenerTest, OnlyWellFormedWebAddressesAreOpenable) {
    // The scheme may be in upper case but must be http or https, a host must follow it, and spaces
    // or line breaks are refused anywhere. A leading dash is refused too, as a program could read
    // it as an option.
    const std::pair<const char*, bool> cases[] = {
        {"https://example.org/help?q=1#top", true},
        {"HTTP://example.org", true},
        {"http://127.0.0.1:8080/x", true},
        {"https://", false},
        {"https:///path", false},
        {"javascript:alert(1)", false},
        {"file:///etc/passwd", false},
        {"mailto:someone@example.org", false},
        {"-https://example.org", false},
        {"https://example.org/a b", false},
        {"https://example.org/\n--help", false},
        {"", false},
    };
    for (auto& [url, openable] : cases) EXPECT_EQ(UrlOpener::IsOpenable(url), openable) << url;
    // Made of permitted characters only, so length alone is the reason for refusal.
    EXPECT_FALSE(UrlOpener::IsOpenable("https://example.org/" + std::string(9000, 'a')));
}

TEST(UrlOpenerTest, RecordsWhatItOpensAndLaunchesOnlyThat) {
    Runtime runtime;
    RecordingLog log;
    auto& opener = UrlOpener::Get();
    // Opened before the counting launcher is installed, so it shows up in opened() but not in
    // launched.
    EXPECT_TRUE(opener.Open("https://example.org/privacy"));
    std::vector<std::string> launched;
    opener.SetLauncher(std::make_unique<CountingLauncher>(launched));
    // A refused address is neither recorded nor launched; it leaves only a warning.
    EXPECT_FALSE(opener.Open("file:///etc/passwd"));
    EXPECT_TRUE(opener.Open("http://example.org/terms"));

    EXPECT_EQ(opener.opened(),
              (std::vector<std::string>{"https://example.org/privacy", "http://example.org/terms"}));
    EXPECT_EQ(launched, (std::vector<std::string>{"http://example.org/terms"}));
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "file:///etc/passwd"));
}

TEST(UrlOpenerTest, OpensOnlyExistingFoldersByAbsolutePath) {
    Runtime runtime;
    RecordingLog log;
    test::TempFolder dir;
    // Makes the file case fail for being a file, not for being missing.
    dir.Put("file.png", "x");
    auto& opener = UrlOpener::Get();
    std::vector<std::string> launched;
    opener.SetLauncher(std::make_unique<CountingLauncher>(launched));
    const std::pair<std::string, bool> cases[] = {
        {dir.path(), true},
        {dir.File("file.png"), false},  // a file, not a folder
        {dir.File("missing"), false},
        {"relative/folder", false},
        {"--help", false},  // never an option of the opener
        {dir.path() + "\n--help", false},
        {"", false},
    };
    for (const auto& [path, opens] : cases) EXPECT_EQ(opener.OpenFolder(path), opens) << path;
    EXPECT_EQ(launched, std::vector<std::string>{dir.path()});
    EXPECT_EQ(opener.opened(), std::vector<std::string>{dir.path()});
    // Six of the seven cases are refused, with one warning each.
    EXPECT_EQ(log.Count(LogLevel::Warning), 6);
}

// A stand-in for xdg-open that writes down the arguments it got: shell syntax in the address must
// arrive as plain text in exactly one argument.
TEST(UrlOpenerTest, DesktopLauncherPassesTheAddressAsOneArgumentWithoutAShell) {
    test::TempFolder dir;
    // The script writes the argument count and then the first argument to a file named args next
    // to itself.
    dir.Put("opener", "#!/bin/sh\nprintf '%s\\n' \"$#\" \"$1\" > \"$(dirname \"$0\")/args\"\n");
    ::chmod(dir.File("opener").c_str(), 0755);

    XdgOpenLauncher launcher(dir.File("opener"));
    std::promise<int> exited;
    // The exit status arrives through this callback, so it is set before Launch and passed on
    // through a promise the test can wait for.
    launcher.onExit = [&](int status) { exited.set_value(status); };
    // Holds command substitution, backticks, quotes, a semicolon and a pipe. Any shell on the way
    // would change the text or split it.
    std::string url = "https://example.org/a?b=$(touch${IFS}pwned)&c=`id`;d='e'|f";
    ASSERT_TRUE(UrlOpener::IsOpenable(url));
    ASSERT_TRUE(launcher.Launch(url));
    auto done = exited.get_future();
    // The bounded wait turns a missing exit report into a failure instead of a hang.
    ASSERT_EQ(done.wait_for(std::chrono::seconds(5)), std::future_status::ready);
    EXPECT_EQ(done.get(), 0);
    // One argument, then the address character for character.
    EXPECT_EQ(dir.Get("args"), "1\n" + url + "\n");
    EXPECT_EQ(dir.List(), (std::vector<std::string>{"args", "opener"}));
}

TEST(UrlOpenerTest, MissingDesktopOpenerIsAWarning) {
    RecordingLog log;
    XdgOpenLauncher launcher("/nonexistent/xdg-open");
    // A program that cannot be started shows in the return value of Launch as well as in the log.
    EXPECT_FALSE(launcher.Launch("https://example.org"));
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "cannot start"));
}

}  // namespace
}  // namespace platform
