/*
 * Lets the user put a frame around a photo and builds the framed picture pixel by pixel. Selecting
 * a frame loads its art and its mask, which serve both as the overlays on screen and as the inputs
 * of the cut. The base panel captures the screen with those overlays hidden, then calls Composite
 * to put the frame back at the capture's resolution.
 */
#include "journal/PhotoFramePanel.h"

#include <algorithm>
#include <cmath>

#include "data/ConfigManager.h"
#include "data/PhotoData.h"
#include "framework/ResourcesManager.h"
#include "framework/UIMessage.h"
#include "journal/PhotoFrameItem.h"
#include "journal/PickerList.h"
#include "platform/assets/FieldVisitor.h"
#include "platform/core/Node.h"
#include "platform/ui/Image.h"
#include "profile/UserInfoManager.h"

using namespace platform;

PLATFORM_REGISTER_COMPONENT(PhotoFramePanel);

namespace {
// A frame id, matched against the configured rows by OnSelect, not a position in the list.
constexpr int kFirstFrame{1};

int Clamped(float v, int size) {
    return std::clamp(static_cast<int>(std::floor(v)), 0, size - 1);
}
}  // namespace

void PhotoFramePanel::VisitFields(FieldVisitor& v) {
    PhotoCutPanel::VisitFields(v);
    v.Field("backgroundImage", backgroundImage);
}

Signal<int>& PhotoFramePanel::SelectEvent() const {
    return UIMessage::OnSelectFrame;
}

void PhotoFramePanel::Show(const std::shared_ptr<PhotoData>& photo) {
    ShowPhoto(photo);
    PickerList::Show(content.get(), itemList, UserInfoManager::Instance()->UserPhotoFrames(),
                     [&](PhotoFrameItem& row, const auto& frame) {
                         row.Init(photo, frame->id, ResourcesManager::GetPhotoFrameUISprite(frame->ui));
                     });
    // Needs the photo stored by ShowPhoto, whose texture gives the size to fit.
    SetImageSize(true);
    ShowOverlays(true);
    // The first frame is chosen at first: its row marks itself and the panel shows it.
    UIMessage::OnSelectFrame.Raise(kFirstFrame);
}

void PhotoFramePanel::OnSelect(int id) {
    // Searches every configured frame, not just the user's own; an id no row has leaves the
    // current frame and mask in place.
    for (const auto& row : ConfigManager::dataPhotoFrames.datas) {
        if (row->id != id) continue;
        m_mask = ResourcesManager::GetTexture(row->alphaTex);
        m_frame = ResourcesManager::GetTexture(row->texture);
        if (Image* mask = maskImage.get())
            mask->SetSprite(
                m_mask
                    ? Sprite::Create(m_mask, {0, 0, float(m_mask->width()), float(m_mask->height())}, {0, 0})
                    : nullptr);
        if (Image* art = backgroundImage.get())
            art->SetSprite(m_frame ? Sprite::Create(m_frame,
                                                    {0, 0, float(m_frame->width()), float(m_frame->height())},
                                                    {0, 0})
                                   : nullptr);
        return;
    }
}

void PhotoFramePanel::SetImageSize(bool init) {
    if (init) {
        if (Node* area = imageContent.get()) {
            area->rectTransform().SetAnchoredPosition({0, 0});
            initImageContentSize = area->rectTransform().sizeDelta();
        }
        // Measured only at opening, so later zooming still scales from the full photo after Next
        // has replaced the photo's texture with the smaller cut.
        if (photoData && photoData->texture)
            initTextureSize = {float(photoData->texture->width()), float(photoData->texture->height())};
    }
    FitImage(initTextureSize);
}

void PhotoFramePanel::ShowOverlays(bool shown) {
    if (Image* mask = maskImage.get()) mask->node()->SetActive(shown);
    if (Image* art = backgroundImage.get()) art->node()->SetActive(shown);
}

TexturePtr PhotoFramePanel::Composite(const Texture2D& capture) const {
    // Until a frame with both pictures is loaded there is nothing to cut, and the photo stays as
    // it was.
    if (!m_frame || !m_mask) return nullptr;
    return Composite(capture, *m_frame, *m_mask);
}

TexturePtr PhotoFramePanel::Composite(const Texture2D& capture, const Texture2D& frame,
                                      const Texture2D& mask) {
    int w = capture.width(), h = capture.height();
    if (w <= 0 || h <= 0 || mask.width() <= 0 || mask.height() <= 0 || frame.width() <= 0 ||
        frame.height() <= 0)
        return nullptr;
    // One scale serves both axes. With a mask 600 wide and a capture 300 wide, sc is 2 and pixel
    // (10, 20) samples (20, 40); in a mask 500 high, row 299 would sample 598 and is clamped to
    // 499.
    float sc = static_cast<float>(mask.width()) / static_cast<float>(w);
    auto cut = Texture2D::Create(w, h);
    for (int j = 0; j < h; ++j)
        for (int i = 0; i < w; ++i) {
            Color32 f = frame.GetPixel32(Clamped(sc * i, frame.width()), Clamped(sc * j, frame.height()));
            // Frame pixels are copied with their own alpha, not blended, so even a faint one
            // replaces the photo there.
            if (f.a != 0) {
                cut->SetPixel32(i, j, f);
                continue;
            }
            Color32 m = mask.GetPixel32(Clamped(sc * i, mask.width()), Clamped(sc * j, mask.height()));
            Color32 p = capture.GetPixel32(i, j);
            // The mask gives only its alpha, which makes the photo transparent outside the
            // opening; its colours are ignored.
            cut->SetPixel32(i, j, {p.r, p.g, p.b, m.a});
        }
    cut->Apply();
    return cut;
}
