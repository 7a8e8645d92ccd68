#pragma once

#include <memory>

#include "framework/MirrorImage.h"
#include "journal/TemplateBase.h"
#include "platform/core/Math.h"
#include "platform/render/Texture2D.h"

class NotepadImageData;

// The view of a photo. A negative width of the picture's texture rectangle mirrors it, so a
// mirrored photo keeps its body's scale for the quarter turns.
class TemplateImage : public TemplateBase {
    PLATFORM_COMPONENT(TemplateImage)
public:
    static constexpr float MAX_WIDTH{930.0f};
    static constexpr float MAX_HEIGHT{1050.0f};

    platform::Ref<MirrorImage> m_image{};
    platform::TexturePtr texture{};
    std::shared_ptr<NotepadImageData> imageData{};

    // The size a newly placed photo of w × h pixels takes on the page.
    static platform::Vec2 FitSize(float w, float h);

    // A newly placed photo: fitted, written back and selected.
    void CreatImage(const std::shared_ptr<NotepadImageData>& record, const platform::TexturePtr& picture);
    // A missing picture shows an empty photo; the record stays on the page.
    void SetImage(const std::shared_ptr<NotepadImageData>& record, const platform::TexturePtr& picture);
    void UpdateTexture(const platform::TexturePtr& picture);
    void FlipHorizontally() override;
    void Delete() override;
    void Copy() override;
    void Clear();

    void VisitFields(platform::FieldVisitor& v) override;

private:
    void ApplyMirror();
};
