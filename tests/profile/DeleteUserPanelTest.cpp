/*
 * Tests the panel that clears the user's data: when its confirm button shows, what is removed or
 * left, and that no later save brings anything back. The fixture fills a data folder and shows the
 * panel; Clear then types the word, taps the button and steps frames until a MessageBox tells the
 * outcome. Writes stay refused after the clearing, so two tests also end the runtime and look at
 * the disk again. The failing case uses a file that the system itself refuses to delete.
 */
#include "profile/DeleteUserPanel.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <thread>

#include "data/FileUtil.h"
#include "data/Localization.h"
#include "framework/MessageBox.h"
#include "platform/services/AtomicFile.h"
#include "platform/services/Gate.h"
#include "platform/services/Preferences.h"
#include "platform/services/TempFolder.h"
#include "platform/ui/Button.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Text.h"
#include "profile/QxHost.h"
#include "profile/UserInfo.h"
#include "support/PanelFixture.h"

using namespace platform;
namespace fs = std::filesystem;

namespace {

// A file that even its owner's process cannot delete: immutable for root (who ignores
// permissions), else in a folder without write permission. Undone with the object.
class Undeletable {
public:
    // Nothing is thrown on failure: both flags then stay false and works() tells the caller, who
    // can skip the test.
    explicit Undeletable(const std::string& path) : m_path(path) {
        if (::geteuid() == 0) {
            int fd = ::open(path.c_str(), O_RDONLY);
            int flags = 0;
            if (fd >= 0 && ::ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0) {
                // The set call replaces the whole flag word, so the bit is added to the flags just
                // read and the others survive.
                flags |= FS_IMMUTABLE_FL;
                m_immutable = ::ioctl(fd, FS_IOC_SETFLAGS, &flags) == 0;
            }
            if (fd >= 0) ::close(fd);
        } else {
            // Deleting an entry needs write permission on its folder, not on the file. Mode 0555
            // still lets the file be seen, but it locks every other entry of that folder too.
            m_locked = ::chmod(fs::path(path).parent_path().c_str(), 0555) == 0;
        }
    }
    // Must run before the temporary data folder is removed, or that removal would fail as well. A
    // local object in the test body does, as it ends before TearDown.
    ~Undeletable() {
        if (m_immutable) {
            int fd = ::open(m_path.c_str(), O_RDONLY);
            int flags = 0;
            if (fd >= 0 && ::ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0) {
                flags &= ~FS_IMMUTABLE_FL;
                ::ioctl(fd, FS_IOC_SETFLAGS, &flags);
            }
            if (fd >= 0) ::close(fd);
        }
        if (m_locked) ::chmod(fs::path(m_path).parent_path().c_str(), 0755);
    }
    bool works() const { return m_immutable || m_locked; }

private:
    std::string m_path;
    // Each flag records a change that really took place, so the destructor undoes just that one.
    bool m_immutable{false};
    bool m_locked{false};
};

// The panel over a data folder holding what clearing removes and a few things it must leave.
class DeleteUserPanelTest : public app::test::PanelFixture {
protected:
    void SetUp() override {
        PanelFixture::SetUp();
        // Both prefabs are added before the panel is shown: the second is for the message that
        // ends a clearing.
        AddShippedPrefab("DeleteUserPanel");
        AddShippedPrefab("MessageBox");
        data.Put("Data/UserInfo.json", "{}");
        data.Put("Data/BookData.json", "{}");
        data.Put("ImageData/page.bytes", "png");
        data.Put("shareImage.png", "png");
        data.Put("share/share-20261227-1.png", "png");
        data.Put("Screenshot.png", "png");
        data.Put("keep.txt", "not the user's data");
        // Saved as well as set, so that the clearing has a preference to remove from the file and
        // not just from memory.
        Preferences::Get().SetInt("tutorial_yard", 1);
        Preferences::Get().Save();
        // The tests compare English titles, so the language is fixed.
        Localization::Get().SetCurrentCode("en");
        panel = UIManager::ShowPanel<DeleteUserPanel>();
        // A fatal failure in SetUp keeps the test body from running, so the tests may use the
        // pointer unchecked.
        ASSERT_NE(panel, nullptr);
        Step(2);
    }
    bool ConfirmShown() const { return panel->confirmButton->activeSelf(); }
    // The frame after the text lets the panel react before a test looks at its buttons.
    void Type(const std::string& text) {
        panel->input->SetText(text);
        Step();
    }
    // The frames after the tap give the deletion and the message that follows it time to finish.
    void Clear() {
        Type("delete");
        Tap(panel->confirmButton.get());
        Step(30);
    }
    // Gives an empty string when no box is open, so a comparison with a title fails instead of
    // reading through a null pointer.
    std::string MessageTitle() {
        auto* box = UIManager::GetUIPanel<MessageBox>(true);
        return box ? box->titleText->text() : "";
    }

    // Set from ShowPanel and not deleted here. A test that closes the panel takes a new pointer
    // from the next ShowPanel.
    DeleteUserPanel* panel{nullptr};
};

TEST_F(DeleteUserPanelTest, TheConfirmButtonShowsExactlyWhileTheWholeTextIsTheWord) {
    EXPECT_EQ(panel->input->text(), "");
    EXPECT_FALSE(ConfirmShown());
    EXPECT_TRUE(panel->confirmDisable->activeSelf());
    // Letter case is ignored, but spaces and extra letters count. The order matters: "delet" after
    // "delete" shows that the button is hidden again, not just that it starts hidden.
    const std::pair<const char*, bool> cases[] = {
        {"DELE", false},    {"delete", true},   {"delet", false},   {"DeLeTe", true},
        {"DELETE ", false}, {" DELETE", false}, {"DELETES", false}, {"", false},
    };
    for (auto& [text, shown] : cases) {
        Type(text);
        EXPECT_EQ(ConfirmShown(), shown) << "'" << text << "'";
        EXPECT_EQ(panel->confirmDisable->activeSelf(), !shown) << "'" << text << "'";
    }
    // The full word is left in the field, so a panel that kept its old text would show the button
    // on the next show.
    Type("DELETE");
    panel->ClosePanel();
    Step(30);
    panel = UIManager::ShowPanel<DeleteUserPanel>();
    Step();
    EXPECT_EQ(panel->input->text(), "") << "each show starts empty";
    EXPECT_FALSE(ConfirmShown());
}

TEST_F(DeleteUserPanelTest, ClearingRemovesTheUsersDataAndNothingBringsItBack) {
    test::TempFolder outside;
    outside.Put("photo.png", "someone else's");
    // The real folder has to go first, because a link cannot be made over an existing path.
    fs::remove_all(data.File("ImageData"));
    fs::create_directory_symlink(outside.path(), data.File("ImageData"));
    // A clock that saves after the clearing, as the yard's does.
    QxHost::Instance().JustWait(2, [] { UserInfo{}.Save(); });

    Clear();
    // symlink_status looks at the link itself. A plain exists would follow it and report a link
    // whose target is gone as removed.
    for (const char* gone : {"Data", "ImageData", "shareImage.png", "share", "Screenshot.png", "lang.txt"})
        EXPECT_FALSE(fs::exists(fs::symlink_status(data.File(gone)))) << gone;
    EXPECT_EQ(outside.Get("photo.png"), "someone else's") << "a link is removed, not followed";
    EXPECT_EQ(data.Get("keep.txt"), "not the user's data");
    EXPECT_FALSE(Preferences::Get().HasKey("tutorial_yard"));
    // The file is checked besides the live preferences, since a key left on disk would be back at
    // the next start. The file itself is still there and readable.
    EXPECT_FALSE(AtomicFile::Read(data.File("prefs.json"))->find("tutorial_yard") != std::string::npos);
    EXPECT_EQ(MessageTitle(), "Data Cleared");

    Step(200);  // the clock's save comes and goes
    // Setting and saving can still be called after the clearing, but the new key must not reach
    // the file.
    Preferences::Get().SetInt("sound_enable_flag", 0);
    Preferences::Get().Save();
    EXPECT_FALSE(FileUtil::SaveLoaclImage("late", std::vector<uint8_t>{1, 2}));
    EXPECT_FALSE(fs::exists(data.File("Data")));
    EXPECT_FALSE(fs::exists(data.File("ImageData")));
    EXPECT_EQ(AtomicFile::Read(data.File("prefs.json"))->find("sound_enable_flag"), std::string::npos);

    auto* box = UIManager::GetUIPanel<MessageBox>(true);
    ASSERT_NE(box, nullptr);
    Tap(box->confirmButton);
    EXPECT_TRUE(runtime->quitRequested());
    runtime.reset();  // the preferences' last save, at the end of the run, writes nothing either
    EXPECT_EQ(AtomicFile::Read(data.File("prefs.json"))->find("sound_enable_flag"), std::string::npos);
}

// Saves on their way to the disk when the user clears: the one being written lands before the
// files go, the waiting ones never land.
TEST_F(DeleteUserPanelTest, SavesOnTheWriterThreadDoNotBringTheDataBack) {
    // Saves now go through the writer thread, so the clearing can meet one that is half done.
    AtomicFile::SetBackground(true);
    test::Gate started;
    // Atomic because the writer thread sets it and the test's thread reads it.
    std::atomic<bool> storesThereWhenRefused{false};
    // This write holds the writer until the clearing refuses writes, then notes whether another
    // store is still on disk. Finding it proves the order: refuse first, let the running write
    // land, delete last.
    ASSERT_TRUE(AtomicFile::Queue(data.File("Data/AchievementData.json"), [&](const AtomicFile::Sink& sink) {
        started.Open();
        while (!AtomicFile::WritesRefused()) std::this_thread::yield();
        storesThereWhenRefused = fs::exists(data.File("Data/BookData.json"));
        return sink("{}");
    }));
    // Once the gate opens the writer is busy inside the first write, so the profile saved next has
    // to wait behind it.
    started.Wait();
    // True here means the save was accepted, not that it is on disk.
    EXPECT_TRUE(UserInfo{}.Save());

    Clear();
    EXPECT_TRUE(storesThereWhenRefused) << "the writer is stopped before anything is deleted";
    EXPECT_EQ(MessageTitle(), "Data Cleared");
    // Waits for the writer, so that a save still to come would have landed before the folder is
    // checked.
    AtomicFile::Flush();
    EXPECT_FALSE(fs::exists(data.File("Data")));
    runtime.reset();
    EXPECT_FALSE(fs::exists(data.File("Data")));
}

TEST_F(DeleteUserPanelTest, AFileThatWillNotGoFailsTheClearingButEveryOtherStepRuns) {
    // The file gets a folder of its own because Undeletable may lock the whole folder, and the
    // other data must stay deletable.
    data.Put("Data/Locked/store.json", "{}");
    Undeletable locked(data.File("Data/Locked/store.json"));
    if (!locked.works()) GTEST_SKIP() << "this file system cannot make a file undeletable";

    Clear();
    EXPECT_TRUE(fs::exists(data.File("Data/Locked/store.json")));
    EXPECT_FALSE(fs::exists(data.File("ImageData")));
    EXPECT_FALSE(fs::exists(data.File("shareImage.png")));
    EXPECT_FALSE(Preferences::Get().HasKey("tutorial_yard"));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "could not be deleted"));
    EXPECT_EQ(MessageTitle(), "Not Everything Was Cleared");
    auto* box = UIManager::GetUIPanel<MessageBox>(true);
    ASSERT_NE(box, nullptr);
    Tap(box->confirmButton);
    EXPECT_TRUE(runtime->quitRequested()) << "quitting is offered either way";
}

}  // namespace
