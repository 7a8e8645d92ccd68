/*
 * Draws a photo as a small square thumbnail and reports taps on it to the photo editor. Init
 * stores the photo and draws it; after the photo's texture or filter changes, UpdateMat has to run
 * again, as the thumbnail is a scaled copy of the pixels.
 */
#include "journal/PhotoDisplayItem.h"

#include <algorithm>
#include <cmath>

#include "data/PhotoData.h"
#include "data/TextureUtil.h"
#include "framework/UIManager.h"
#include "journal/ImageEditorPanel.h"
#include "journal/PhotoFilterPanel.h"
#include "platform/assets/FieldVisitor.h"
#include "platform/core/Node.h"
#include "platform/ui/Button.h"
#include "platform/ui/RawImage.h"

using namespace platform;

PLATFORM_REGISTER_COMPONENT(PhotoDisplayItem);

void PhotoDisplayItem::VisitFields(FieldVisitor& v) {
    Component::VisitFields(v);
    v.Field("image", image);
    v.Field("button", button);
}

void PhotoDisplayItem::Awake() {
    if (button) button->onClick.Connect(this, &PhotoDisplayItem::Select);
}

void PhotoDisplayItem::Init(const std::shared_ptr<PhotoData>& photo) {
    data = photo;
    UpdateMat();
}

void PhotoDisplayItem::UpdateMat() {
    RawImage* thumbnail = image.get();
    if (!thumbnail || !data || !data->texture) return;
    const Texture2D& picture = *data->texture;
    int w = picture.width(), h = picture.height();
    int side = std::min(w, h);
    // Centres the square along the longer side, rounding a half pixel up: 400 by 300 gives side
    // 300 at offset 50, and 301 by 200 gives side 200 at offset 51, ending at 251, still inside
    // the picture.
    int offset = static_cast<int>(std::ceil((std::max(w, h) - side) / 2.0));
    TexturePtr square = w >= h ? TextureUtil::CaptureTexture(picture, offset, 0, side, side)
                               : TextureUtil::CaptureTexture(picture, 0, offset, side, side);
    auto rect = thumbnail->rectTransform().rect();
    // A rect with no size yet still asks for a picture of at least 1 by 1.
    int tw = std::max(1, static_cast<int>(std::ceil(rect.width)));
    int th = std::max(1, static_cast<int>(std::ceil(rect.height)));
    thumbnail->SetTexture(square ? TextureUtil::ScaleTexture(*square, tw, th) : nullptr);
    thumbnail->SetMaterial(PhotoFilterPanel::FilterMaterial(data->fliterID));
}

void PhotoDisplayItem::Select() {
    if (auto* photos = UIManager::GetUIPanel<ImageEditorPanel>()) photos->SelectPhoto(this);
}

void PhotoDisplayItem::DeletePhoto() {
    data = nullptr;
    if (RawImage* thumbnail = image.get()) {
        thumbnail->SetTexture(nullptr);
        thumbnail->SetMaterial(nullptr);
    }
    node()->SetActive(false);
}
