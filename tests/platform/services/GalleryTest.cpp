/*
 * Follows image picks from the request to the answer: the gallery passes a request to its backend,
 * and the callback runs on a later runtime tick, with an empty path meaning that the user
 * cancelled. The tests use the scripted backend, answers given in advance, and a folder backend
 * with or without a chooser. They also check that one pick at a time is open, that an answer
 * arriving after its runtime has ended is dropped, and that a picked file is decoded only if it is
 * an image.
 */
#include "platform/services/Gallery.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>

#include "platform/core/Log.h"
#include "platform/core/Runtime.h"
#include "platform/render/ImageCodec.h"
#include "platform/services/FolderGallery.h"
#include "platform/services/ScriptedGallery.h"
#include "platform/services/TempFolder.h"

namespace platform {
namespace {

class GalleryTest : public ::testing::Test {
protected:
    // Picks and returns the answer after one frame; std::nullopt when none came.
    std::optional<std::string> PickAndTick() {
        std::optional<std::string> answer;
        Gallery::Get().PickImage([&](const std::string& path) { answer = path; });
        // Callers may still be setting themselves up when PickImage returns, so an answer from
        // inside the call counts as a failure. The tick below delivers it.
        EXPECT_FALSE(answer) << "the answer must come on a later frame";
        runtime.Tick(1.0 / 64);
        return answer;
    }
    // Sets the file's age explicitly, so the newest-first order doesn't depend on how quickly the
    // test writes its files. The content is plain text because listing goes by name, not by
    // content.
    void PutImage(const std::string& name, int secondsOld) {
        dir.Put(name, "not decoded when listing");
        std::filesystem::last_write_time(
            dir.File(name), std::filesystem::file_time_type::clock::now() - std::chrono::seconds(secondsOld));
    }

    Runtime runtime;
    test::TempFolder dir;
    RecordingLog log;
};

TEST_F(GalleryTest, ScriptedAnswersInOrderThenCancels) {
    auto* script = Gallery::Get().scripted();
    ASSERT_NE(script, nullptr);
    script->Enqueue("/photos/cat.jpg");
    script->EnqueueCancel();
    EXPECT_EQ(PickAndTick(), "/photos/cat.jpg");
    EXPECT_EQ(PickAndTick(), "");
    // The script is empty by now. The pick is still answered, as a cancel with a warning, so no
    // caller waits forever.
    EXPECT_EQ(PickAndTick(), "");
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "no scripted answer"));
    EXPECT_FALSE(Gallery::Get().picking());
}

// Stands in for an on-screen chooser: it stores the offered files and the answer function, and the
// test calls `pending` when the user would have chosen. The installed function keeps `this`, so
// this object must live as long as picks can reach it.
class LaterChooser {
public:
    FolderGallery::Chooser Install() {
        return [this](std::vector<std::string> files, GalleryBackend::Answer answer) {
            offered = std::move(files);
            pending = std::move(answer);
        };
    }
    std::vector<std::string> offered;
    GalleryBackend::Answer pending;
};

TEST_F(GalleryTest, OnlyOnePickIsOpenAtATime) {
    LaterChooser chooser;
    auto folder = std::make_unique<FolderGallery>(dir.path());
    // Must come before SetBackend, which takes ownership of the folder and leaves this pointer
    // empty.
    folder->SetChooser(chooser.Install());
    Gallery::Get().SetBackend(std::move(folder));

    std::vector<std::string> answers;
    Gallery::Get().PickImage([&](const std::string& p) { answers.push_back("first:" + p); });
    // The first pick is still waiting for the chooser, so this one is cancelled on the next tick,
    // leaving the first open.
    Gallery::Get().PickImage([&](const std::string& p) { answers.push_back("second:" + p); });
    runtime.Tick(1.0 / 64);
    EXPECT_EQ(answers, (std::vector<std::string>{"second:"}));
    EXPECT_TRUE(Gallery::Get().picking());

    // Even an answer from the chooser reaches the callback only with the next tick.
    chooser.pending(dir.File("chosen.png"));
    runtime.Tick(1.0 / 64);
    EXPECT_EQ(answers.back(), "first:" + dir.File("chosen.png"));
    EXPECT_FALSE(Gallery::Get().picking());
}

TEST_F(GalleryTest, GivenAnswersComeBeforeWhateverBackendIsInstalled) {
    LaterChooser chooser;
    auto folder = std::make_unique<FolderGallery>(dir.path());
    folder->SetChooser(chooser.Install());
    Gallery::Get().SetBackend(std::move(folder));
    Gallery::Get().AnswerNext("/photos/dog.png");
    // An empty answer is a cancel and uses up a turn like any other.
    Gallery::Get().AnswerNext("");
    EXPECT_EQ(PickAndTick(), "/photos/dog.png");
    EXPECT_EQ(PickAndTick(), "");
    EXPECT_FALSE(chooser.pending) << "the chooser is not shown for a given answer";
    EXPECT_EQ(Gallery::Get().pendingAnswers(), 0u);
    // Then the user chooses again.
    Gallery::Get().PickImage([](const std::string&) {});
    // The chooser is asked within PickImage itself, so no tick is needed before this check.
    EXPECT_TRUE(chooser.pending);
}

TEST_F(GalleryTest, FolderListsImagesNewestFirstAndTakesTheNewestWithoutAChooser) {
    PutImage("old.png", 300);
    // The upper-case extension must count as an image too.
    PutImage("new.JPG", 10);
    PutImage("mid.jpeg", 100);
    // The newest entry of all, so it would come first if text files were not left out.
    PutImage("notes.txt", 1);
    // A folder with an image's name must not be offered.
    std::filesystem::create_directories(dir.File("album.png"));

    FolderGallery folder(dir.path());
    EXPECT_EQ(folder.ListImages(),
              (std::vector<std::string>{dir.File("new.JPG"), dir.File("mid.jpeg"), dir.File("old.png")}));

    Gallery::Get().SetBackend(std::make_unique<FolderGallery>(dir.path()));
    EXPECT_EQ(Gallery::Get().scripted(), nullptr);
    EXPECT_EQ(PickAndTick(), dir.File("new.JPG"));

    // A folder that can't be read ends the pick as a cancel with a warning, not as an error the
    // caller must handle.
    Gallery::Get().SetBackend(std::make_unique<FolderGallery>(dir.File("missing")));
    EXPECT_EQ(PickAndTick(), "");
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "cannot list"));
}

TEST_F(GalleryTest, ChooserGetsTheListAndMayCancel) {
    PutImage("a.png", 20);
    PutImage("b.png", 10);
    LaterChooser chooser;
    auto folder = std::make_unique<FolderGallery>(dir.path());
    folder->SetChooser(chooser.Install());
    Gallery::Get().SetBackend(std::move(folder));

    std::optional<std::string> answer;
    Gallery::Get().PickImage([&](const std::string& p) { answer = p; });
    EXPECT_EQ(chooser.offered, (std::vector<std::string>{dir.File("b.png"), dir.File("a.png")}));
    runtime.Tick(1.0 / 64);
    // The tick alone brings nothing: the pick stays open until the chooser answers.
    EXPECT_FALSE(answer);
    chooser.pending("");
    runtime.Tick(1.0 / 64);
    EXPECT_EQ(answer, "");
}

// An on-screen chooser can outlive the runtime that asked; its late answer must go nowhere.
TEST(GalleryShutdownTest, AnswerAfterTheGalleryIsGoneIsDropped) {
    test::TempFolder dir;
    LaterChooser chooser;
    bool called = false;
    {
        Runtime runtime;
        auto folder = std::make_unique<FolderGallery>(dir.path());
        folder->SetChooser(chooser.Install());
        Gallery::Get().SetBackend(std::move(folder));
        Gallery::Get().PickImage([&](const std::string&) { called = true; });
    }
    // A new runtime is running when the late answer arrives, so the answer must be tied to the
    // gallery that asked and not to whichever one exists now.
    Runtime next;
    chooser.pending("/late.png");
    next.Tick(1.0 / 64);
    EXPECT_FALSE(called);
}

TEST_F(GalleryTest, LoadImageDecodesPicturesAndRefusesOtherFiles) {
    // Width and height differ and one corner pixel stands out, so swapped sides or a flipped
    // picture would show in the checks below.
    auto picture = Texture2D::Create(3, 2);
    picture->Fill({10, 20, 30, 255});
    picture->SetPixel32(2, 1, {200, 100, 50, 255});
    ASSERT_TRUE(ImageCodec::WritePng(*picture, dir.File("p.png")));

    auto loaded = Gallery::LoadImage(dir.File("p.png"));
    ASSERT_TRUE(loaded);
    EXPECT_EQ(loaded->width(), 3);
    EXPECT_EQ(loaded->height(), 2);
    EXPECT_EQ(loaded->GetPixel32(2, 1), (Color32{200, 100, 50, 255}));
    EXPECT_EQ(loaded->GetPixel32(0, 0), (Color32{10, 20, 30, 255}));

    dir.Put("fake.png", "text");
    EXPECT_EQ(Gallery::LoadImage(dir.File("fake.png")), nullptr);
    EXPECT_EQ(Gallery::LoadImage(dir.File("missing.png")), nullptr);
    // One warning for the file that is no image and one for the missing file.
    EXPECT_EQ(log.Count(LogLevel::Warning), 2);
}

}  // namespace
}  // namespace platform
