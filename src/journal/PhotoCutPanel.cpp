/*
 * Shows a photo under a mask, zooms it with the slider and cuts the masked part out of the drawn
 * screen. A derived panel supplies the sizing, the overlays and the compositing, while the waiting
 * and the hand-over to the filter panel happen here. The cut replaces only the photo's current
 * texture, so originalTexture stays available for closing to restore.
 */
#include "journal/PhotoCutPanel.h"

#include <algorithm>
#include <cmath>

#include "data/PhotoData.h"
#include "framework/PageCapture.h"
#include "framework/UIManager.h"
#include "journal/PhotoFilterPanel.h"
#include "journal/TemplateImage.h"
#include "platform/assets/FieldVisitor.h"
#include "platform/core/Log.h"
#include "platform/core/Node.h"
#include "platform/core/Runtime.h"
#include "platform/render/ImageCodec.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RawImage.h"
#include "platform/ui/ScreenRenderer.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"

using namespace platform;

void PhotoCutPanel::VisitFields(FieldVisitor& v) {
    UIPanelBase::VisitFields(v);
    v.Field("content", content);
    v.Field("image", image);
    v.Field("imageContent", imageContent);
    v.Field("maskImage", maskImage);
    v.Field("sizeSlider", sizeSlider);
    v.Field("sliderText", sliderText);
    v.Field("nextButton", nextButton);
    v.Field("closeButton", closeButton);
}

void PhotoCutPanel::OnCreated() {
    if (Node* area = imageContent.get()) initImageContentSize = area->rectTransform().sizeDelta();
    UIPanelBase::OnCreated();
    if (nextButton) nextButton->onClick.Connect(this, &PhotoCutPanel::Next);
    if (closeButton) closeButton->onClick.Connect(this, &PhotoCutPanel::ClosePanel);
    if (Slider* slider = sizeSlider.get())
        slider->onValueChanged.Connect(this, &PhotoCutPanel::OnSliderChanged);
}

void PhotoCutPanel::AddListener() {
    m_selectToken = SelectEvent().Connect(this, &PhotoCutPanel::OnSelect);
}

void PhotoCutPanel::RemoveListener() {
    SelectEvent().Disconnect(m_selectToken);
}

void PhotoCutPanel::ShowPhoto(const std::shared_ptr<PhotoData>& photo) {
    photoData = photo;
    scaleValue = 1;
    // Set without notifying, because OnSliderChanged would resize through SetImageSize before the
    // derived panel has measured the new photo.
    if (Slider* slider = sizeSlider.get()) slider->SetValueWithoutNotify(1);
    if (Text* text = sliderText.get()) text->SetText("1.0");
    if (RawImage* picture = image.get()) picture->SetTexture(photo ? photo->texture : nullptr);
}

void PhotoCutPanel::FitImage(Vec2 pixels) {
    Vec2 fitted = TemplateImage::FitSize(pixels.x, pixels.y) * scaleValue;
    if (RawImage* picture = image.get()) picture->rectTransform().SetSizeDelta(fitted);
    // Each side takes the larger of photo plus room and the initial size: a photo fitted to 800 by
    // 300 in an initial area of 1000 by 1000 gives 1300 by 1000.
    if (Node* area = imageContent.get())
        area->rectTransform().SetSizeDelta({std::max(fitted.x + SCROLL_ROOM, initImageContentSize.x),
                                            std::max(fitted.y + SCROLL_ROOM, initImageContentSize.y)});
}

void PhotoCutPanel::OnSliderChanged(float value) {
    // "#.0": one decimal, none before the point when the zoom is below 1.
    char text[32];
    std::snprintf(text, sizeof text, "%.1f", static_cast<double>(value));
    std::string shown = text;
    if (shown.rfind("0.", 0) == 0) shown.erase(0, 1);
    if (Text* label = sliderText.get()) label->SetText(shown);
    // Stored before resizing, since FitImage multiplies by scaleValue; false keeps the sizes
    // measured at opening.
    scaleValue = value;
    SetImageSize(false);
}

void PhotoCutPanel::Next() {
    // The cut spans several frames, so the callback holds a Ref and stops if the panel has gone by
    // then.
    Ref<PhotoCutPanel> self(this);
    StartRoutine(StartCutImage([self](TexturePtr cut) {
                     if (!self) return;
                     auto photo = self->photoData;
                     // Without a cut the photo keeps its texture, and the filter panel still opens
                     // on it.
                     if (cut && photo) photo->texture = cut;
                     if (auto* filters = UIManager::ShowPanel<PhotoFilterPanel>(); filters && photo)
                         filters->Show(photo);
                     self->ShowOverlays(true);
                 }),
                 "StartCutImage");
}

Routine PhotoCutPanel::StartCutImage(std::function<void(TexturePtr)> callback) {
    ShowOverlays(false);
    // Hiding only shows on the next drawn frame; reading the screen at once would capture the mask
    // and frame art together with the photo.
    co_await NextFrame{};
    TexturePtr cut;
    Image* mask = maskImage.get();
    if (mask) {
        // The capture is the mask's rectangle on the drawn screen, in whole pixels.
        auto area =
            PageCapture::ScreenRect(mask->rectTransform().WorldRect(), Runtime::Current().screenSize());
        TexturePtr capture = area ? ScreenRenderer::current().ReadPixels(*area) : nullptr;
        co_await NextFrame{};
        if (capture) cut = Composite(*capture);
    }
    if (cut) {
        // Handed on as a fresh picture, as a stored photo would read back.
        auto png = ImageCodec::EncodePng(*cut);
        cut = png.empty() ? nullptr : ImageCodec::Decode(png);
    } else {
        Log::Warning("PhotoCutPanel: nothing to cut, the photo stays as it was");
    }
    // Called with nullptr too when the cut failed. The overlays are still hidden at this point,
    // and the callback from Next is what shows them again.
    if (callback) callback(cut);
}

void PhotoCutPanel::ClosePanel() {
    // Done before the base closes the panel, because OnClosePanel drops photoData and the restore
    // needs it.
    if (photoData) photoData->texture = photoData->originalTexture;
    UIPanelBase::ClosePanel();
}

void PhotoCutPanel::OnClosePanel() {
    if (RawImage* picture = image.get()) picture->SetTexture(nullptr);
    photoData = nullptr;
}
