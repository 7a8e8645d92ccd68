#pragma once

#include <memory>
#include <vector>

#include "journal/PhotoCutPanel.h"

class PhotoShapeItem;

// A shape cut out of the photo: the photo keeps its colours inside the shape's mask.
class PhotoShapePanel : public PhotoCutPanel {
    PLATFORM_COMPONENT(PhotoShapePanel)
public:
    std::vector<platform::Ref<PhotoShapeItem>> itemList{};

    void Show(const std::shared_ptr<PhotoData>& photo);
    // Pixel (i, j): the capture's colour with the alpha of the mask at (⌊e·i⌋, ⌊e·j⌋), e = mask
    // width / cut width, clamped to the mask; a mask with no pixels cuts nothing.
    static platform::TexturePtr Composite(const platform::Texture2D& capture,
                                          const platform::Texture2D& mask);

protected:
    void SetImageSize(bool init) override;
    void ShowOverlays(bool shown) override;
    platform::TexturePtr Composite(const platform::Texture2D& capture) const override;
    platform::Signal<int>& SelectEvent() const override;
    void OnSelect(int id) override;

private:
    platform::TexturePtr m_mask{};
};
