/*
 * Follows a photo from the picker to the page: cutting it with a frame or a shape, choosing a
 * filter, fitting the preview and storing the finished picture. The first tests call the pixel and
 * size functions directly with small textures whose results can be worked out by hand. The later
 * ones run the real panels, where a cut first changes only the photo's current texture and becomes
 * lasting when the filter panel completes. The last test checks that closed panels release the
 * photo.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "data/FileUtil.h"
#include "data/PhotoData.h"
#include "framework/UIMessage.h"
#include "journal/ImageEditorPanel.h"
#include "journal/NotepadImageData.h"
#include "journal/PhotoDisplayItem.h"
#include "journal/PhotoFilterItem.h"
#include "journal/PhotoFilterPanel.h"
#include "journal/PhotoFrameItem.h"
#include "journal/PhotoFramePanel.h"
#include "journal/PhotoShapePanel.h"
#include "journal/TemplateImage.h"
#include "journal/ToolsFixture.h"
#include "platform/render/ImageCodec.h"
#include "platform/services/Gallery.h"
#include "platform/ui/Image.h"
#include "platform/ui/RawImage.h"

namespace {

using platform::Color32;
using platform::Texture2D;
using platform::TexturePtr;

TexturePtr Filled(int w, int h, Color32 c) {
    auto t = Texture2D::Create(w, h);
    t->Fill(c);
    t->Apply();
    return t;
}

// A capture whose every pixel names its place: red = x, green = y.
TexturePtr Capture(int w, int h) {
    auto t = Texture2D::Create(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) t->SetPixel32(x, y, {uint8_t(x * 10), uint8_t(y * 10), 99, 255});
    t->Apply();
    return t;
}

class PhotoPipelineTest : public journal_test::ToolsFixture {
protected:
    // Both textures start as the same object, which is the state of a photo that has not been cut.
    std::shared_ptr<PhotoData> Photo(int w, int h) {
        auto photo = std::make_shared<PhotoData>();
        photo->texture = Filled(w, h, {120, 160, 200, 255});
        photo->originalTexture = photo->texture;
        return photo;
    }
};

TEST_F(PhotoPipelineTest, AFrameCutTakesTheArtWherePaintedElseThePhotoWithTheMasksAlpha) {
    // An 8 × 8 frame painted on its left column; its mask half opaque inside, clear outside.
    auto frame = Filled(8, 8, {0, 0, 0, 0});
    // The frame and mask are twice the capture's size, so capture pixel (x, y) reads them at (2x,
    // 2y). The painted column covers x = 0, and the half-opaque square covers 2 to 5 both ways.
    for (int y = 0; y < 8; ++y) frame->SetPixel32(0, y, {255, 0, 0, 255});
    auto mask = Filled(8, 8, {255, 255, 255, 0});
    for (int y = 2; y < 6; ++y)
        for (int x = 2; x < 6; ++x) mask->SetPixel32(x, y, {255, 255, 255, 128});
    auto cut = PhotoFramePanel::Composite(*Capture(4, 4), *frame, *mask);
    ASSERT_TRUE(cut);
    EXPECT_EQ(cut->width(), 4);
    EXPECT_EQ(cut->GetPixel32(0, 2), (Color32{255, 0, 0, 255})) << "the art at (0, 4)";
    EXPECT_EQ(cut->GetPixel32(1, 1), (Color32{10, 10, 99, 128})) << "the photo under the mask at (2, 2)";
    EXPECT_EQ(cut->GetPixel32(3, 3).a, 0) << "outside the mask at (6, 6)";

    // A mask of another aspect is sampled within its bounds; a mask with no pixels cuts nothing.
    auto wide = Filled(8, 2, {255, 255, 255, 200});
    auto cutWide = PhotoFramePanel::Composite(*Capture(4, 4), *Filled(8, 2, {0, 0, 0, 0}), *wide);
    ASSERT_TRUE(cutWide);
    // Each axis scales by itself: x is 3 * 8 / 4 = 6 and y is 3 * 2 / 4 = 1, the mask's last row.
    // Using the horizontal ratio for y would give 6, far outside the two rows.
    EXPECT_EQ(cutWide->GetPixel32(3, 3), (Color32{30, 30, 99, 200}));
    // A mask with zero width gives no texture at all, so callers must be ready for an empty
    // result.
    EXPECT_FALSE(PhotoFramePanel::Composite(*Capture(4, 4), *frame, *Texture2D::Create(0, 8)));
}

TEST_F(PhotoPipelineTest, AShapeCutKeepsThePhotosColourWithTheMasksAlpha) {
    // Only the quarter below 8 in both directions is opaque. Capture pixel (1, 1) reads the mask
    // at (4, 4), inside it, and (2, 3) reads (8, 12), outside it.
    auto mask = Filled(16, 16, {255, 255, 255, 0});
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x) mask->SetPixel32(x, y, {255, 255, 255, 255});
    auto cut = PhotoShapePanel::Composite(*Capture(4, 4), *mask);
    ASSERT_TRUE(cut);
    EXPECT_EQ(cut->GetPixel32(1, 1), (Color32{10, 10, 99, 255}));
    // Outside the shape only the alpha drops to 0; the photo's colour stays in the pixel.
    EXPECT_EQ(cut->GetPixel32(2, 3), (Color32{20, 30, 99, 0}));
    auto tall = Filled(2, 9, {255, 255, 255, 77});
    ASSERT_TRUE(PhotoShapePanel::Composite(*Capture(4, 4), *tall));
    // On the 2 by 9 mask, pixel (3, 3) reads column 3 * 2 / 4 = 1 and row 3 * 9 / 4 = 6, both
    // within bounds.
    EXPECT_EQ(PhotoShapePanel::Composite(*Capture(4, 4), *tall)->GetPixel32(3, 3).a, 77);
    EXPECT_FALSE(PhotoShapePanel::Composite(*Capture(4, 4), *Texture2D::Create(5, 0)));
}

TEST_F(PhotoPipelineTest, PreviewsFitTheBox) {
    struct Case {
        float w, h, fw, fh;
    } cases[] = {
        {2048, 1536, 930, 697.5f}, {1000, 2000, 525, 1050}, {900, 1000, 900, 1000}, {1024, 1024, 1050, 1050}};
    for (const auto& c : cases) {
        // The landscape photo is scaled by 930 / 2048, so its height is 1536 * 930 / 2048 = 697.5.
        // The tall one is scaled by 1050 / 2000, 900 by 1000 stays as it is, and the square grows
        // to 1050 on both sides.
        auto size = TemplateImage::FitSize(c.w, c.h);
        EXPECT_FLOAT_EQ(size.x, c.fw) << c.w << "x" << c.h;
        EXPECT_FLOAT_EQ(size.y, c.fh) << c.w << "x" << c.h;
    }
}

TEST_F(PhotoPipelineTest, AFilterIsChosenShownAndRemovedByASecondTap) {
    // The material is registered before the panel opens, so that choosing the filter can find it
    // by name.
    ResourcesManager::materialDictionary["Gray"] = std::make_shared<platform::Material>();
    auto photo = Photo(40, 30);
    auto* filters = UIManager::ShowPanel<PhotoFilterPanel>();
    filters->Show(photo);
    ASSERT_EQ(filters->itemList.size(), 2u);
    PhotoFilterItem* gray = filters->itemList[1].get();
    gray->Select();
    // The photo stores the filter's id, not its place in the list: the second item has id 2. An id
    // of 0 means that no filter is chosen.
    EXPECT_EQ(photo->fliterID, 2);
    EXPECT_EQ(filters->image->material(), ResourcesManager::materialDictionary["Gray"]);
    EXPECT_TRUE(gray->select->activeSelf());
    EXPECT_FALSE(filters->itemList[0]->select->activeSelf());
    gray->Select();
    EXPECT_EQ(photo->fliterID, 0);
    EXPECT_EQ(filters->image->material(), nullptr);
    EXPECT_FALSE(gray->select->activeSelf());
    EXPECT_EQ(photo->texture->width(), 40) << "a filter never changes the pixels";
}

TEST_F(PhotoPipelineTest, PhotosCompletedTogetherLieFiftyApartFromThePageCentreWithTheirPictures) {
    auto* photos = UIManager::ShowPanel<ImageEditorPanel>();
    for (auto size : {std::pair{2048, 1536}, {300, 200}, {200, 300}})
        photos->SetImage(Photo(size.first, size.second));
    ASSERT_EQ(photos->itemList.size(), 3u);
    // The photo added last becomes the current one.
    EXPECT_EQ(photos->currentPhoto.get(), photos->itemList[2].get());
    photos->Complete();
    const auto& images = Page()->imageDatas;
    ASSERT_EQ(images.size(), 3u);
    float centre = notes->CenterPosition();
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        // Each further photo moves 50 right and 50 down, so the third lies at x = 100 and 100
        // below the centre, and none hides another completely.
        EXPECT_FLOAT_EQ(images[i]->position.x, 50.0f * i);
        EXPECT_FLOAT_EQ(images[i]->position.y, centre - 50.0f * i);
        EXPECT_TRUE(std::filesystem::exists(GameConfig::ImageFilePath(images[i]->id)));
    }
    auto stored = FileUtil::GetLocalTexture(images[0]->id);
    ASSERT_TRUE(stored);
    // The 2048 by 1536 photo is halved to 1024 by 768, which keeps its proportions.
    EXPECT_EQ(stored->width(), 1024) << "scaled to at most 1024";
    EXPECT_EQ(stored->height(), 768);
    int shown = 0;
    // The list may hold empty or inactive views, so only the active ones are counted.
    for (auto& view : editor->ImageList) shown += view && view->node()->activeSelf();
    EXPECT_EQ(shown, 3);
}

TEST_F(PhotoPipelineTest, APictureThatDoesNotDecodeShowsNothingAndLeavesThePage) {
    std::string junk = data.File("broken.png");
    ASSERT_TRUE(platform::AtomicFile::Write(junk, "not a picture"));
    // The gallery's answer is set up before the button is pressed, because the press asks for a
    // picture.
    platform::Gallery::Get().AnswerNext(junk);
    editor->PictureButton();
    Step(3);
    EXPECT_FALSE(UIManager::GetUIPanel<ImageEditorPanel>());
    EXPECT_TRUE(Page()->imageDatas.empty());
    EXPECT_TRUE(log.Contains(platform::LogLevel::Warning, "broken.png"));
}

TEST_F(PhotoPipelineTest, AFrameCutBecomesThePhotoOnlyWhenTheFilterPanelCompletes) {
    ResourcesManager::textureDictionary["Frame1"] = Filled(64, 64, {0, 0, 0, 0});
    ResourcesManager::textureDictionary["FrameMask1"] = Filled(64, 64, {255, 255, 255, 255});
    auto* photos = UIManager::ShowPanel<ImageEditorPanel>();
    auto photo = Photo(400, 300);
    // Keeps the uncut texture, to tell later whether the photo has been given a new one.
    auto original = photo->texture;
    photos->SetImage(photo);
    photos->AddFrame();
    auto* frames = UIManager::GetUIPanel<PhotoFramePanel>();
    ASSERT_NE(frames, nullptr);
    ASSERT_EQ(frames->itemList.size(), 2u);
    EXPECT_EQ(frames->itemList[0]->frameID(), 2) << "owned frames in their order";
    EXPECT_TRUE(frames->itemList[1]->select->activeSelf()) << "frame 1 is chosen at first";
    // The panel gets time to open before Next; the size of the cut comes from where the mask lies
    // on screen.
    Step(30);
    frames->Next();
    Step(4);
    ASSERT_NE(photo->texture, original);
    auto rect = frames->maskImage->rectTransform().WorldRect();
    // The cut is as wide as the mask's rectangle on screen, cut down to a whole number, and not
    // the photo's 400 pixels.
    EXPECT_EQ(photo->texture->width(), static_cast<int>(rect.width));
    auto* filters = UIManager::GetUIPanel<PhotoFilterPanel>();
    ASSERT_NE(filters, nullptr);
    auto cut = photo->texture;
    filters->Complete();
    EXPECT_EQ(photo->texture, cut);
    // Completing the filter panel makes the cut the new original, so later cancelled cuts fall
    // back to it and not to the uncut photo.
    EXPECT_EQ(photo->originalTexture, cut);
    EXPECT_TRUE(photo->isCut);

    // Another cut, then the frame panel closed without the filter's completion: as before.
    photos->AddFrame();
    Step(30);
    UIManager::GetUIPanel<PhotoFramePanel>()->Next();
    Step(4);
    // The second cut is already in the photo's texture at this point, so closing has to put the
    // earlier one back.
    EXPECT_NE(photo->texture, cut);
    UIManager::ClosePanel<PhotoFilterPanel>();
    UIManager::ClosePanel<PhotoFramePanel>();
    EXPECT_EQ(photo->texture, cut);
}

// Panels stay made for their next opening: closed, none of them may keep a photo's pixels.
TEST_F(PhotoPipelineTest, ClosedPhotoPanelsKeepNoPhoto) {
    ResourcesManager::textureDictionary["Frame1"] = Filled(64, 64, {0, 0, 0, 0});
    ResourcesManager::textureDictionary["FrameMask1"] = Filled(64, 64, {255, 255, 255, 255});
    auto* photos = UIManager::ShowPanel<ImageEditorPanel>();
    // A weak pointer watches the photo without keeping it alive.
    std::weak_ptr<PhotoData> watched;
    {
        // The block ends the test's own ownership, so from then on only the panels and what they
        // use can keep the photo.
        auto photo = Photo(400, 300);
        watched = photo;
        photos->SetImage(photo);
    }
    photos->AddFrame();
    Step(30);
    UIManager::GetUIPanel<PhotoFramePanel>()->Next();
    Step(4);
    UIManager::GetUIPanel<PhotoFilterPanel>()->Complete();
    UIManager::ClosePanel<ImageEditorPanel>();
    Step(60);
    // This holds only when every owner has let go, including the frame and filter panels used on
    // the way.
    EXPECT_TRUE(watched.expired());
}

}  // namespace
