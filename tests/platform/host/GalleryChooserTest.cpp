/*
 * Follows a picture request from Gallery through FolderGallery to the on-screen GalleryChooser and
 * back to the callback. SetUp builds that chain and starts one pick; each test then clicks with
 * the simulated mouse and checks what the callback received and that the chooser closed.
 */
#include "platform/host/GalleryChooser.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>

#include "platform/core/Node.h"
#include "platform/core/Runtime.h"
#include "platform/render/ImageCodec.h"
#include "platform/services/FolderGallery.h"
#include "platform/services/Gallery.h"
#include "platform/services/TempFolder.h"

namespace platform {
namespace {

// A folder of two pictures behind the desktop gallery with its on-screen chooser.
class GalleryChooserTest : public ::testing::Test {
protected:
    void SetUp() override {
        for (const char* name : {"older.png", "newer.png"}) {
            auto picture = Texture2D::Create(300, 200);
            picture->Fill({90, 140, 200, 255});
            ASSERT_TRUE(ImageCodec::WritePng(*picture, dir.File(name)));
        }
        // Set an hour back because the two files are written moments apart and the order of the
        // pictures depends on their times.
        std::filesystem::last_write_time(
            dir.File("older.png"), std::filesystem::file_time_type::clock::now() - std::chrono::hours(1));
        auto folder = std::make_unique<FolderGallery>(dir.path());
        chooser = std::make_shared<GalleryChooser>(runtime);
        // Inside this lambda, answer is the backend's reply function and hides the fixture's
        // member of the same name.
        folder->SetChooser([this](std::vector<std::string> files, GalleryBackend::Answer answer) {
            chooser->Show(std::move(files), std::move(answer));
        });
        Gallery::Get().SetBackend(std::move(folder));
        Gallery::Get().PickImage([this](const std::string& path) { answer = path; });
        runtime.Tick(1.0 / 64);
    }
    // Press and release fall on separate ticks so that each is seen as its own event. A failed
    // ASSERT here returns from Tap only, not from the calling test.
    void Tap(const std::string& name) {
        Node* target = chooser->root()->Find(name);
        ASSERT_NE(target, nullptr) << name;
        runtime.input().QueueMouseMove(target->rectTransform().WorldRect().center());
        runtime.input().QueueMouseButton(true);
        runtime.Tick(1.0 / 64);
        runtime.input().QueueMouseButton(false);
        runtime.Tick(1.0 / 64);
        runtime.Tick(1.0 / 64);
    }

    Runtime runtime;
    test::TempFolder dir;
    std::shared_ptr<GalleryChooser> chooser;
    // Stays unset until the callback runs, so comparing it with a string fails if no answer came.
    std::optional<std::string> answer;
};

TEST_F(GalleryChooserTest, ThePicturesShowNewestFirstAndATapAnswersWithOne) {
    ASSERT_TRUE(chooser->open());
    // Two pictures are numbered from 0, newest first, so older.png is Picture1.
    EXPECT_NE(chooser->root()->Find("List/Content/Picture1"), nullptr);
    EXPECT_EQ(chooser->root()->Find("List/Content/Picture2"), nullptr);
    Tap("List/Content/Picture1");
    EXPECT_EQ(answer, dir.File("older.png"));
    EXPECT_FALSE(chooser->open());
    EXPECT_FALSE(Gallery::Get().picking());
}

TEST_F(GalleryChooserTest, TheCloseButtonCancelsThePick) {
    Tap("Close");
    EXPECT_EQ(answer, "");
    EXPECT_FALSE(chooser->open());
}

}  // namespace
}  // namespace platform
