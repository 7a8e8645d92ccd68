/*
 * Lets the user pick a mask shape and cuts a captured photo to it. Show fills the rows and raises
 * the selection signal for the first shape, OnSelect turns an id into m_mask and the sprite shown
 * over the photo, and Composite later puts that mask's alpha on the capture. While m_mask is null,
 * the panel's Composite returns null.
 */
#include "journal/PhotoShapePanel.h"

#include <algorithm>
#include <cmath>

#include "data/ConfigManager.h"
#include "data/PhotoData.h"
#include "framework/ResourcesManager.h"
#include "framework/UIMessage.h"
#include "journal/PhotoShapeItem.h"
#include "journal/PickerList.h"
#include "platform/core/Node.h"
#include "platform/ui/Image.h"
#include "platform/ui/RawImage.h"
#include "profile/UserInfoManager.h"

using namespace platform;

PLATFORM_REGISTER_COMPONENT(PhotoShapePanel);

namespace {
constexpr int kFirstShape{1};
}  // namespace

Signal<int>& PhotoShapePanel::SelectEvent() const {
    return UIMessage::OnSelectShape;
}

void PhotoShapePanel::Show(const std::shared_ptr<PhotoData>& photo) {
    ShowPhoto(photo);
    PickerList::Show(content.get(), itemList, UserInfoManager::Instance()->UserPhotoShapes(),
                     [&](PhotoShapeItem& row, const auto& shape) {
                         row.Init(photo, shape->id, ResourcesManager::GetShapeUISprite(shape->ui));
                     });
    SetImageSize(true);
    ShowOverlays(true);
    // The first shape's row chooses itself; the panel follows the event.
    for (auto& row : itemList)
        if (row && row->node()->activeSelf() && row->OptionId() == kFirstShape) {
            // Hidden rows are kept for reuse and can still carry an old id, hence the active check
            // above.
            UIMessage::OnSelectShape.Raise(kFirstShape);
            break;
        }
}

void PhotoShapePanel::OnSelect(int id) {
    // An id that is not in the table leaves the current mask and sprite as they were.
    for (const auto& row : ConfigManager::dataPhotoShapes.datas) {
        if (row->id != id) continue;
        // A null texture clears the sprite below and makes Composite return null.
        m_mask = ResourcesManager::GetTexture(row->texture);
        if (Image* mask = maskImage.get())
            mask->SetSprite(
                m_mask
                    ? Sprite::Create(m_mask, {0, 0, float(m_mask->width()), float(m_mask->height())}, {0, 0})
                    : nullptr);
        return;
    }
}

void PhotoShapePanel::SetImageSize(bool init) {
    Vec2 pixels{};
    if (photoData && photoData->texture)
        pixels = {float(photoData->texture->width()), float(photoData->texture->height())};
    // With no photo or texture the size passed on is (0, 0).
    FitImage(pixels);
    if (init)
        if (Node* area = imageContent.get()) area->rectTransform().SetAnchoredPosition({0, 0});
}

void PhotoShapePanel::ShowOverlays(bool shown) {
    if (Image* mask = maskImage.get()) mask->node()->SetActive(shown);
}

TexturePtr PhotoShapePanel::Composite(const Texture2D& capture) const {
    return m_mask ? Composite(capture, *m_mask) : nullptr;
}

TexturePtr PhotoShapePanel::Composite(const Texture2D& capture, const Texture2D& mask) {
    int w = capture.width(), h = capture.height();
    // Keeps w out of the division as zero, and keeps the clamps below from getting an upper bound
    // of -1.
    if (w <= 0 || h <= 0 || mask.width() <= 0 || mask.height() <= 0) return nullptr;
    // The ratio of the widths serves both axes, so the mask keeps its proportions. For a 200x400
    // capture and a 100x100 mask, e is 0.5: row 100 reads mask row 50, while row 300 gives 150 and
    // is clamped to 99, repeating the mask's last row.
    float e = static_cast<float>(mask.width()) / static_cast<float>(w);
    auto cut = Texture2D::Create(w, h);
    for (int j = 0; j < h; ++j)
        for (int i = 0; i < w; ++i) {
            int a = std::clamp(static_cast<int>(std::floor(e * i)), 0, mask.width() - 1);
            int b = std::clamp(static_cast<int>(std::floor(e * j)), 0, mask.height() - 1);
            Color32 p = capture.GetPixel32(i, j);
            // The capture's own alpha is dropped; only the mask decides opacity.
            cut->SetPixel32(i, j, {p.r, p.g, p.b, mask.GetPixel32(a, b).a});
        }
    cut->Apply();
    return cut;
}
