#pragma once

#include <memory>
#include <vector>

#include "framework/UIPanelBase.h"
#include "platform/core/SignalToken.h"
#include "platform/render/Material.h"

namespace platform {
class Button;
class Node;
class RawImage;
}  // namespace platform

class PhotoFilterItem;
struct PhotoData;

// The colour filter of a photo, chosen from every configured filter and shown on a preview.
// Completing it makes the cut picture the photo's own.
class PhotoFilterPanel : public UIPanelBase {
    PLATFORM_COMPONENT(PhotoFilterPanel)
public:
    static constexpr float MAX_WIDTH{930};
    static constexpr float MAX_HEIGHT{1050};

    platform::Ref<platform::Node> content{};
    platform::Ref<platform::RawImage> image{};
    platform::Ref<platform::Button> doneButton{};
    platform::Ref<platform::Button> closeButton{};

    std::vector<platform::Ref<PhotoFilterItem>> itemList{};
    std::shared_ptr<PhotoData> currentPhoto{};

    void Show(const std::shared_ptr<PhotoData>& photo);
    void Complete();
    // The material of a DataPhotoFilter row; nullptr for 0 or an id no row has.
    static platform::MaterialPtr FilterMaterial(int filterId);
    void OnClosePanel() override;

    void VisitFields(platform::FieldVisitor& v) override;

protected:
    void OnCreated() override;
    void AddListener() override;
    void RemoveListener() override;

private:
    void OnSelectFliter(int filterId);

    platform::SignalToken m_filterToken{};
};
