/*
 * Shows one photo element of a page by tying a shared record to a texture and a raw image. Binding
 * a record applies its placement, then the texture, the filter material and the mirroring, and
 * leaves the view unselected. Flipping changes the record first and redraws from it, while copying
 * and deleting go through NotepadManager.
 */
#include "journal/TemplateImage.h"

#include <cmath>
#include <utility>

#include "data/ConfigManager.h"
#include "data/PhotoData.h"
#include "framework/ResourcesManager.h"
#include "journal/NotepadImageData.h"
#include "journal/NotepadManager.h"
#include "journal/TemplateEditorPanel.h"
#include "platform/assets/FieldVisitor.h"
#include "platform/core/Log.h"
#include "platform/core/Node.h"
#include "platform/ui/RawImage.h"

using namespace platform;

PLATFORM_REGISTER_COMPONENT(TemplateImage);

void TemplateImage::VisitFields(FieldVisitor& v) {
    TemplateBase::VisitFields(v);
    v.Field("m_image", m_image);
}

// Keeps the aspect ratio and returns a picture within both limits unchanged. Otherwise the longer
// side decides: a picture twice as wide as high becomes MAX_WIDTH by half of MAX_WIDTH, and a
// square one is scaled by its height.
Vec2 TemplateImage::FitSize(float w, float h) {
    if (w > MAX_WIDTH || h > MAX_HEIGHT) {
        if (h < w) return {MAX_WIDTH, MAX_WIDTH / w * h};
        return {MAX_HEIGHT / h * w, MAX_HEIGHT};
    }
    return {w, h};
}

void TemplateImage::CreatImage(const std::shared_ptr<NotepadImageData>& record, const TexturePtr& picture) {
    Log::Info("CreatImage");
    if (!record) return;
    if (picture) {
        Vec2 fitted = FitSize(static_cast<float>(picture->width()), static_cast<float>(picture->height()));
        SetSize(fitted.x, fitted.y);
    }
    SetImage(record, picture);
    UpdateTransform(true);
    // Has to come after SetImage, which ends by cancelling the selection.
    SetSelect();
}

void TemplateImage::SetImage(const std::shared_ptr<NotepadImageData>& record, const TexturePtr& picture) {
    imageData = record;
    dataBase = record;
    if (!record) return;
    ApplyPlacement(*record);
    UpdateTexture(picture);
    CancleSelect();
}

void TemplateImage::UpdateTexture(const TexturePtr& picture) {
    texture = picture;
    if (texture && imageData) texture->name = imageData->id;
    RawImage* image = m_image.get();
    if (!image) return;
    image->SetTexture(texture);
    // A reused view must not keep the filter of the photo it showed before.
    MaterialPtr material;
    if (imageData && imageData->filterID != 0) {
        // An unknown filter id is only logged; the material stays null, as it does for id 0.
        if (auto row = ConfigManager::dataPhotoFilters.Get(imageData->filterID))
            material = ResourcesManager::GetMaterial(row->material);
        else
            Log::Warning("TemplateImage: no photo filter " + std::to_string(imageData->filterID));
    }
    image->SetMaterial(material);
    ApplyMirror();
}

void TemplateImage::ApplyMirror() {
    RawImage* image = m_image.get();
    if (!image || !imageData) return;
    Rect uv = image->uvRect();
    // Taking the absolute value first makes repeated calls harmless: a width of -1 with mirror set
    // gives -1 again, not 1.
    float width = std::fabs(uv.width);
    uv.width = imageData->mirror ? -width : width;
    image->SetUvRect(uv);
}

void TemplateImage::FlipHorizontally() {
    if (!imageData) return;
    imageData->mirror = !imageData->mirror;
    ApplyMirror();
}

void TemplateImage::Delete() {
    TemplateBase::Delete();
    NotepadManager::Instance()->DeleteImage(imageData);
    Clear();
}

void TemplateImage::Copy() {
    CancleSelect();
    if (!imageData || !texture) return;
    PhotoData photo;
    photo.fliterID = imageData->filterID;
    photo.mirror = imageData->mirror;
    auto pixels = Texture2D::Create(texture->width(), texture->height());
    // The copied record gets its own pixels; as_const picks the read-only access to the source.
    pixels->data() = std::as_const(*texture).data();
    pixels->Apply();
    photo.texture = pixels;
    auto copy = NotepadManager::Instance()->CreateImage(photo, 0, 0);
    if (!copy) return;
    CopyTemplate(*copy, *imageData);
    if (auto* editor = node()->GetComponentInParent<TemplateEditorPanel>())
        editor->CreateImage(copy, texture);
}

// Drops the texture here and in the raw image but keeps imageData.
void TemplateImage::Clear() {
    texture = nullptr;
    if (RawImage* image = m_image.get()) image->SetTexture(nullptr);
}
