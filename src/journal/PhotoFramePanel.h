#pragma once

#include <memory>
#include <vector>

#include "journal/PhotoCutPanel.h"

class PhotoFrameItem;

// A frame around the photo: the frame art over it, the photo showing through the frame's mask.
class PhotoFramePanel : public PhotoCutPanel {
    PLATFORM_COMPONENT(PhotoFramePanel)
public:
    platform::Ref<platform::Image> backgroundImage{};
    std::vector<platform::Ref<PhotoFrameItem>> itemList{};
    platform::Vec2 initTextureSize{};

    void Show(const std::shared_ptr<PhotoData>& photo);
    // Pixel (i, j) of the cut: the frame art where it is painted, else the photo under the mask
    // with the mask's alpha. Both pictures are sampled at (⌊sc·i⌋, ⌊sc·j⌋), sc = mask width / cut
    // width, clamped to each picture; a mask with no pixels cuts nothing.
    static platform::TexturePtr Composite(const platform::Texture2D& capture,
                                          const platform::Texture2D& frame, const platform::Texture2D& mask);

    void VisitFields(platform::FieldVisitor& v) override;

protected:
    void SetImageSize(bool init) override;
    void ShowOverlays(bool shown) override;
    platform::TexturePtr Composite(const platform::Texture2D& capture) const override;
    platform::Signal<int>& SelectEvent() const override;
    void OnSelect(int id) override;

private:
    platform::TexturePtr m_frame{};
    platform::TexturePtr m_mask{};
};
