/*
 * Checks which share messages the manager hands out, which pictures it refuses, what the desktop
 * agent does with an image or a text, and how a screenshot is written and returned. A share ends
 * in a record kept by the platform's Share service, with the clipboard and the opened folder as
 * side effects, and the tests read those back. The fixture has already set the language, fitted a
 * 1080 by 1920 screen and called Init before a test body runs.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "ShareFixture.h"
#include "platform/services/AtomicFile.h"
#include "platform/services/Clipboard.h"
#include "platform/services/UrlOpener.h"
#include "profile/VShare.h"
#include "profile/VShareAgentDesktop.h"

namespace {

using profile_test::ShareFixture;

class ShareManagerTest : public ShareFixture {
protected:
    bool IsMessage(const std::string& text) const {
        const auto& messages = manager()->shareDefaultMessages;
        return std::find(messages.begin(), messages.end(), text) != messages.end();
    }
};

TEST_F(ShareManagerTest, MessagesComeInTheCurrentLanguageAndAnyIndexGivesOne) {
    ASSERT_EQ(manager()->shareDefaultMessages,
              (std::vector<std::string>{Lang::Tran("notepad_share_info0"), Lang::Tran("notepad_share_info1"),
                                        Lang::Tran("notepad_share_info2")}));
    EXPECT_EQ(manager()->GetLotteryMessage(), Lang::Tran("notepad_share_lottery"));
    for (int index = 0; index < 3; ++index)
        EXPECT_EQ(manager()->GetShareMessage(index),
                  Lang::Tran("notepad_share_info" + std::to_string(index)));
    // An index of -1 asks for a message without naming one, so only membership is checked, over
    // twenty calls, and nothing is logged. Indexes 3 and -2 lie outside the list: they still get a
    // message, but each adds a warning, which makes the later count 2.
    for (int draw = 0; draw < 20; ++draw) EXPECT_TRUE(IsMessage(manager()->GetShareMessage(-1)));
    EXPECT_EQ(log.Count(platform::LogLevel::Warning), 0);
    for (int index : {3, -2}) {
        SCOPED_TRACE(index);
        EXPECT_TRUE(IsMessage(manager()->GetShareMessage(index)));
    }
    EXPECT_EQ(log.Count(platform::LogLevel::Warning), 2);

    Lang::SetLangCode("en");
    manager()->Init();
    EXPECT_EQ(manager()->GetShareMessage(1), Lang::Tran("notepad_share_info1"));
}

TEST_F(ShareManagerTest, APictureWithoutPixelsOpensNothing) {
    // A null pointer and a texture of 0 by 0 are both refused before a panel opens.
    for (const auto& picture : {platform::TexturePtr{}, platform::Texture2D::Create(0, 0)}) {
        manager()->ShareWithScreenShot(picture, "看看");
        EXPECT_EQ(UIManager::GetUIPanel<SharePanel>(true), nullptr);
    }
    manager()->ShareWithPromotionContent();  // the shipped pictures are not loaded here
    EXPECT_EQ(UIManager::GetUIPanel<SharePanel>(true), nullptr);
}

TEST_F(ShareManagerTest, DesktopAgentStopsShortOfTheChooser) {
    auto picture = platform::Texture2D::Create(4, 3);
    picture->Fill({10, 20, 30, 255});
    VShare::ShareImage("看这页", picture);
    picture->Fill({0, 0, 0, 255});  // the agent shares its own copy

    auto written = platform::ImageCodec::LoadFile(SharedPath());
    ASSERT_TRUE(written);
    // (3, 2) is the last pixel of the 4 by 3 picture. It must hold the first colour although the
    // source was blackened after the call.
    EXPECT_EQ(written->GetPixel32(3, 2), (platform::Color32{10, 20, 30, 255}));
    manager()->ShareContent("only words");
    VShare::ShareImage("nothing", nullptr);

    // Three shares were asked for but two are recorded: the one with a null texture ends at the
    // warning checked below.
    const auto& records = platform::Share::Get().records();
    ASSERT_EQ(records.size(), 2u);
    EXPECT_EQ(records[0].path, SharedPath());
    EXPECT_EQ(records[0].type, "image/*");
    EXPECT_EQ(records[1].message, "only words");
    EXPECT_EQ(records[1].path, "");
    EXPECT_EQ(records[1].type, "text/plain");
    EXPECT_EQ(platform::Clipboard::Get().GetText(), "only words");
    EXPECT_EQ(platform::UrlOpener::Get().opened().size(), 1u) << "the picture's folder, once";
    EXPECT_TRUE(log.Contains(platform::LogLevel::Warning, "--- Share texture is null...."));

    // The first three bytes fill one group, aGkh; the single 0xff left over gives /w and two
    // padding signs.
    EXPECT_EQ(VShare::BytesToBase64({'h', 'i', '!', 0xff}), "aGkh/w==");
    EXPECT_EQ(VShare::Textrue2DToBase64(*picture),
              VShare::BytesToBase64(platform::ImageCodec::EncodePng(*picture)));

    // The type depends on the file as well as on its name: the written PNG is an image, while
    // gone.png, which doesn't exist, falls back to plain text.
    EXPECT_EQ(VShareAgentDesktop::ContentType(SharedPath()), "image/*");
    data.Put("note.txt", "x");
    EXPECT_EQ(VShareAgentDesktop::ContentType(data.File("note.txt")), "text/plain");
    EXPECT_EQ(VShareAgentDesktop::ContentType(data.File("gone.png")), "text/plain");
}

TEST_F(ShareManagerTest, ScreenshotIsWrittenToTheDataFolderAndHandedOver) {
    platform::TexturePtr shot;
    manager()->GetScreenshot([&](platform::TexturePtr picture) { shot = std::move(picture); });
    // The picture arrives through the callback while frames run, so shot is read only after these
    // steps.
    Step(2);
    ASSERT_TRUE(shot);
    EXPECT_EQ(shot->width(), 1080);
    EXPECT_EQ(shot->height(), 1920);
    EXPECT_TRUE(std::filesystem::exists(ShareManager::ScreenshotPath()));
    EXPECT_EQ(std::filesystem::path(ShareManager::ScreenshotPath()).parent_path(),
              std::filesystem::path(platform::Application::persistentDataPath()));
}

}  // namespace
