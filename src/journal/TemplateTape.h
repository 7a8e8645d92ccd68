#pragma once

#include <memory>

#include "journal/TemplateStroke.h"
#include "platform/core/Math.h"

namespace platform {
class VectorLine;
}

class NotepadTapeData;

// The view of a tape: a straight strip between two points, its picture over a coloured backing
// strip 20 wider. The picture's tint is the editor's alone and is not stored.
class TemplateTape : public TemplateStroke {
    PLATFORM_COMPONENT(TemplateTape)
public:
    std::shared_ptr<NotepadTapeData> tapeData{};
    platform::Ref<platform::VectorLine> background{};
    platform::Ref<platform::VectorLine> image{};
    // The element's margin around the strip.
    float lineWidth{60};
    bool endReached{true};

    void Create(const std::shared_ptr<NotepadTapeData>& record);
    void SetTape(const std::shared_ptr<NotepadTapeData>& record);
    // The editor's cancelling of the armed tape: its capture is over.
    void CancleCreate();
    void SetRectPosition() override;
    void SetSelect() override;
    void ClearSelect() override;
    void Delete() override;
    void Copy() override;
    void Clear();

    void SetTapeWidth(float width);
    void SetTapeColor(const platform::Color& color);
    void SetBackgroundColor(const platform::Color& color);
    void SetBackgroundAlpha(float alpha);

protected:
    void Update() override;

private:
    void MakeRenderer();
    void Capture();
    void Recolour();
    // The strip's end follows `at` on both lines.
    void MoveEnd(platform::Vec2 at);
};
