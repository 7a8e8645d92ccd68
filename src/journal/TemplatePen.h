#pragma once

#include <memory>

#include "journal/TemplateBrushStroke.h"

class NotepadPenData;

// The view of a colour pen: its texture carries its own colours; the stroke's colour only fades it.
class TemplatePen : public TemplateBrushStroke {
    PLATFORM_COMPONENT(TemplatePen)
public:
    std::shared_ptr<NotepadPenData> penData{};
    // The sampling step and the drawn width; `lineWidth` stays the element's margin.
    float penWidth{80};

    void Create(const std::shared_ptr<NotepadPenData>& record);
    void SetPen(const std::shared_ptr<NotepadPenData>& record, bool maintainSelect);

    void SetSelect() override;
    void ClearSelect() override;
    void Delete() override;
    void Copy() override;

    void SetPenWidth(float width);
    void SetPenColor(const platform::Color& color);
    void SetPenAlpha(float alpha);

protected:
    float SampleStep() const override { return penWidth; }
    void KeepWidth(float width) override { penWidth = width; }
    platform::TexturePtr StyleTexture(int style) const override;
    bool FourStamp(int style) const override;
    std::string LineName() const override { return "ColorBrush"; }
    void Committed() override;
};
