/*
 * Shares pictures, text and files through the Share service and checks the records it keeps, plus
 * any file it writes. The fixture points the data path at a temporary folder, so pictures land
 * under its share subfolder and can be decoded again.
 */
#include "platform/services/Share.h"

#include <gtest/gtest.h>

#include "platform/core/Log.h"
#include "platform/core/Runtime.h"
#include "platform/render/ImageCodec.h"
#include "platform/services/Application.h"
#include "platform/services/TempFolder.h"

namespace platform {
namespace {

class ShareTest : public ::testing::Test {
protected:
    // The body runs after the members are built and the destructor body before they go, so the
    // path is set only while dir exists.
    ShareTest() { Application::SetDataPath(dir.path()); }
    ~ShareTest() override { Application::SetDataPath(""); }

    test::TempFolder dir;
    Runtime runtime;
    RecordingLog log;
};

TEST_F(ShareTest, PicturesAreWrittenAsPngAndEveryShareIsRecorded) {
    auto picture = Texture2D::Create(4, 4);
    picture->Fill({0, 128, 255, 255});
    auto first = Share::Get().SharePicture(*picture, "看我的手帐");
    auto second = Share::Get().SharePicture(*picture, "again");
    Share::Get().ShareText("text only");

    ASSERT_TRUE(first && second);
    // Sharing the same picture twice must not reuse or overwrite the first file.
    EXPECT_NE(*first, *second);
    // rfind with position 0 matches only at the start, which makes this a prefix test.
    EXPECT_EQ(first->rfind(dir.File("share/share-"), 0), 0u);
    auto decoded = ImageCodec::LoadFile(*first);
    ASSERT_TRUE(decoded);
    // PNG is lossless, so the last pixel of the 4x4 picture must match exactly.
    EXPECT_EQ(decoded->GetPixel32(3, 3), (Color32{0, 128, 255, 255}));

    auto& records = Share::Get().records();
    ASSERT_EQ(records.size(), 3u);
    EXPECT_EQ(records[0].message, "看我的手帐");
    EXPECT_EQ(records[0].path, *first);
    EXPECT_EQ(records[1].path, *second);
    EXPECT_EQ(records[2].message, "text only");
    EXPECT_EQ(records[2].path, "");
    EXPECT_EQ(records[0].type, "image/*");
    EXPECT_EQ(records[2].type, "text/plain");
    EXPECT_TRUE(log.Contains(LogLevel::Info, "text only"));
}

TEST_F(ShareTest, FileTheCallerWroteIsRecordedWithItsType) {
    // The file is never created here: the path is recorded as given.
    Share::Get().ShareFile("看这页", dir.File("shareImage.png"), "image/*");
    ASSERT_EQ(Share::Get().records().size(), 1u);
    const ShareRecord& record = Share::Get().records()[0];
    EXPECT_EQ(record.message, "看这页");
    EXPECT_EQ(record.path, dir.File("shareImage.png"));
    EXPECT_EQ(record.type, "image/*");
    EXPECT_TRUE(dir.List().empty()) << "nothing written on the caller's behalf";
}

TEST_F(ShareTest, EmptyPictureIsNotShared) {
    auto empty = Texture2D::Create(0, 0);
    // A 0x0 texture gives no path, leaves no record and logs exactly one error.
    EXPECT_EQ(Share::Get().SharePicture(*empty, "nothing"), std::nullopt);
    EXPECT_TRUE(Share::Get().records().empty());
    EXPECT_EQ(log.Count(LogLevel::Error), 1);
}

}  // namespace
}  // namespace platform
