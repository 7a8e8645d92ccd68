#pragma once

#include <memory>

#include "platform/assets/ComponentRegistry.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace platform {
class Button;
class RawImage;
}  // namespace platform

struct PhotoData;

// A thumbnail of the photo editor: the photo's centred square, with the photo's filter.
class PhotoDisplayItem : public platform::Component {
    PLATFORM_COMPONENT(PhotoDisplayItem)
public:
    platform::Ref<platform::RawImage> image{};
    platform::Ref<platform::Button> button{};
    std::shared_ptr<PhotoData> data{};

    void Init(const std::shared_ptr<PhotoData>& photo);
    // The thumbnail drawn again from the photo's picture, with its filter's material.
    void UpdateMat();
    // The thumbnail's button: the photo becomes the editor's current one.
    void Select();
    // Empty and hidden; its photo is dropped.
    void DeletePhoto();

    void VisitFields(platform::FieldVisitor& v) override;

protected:
    void Awake() override;
};
