/*
 * Gathers photos as thumbnails, previews the current one and finally places them all on the page.
 * SetImage adds a photo and makes it current; the frame and shape panels then work on that photo's
 * shared data, and SetCutImage takes over the cut result. Complete turns the listed photos into
 * page images before it closes the panel. Closing empties the list and the preview, while m_made
 * keeps the thumbnail rows for reuse.
 */
#include "journal/ImageEditorPanel.h"

#include "data/FileUtil.h"
#include "data/PhotoData.h"
#include "framework/ResourcesManager.h"
#include "framework/UIManager.h"
#include "journal/NotepadImageData.h"
#include "journal/NotepadManager.h"
#include "journal/PhotoDisplayItem.h"
#include "journal/PhotoFilterPanel.h"
#include "journal/PhotoFramePanel.h"
#include "journal/PhotoShapePanel.h"
#include "journal/TemplateEditorPanel.h"
#include "journal/TemplateImage.h"
#include "platform/assets/AssetCatalogue.h"
#include "platform/assets/FieldVisitor.h"
#include "platform/core/Node.h"
#include "platform/core/Runtime.h"
#include "platform/ui/Button.h"
#include "platform/ui/RawImage.h"

using namespace platform;

PLATFORM_REGISTER_COMPONENT(ImageEditorPanel);

namespace {
void ReleaseUnused() {
    // Without a running Runtime there is no asset service to ask.
    if (Runtime::HasCurrent()) Runtime::Current().Service<AssetCatalogue>().UnloadUnused();
}
}  // namespace

void ImageEditorPanel::VisitFields(FieldVisitor& v) {
    UIPanelBase::VisitFields(v);
    v.Field("image", image);
    v.Field("smallDisplay", smallDisplay);
    v.Field("addPhotoButton", addPhotoButton);
    v.Field("frameButton", frameButton);
    v.Field("shapeButton", shapeButton);
    v.Field("completeButton", completeButton);
    v.Field("closeButton", closeButton);
}

void ImageEditorPanel::OnCreated() {
    UIPanelBase::OnCreated();
    if (addPhotoButton) addPhotoButton->onClick.Connect(this, &ImageEditorPanel::AddPhoto);
    if (frameButton) frameButton->onClick.Connect(this, &ImageEditorPanel::AddFrame);
    if (shapeButton) shapeButton->onClick.Connect(this, &ImageEditorPanel::AddShape);
    if (completeButton) completeButton->onClick.Connect(this, &ImageEditorPanel::Complete);
    if (closeButton) closeButton->onClick.Connect(this, &ImageEditorPanel::ClosePanel);
}

PhotoDisplayItem* ImageEditorPanel::TakeThumbnail() {
    // Destroyed rows are dropped first, so the loop below can use each remaining reference without
    // a check.
    std::erase_if(m_made, [](const Ref<PhotoDisplayItem>& item) { return !item; });
    // An inactive row counts as free. The caller must activate the row it receives, or the next
    // call would hand out the same one again.
    for (auto& item : m_made)
        if (!item->node()->activeSelf()) return item.get();
    auto* made = ResourcesManager::Instantiate<PhotoDisplayItem>(smallDisplay.get());
    if (made) m_made.emplace_back(made);
    return made;
}

void ImageEditorPanel::SetImage(const std::shared_ptr<PhotoData>& photo) {
    if (!photo || !photo->texture) return;
    PhotoDisplayItem* item = TakeThumbnail();
    if (!item) return;
    // The number is the list size before adding, so the first photo is called Photo0.
    item->node()->SetName("Photo" + std::to_string(itemList.size()));
    // A reused row may sit anywhere among its siblings; moving it last keeps the display in the
    // order of itemList.
    item->node()->SetAsLastSibling();
    item->node()->SetActive(true);
    item->Init(photo);
    itemList.emplace_back(item);
    currentPhoto = item;
    ShowPreview(*photo);
    // ShowPreview leaves the material alone, so the filter of the photo shown before has to be
    // taken off here.
    if (RawImage* preview = image.get()) preview->SetMaterial(nullptr);
    ReleaseUnused();
}

void ImageEditorPanel::ShowPreview(const PhotoData& photo) {
    RawImage* preview = image.get();
    if (!preview) return;
    preview->SetTexture(photo.texture);
    // Without a texture the preview keeps its old size, as there are no dimensions to fit.
    if (photo.texture)
        preview->rectTransform().SetSizeDelta(
            TemplateImage::FitSize(float(photo.texture->width()), float(photo.texture->height())));
}

void ImageEditorPanel::SelectPhoto(PhotoDisplayItem* item) {
    if (!item || !item->data) return;
    currentPhoto = item;
    ShowPreview(*item->data);
    // The filter belongs to the photo, so its material is looked up again on each selection.
    if (RawImage* preview = image.get())
        preview->SetMaterial(PhotoFilterPanel::FilterMaterial(item->data->fliterID));
}

// Expects the cut picture to be in photo.texture already, and refreshes both the preview and the
// thumbnail from it.
void ImageEditorPanel::SetCutImage() {
    PhotoDisplayItem* item = currentPhoto.get();
    if (!item || !item->data) return;
    PhotoData& photo = *item->data;
    ShowPreview(photo);
    if (RawImage* preview = image.get())
        preview->SetMaterial(PhotoFilterPanel::FilterMaterial(photo.fliterID));
    // The cut picture becomes the new original, so work that starts from originalTexture no longer
    // sees the parts cut away.
    photo.originalTexture = photo.texture;
    photo.isCut = true;
    item->UpdateMat();
}

void ImageEditorPanel::AddPhoto() {
    NotepadManager::Instance()->CreateImageFromGallery(nullptr);
}

void ImageEditorPanel::AddFrame() {
    PhotoDisplayItem* item = currentPhoto.get();
    if (!item || !item->data) return;
    // The panel is given the shared data, not a copy, so it works on the very photo listed here.
    if (auto* frames = UIManager::ShowPanel<PhotoFramePanel>()) frames->Show(item->data);
}

void ImageEditorPanel::AddShape() {
    PhotoDisplayItem* item = currentPhoto.get();
    if (!item || !item->data) return;
    if (auto* shapes = UIManager::ShowPanel<PhotoShapePanel>()) shapes->Show(item->data);
}

void ImageEditorPanel::Complete() {
    NotepadManager* manager = NotepadManager::Instance();
    auto* editor = UIManager::GetUIPanel<TemplateEditorPanel>();
    float dx = 0, dy = 0;
    for (auto& item : itemList) {
        if (!item || !item->data) continue;
        PhotoData& photo = *item->data;
        // Scaling comes first, because the record and the page element are both made from the
        // photo afterwards.
        FileUtil::ScalePhoto(photo);
        auto record = manager->CreateImage(photo, dx, dy);
        // The record is made even when the editor panel is absent; only the visible element is
        // then left out.
        if (record && editor) editor->CreateImage(record, photo.texture);
        // Each photo is shifted so that it does not cover the one before: the third lands at twice
        // PHOTO_OFFSET in x and minus twice in y. Skipped rows use up no step.
        dx += PHOTO_OFFSET;
        dy -= PHOTO_OFFSET;
    }
    // Closing has to come last, since OnClosePanel deletes the photos and clears the list this
    // loop reads.
    ClosePanel();
}

void ImageEditorPanel::OnClosePanel() {
    if (RawImage* preview = image.get()) {
        // The preview lets go of its texture and material before the photos are deleted, so it
        // does not go on showing a deleted one.
        preview->SetTexture(nullptr);
        preview->SetMaterial(nullptr);
    }
    for (auto& item : itemList)
        if (item) item->DeletePhoto();
    itemList.clear();
    currentPhoto = nullptr;
    // Runs after the list and the preview have dropped their references, so that what only they
    // held can be unloaded.
    ReleaseUnused();
}
