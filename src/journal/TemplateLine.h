#pragma once

#include <memory>

#include "journal/TemplateBrushStroke.h"

class NotepadLineData;

// The view of a brush line: its texture, tinted by the stroke's colour, drawn at the stroke's size.
class TemplateLine : public TemplateBrushStroke {
    PLATFORM_COMPONENT(TemplateLine)
public:
    std::shared_ptr<NotepadLineData> lineData{};

    // Arms the element to capture the next stroke into `record`.
    void Create(const std::shared_ptr<NotepadLineData>& record);
    // Shows a stored or copied stroke.
    void SetLine(const std::shared_ptr<NotepadLineData>& record);

    void SetSelect() override;
    void ClearSelect() override;
    void Delete() override;
    void Copy() override;

    // Each does nothing while the element has no line.
    void SetLineWidth(float width);
    void SetLineColor(const platform::Color& color);
    void SetLineAlpha(float alpha);

protected:
    float SampleStep() const override { return lineWidth; }
    void KeepWidth(float width) override { lineWidth = width; }
    platform::TexturePtr StyleTexture(int style) const override;
    bool FourStamp(int style) const override;
    std::string LineName() const override { return "Brush"; }
    void Committed() override;
};
