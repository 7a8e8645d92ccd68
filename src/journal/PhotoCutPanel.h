#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "framework/UIPanelBase.h"
#include "platform/core/Math.h"
#include "platform/core/Signal.h"
#include "platform/core/SignalToken.h"
#include "platform/render/Texture2D.h"
#include "platform/routine/Routine.h"

namespace platform {
class Button;
class Image;
class Node;
class RawImage;
class Slider;
class Text;
}  // namespace platform

struct PhotoData;

// What the frame and the shape panels share: the photo under a mask, zoomed with a slider and
// moved in a scrollable area, and the cut of the masked picture out of the drawn screen.
class PhotoCutPanel : public UIPanelBase {
public:
    static constexpr float MAX_WIDTH{930};
    static constexpr float MAX_HEIGHT{1050};
    // The scrollable area is this much larger than the photo each way.
    static constexpr float SCROLL_ROOM{500};

    // --- set in the panel template ---------------------------------------------------------------
    platform::Ref<platform::Node> content{};
    platform::Ref<platform::RawImage> image{};
    platform::Ref<platform::Node> imageContent{};
    platform::Ref<platform::Image> maskImage{};
    platform::Ref<platform::Slider> sizeSlider{};
    platform::Ref<platform::Text> sliderText{};
    platform::Ref<platform::Button> nextButton{};
    platform::Ref<platform::Button> closeButton{};

    // --- state -----------------------------------------------------------------------------------
    std::shared_ptr<PhotoData> photoData{};
    platform::Vec2 initImageContentSize{};
    float scaleValue{1};

    // Cuts the masked picture and hands it to `callback` (nothing when there is nothing to cut).
    platform::Routine StartCutImage(std::function<void(platform::TexturePtr)> callback);
    void Next();
    void OnSliderChanged(float value);
    // Closing gives the photo back its picture from before the panel (or the cut a completed
    // filter panel made its own).
    void ClosePanel() override;
    void OnClosePanel() override;

    void VisitFields(platform::FieldVisitor& v) override;

protected:
    void OnCreated() override;
    void AddListener() override;
    void RemoveListener() override;

    virtual void SetImageSize(bool init) = 0;
    // The overlays drawn over the photo (the mask, the frame art): hidden for the capture.
    virtual void ShowOverlays(bool shown) = 0;
    // The cut picture from the capture under the mask; nullptr when there is nothing to cut.
    virtual platform::TexturePtr Composite(const platform::Texture2D& capture) const = 0;
    virtual platform::Signal<int>& SelectEvent() const = 0;
    virtual void OnSelect(int id) = 0;
    // The photo shown and the rows made: common to both panels' Show.
    void ShowPhoto(const std::shared_ptr<PhotoData>& photo);
    // The photo's picture at `scaleValue`, by the fitting rule, and the scrollable area around it.
    void FitImage(platform::Vec2 pixels);

private:
    platform::SignalToken m_selectToken{};
};
