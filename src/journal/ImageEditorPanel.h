#pragma once

#include <memory>
#include <vector>

#include "framework/UIPanelBase.h"

namespace platform {
class Button;
class Node;
class RawImage;
}  // namespace platform

class PhotoDisplayItem;
struct PhotoData;

// The photo editor: the photos picked since it opened as thumbnails, the selected one large, its
// frame, shape and filter; completing it puts every photo on the page.
class ImageEditorPanel : public UIPanelBase {
    PLATFORM_COMPONENT(ImageEditorPanel)
public:
    static constexpr float MAX_WIDTH{930};
    static constexpr float MAX_HEIGHT{1050};
    // Photos placed together lie this far apart, right and down.
    static constexpr float PHOTO_OFFSET{50};

    // --- set in the panel template ---------------------------------------------------------------
    platform::Ref<platform::RawImage> image{};
    platform::Ref<platform::Node> smallDisplay{};
    platform::Ref<platform::Button> addPhotoButton{};
    platform::Ref<platform::Button> frameButton{};
    platform::Ref<platform::Button> shapeButton{};
    platform::Ref<platform::Button> completeButton{};
    platform::Ref<platform::Button> closeButton{};

    // --- state -----------------------------------------------------------------------------------
    std::vector<platform::Ref<PhotoDisplayItem>> itemList{};
    platform::Ref<PhotoDisplayItem> currentPhoto{};

    void SetImage(const std::shared_ptr<PhotoData>& photo);
    void SelectPhoto(PhotoDisplayItem* item);
    // The filter panel completed: the cut becomes the current photo's own picture.
    void SetCutImage();
    void AddPhoto();
    void AddFrame();
    void AddShape();
    void Complete();
    void OnClosePanel() override;

    void VisitFields(platform::FieldVisitor& v) override;

protected:
    void OnCreated() override;

private:
    void ShowPreview(const PhotoData& photo);
    PhotoDisplayItem* TakeThumbnail();

    // Every thumbnail made, shown or not: closing hides them for the next photos.
    std::vector<platform::Ref<PhotoDisplayItem>> m_made{};
};
