#pragma once

#include <memory>
#include <string>
#include <vector>

#include "journal/TemplateStroke.h"
#include "platform/core/Math.h"
#include "platform/render/Texture2D.h"

namespace platform {
class VectorLine;
}

class NotepadLineDataBase;

// What the brush line and the colour pen share: capturing a free-hand stroke sampled one step
// apart, committing it as a page element sized to the stroke, and showing a stored one.
class TemplateBrushStroke : public TemplateStroke {
public:
    int maxPoints{500};
    // The element's margin around the stroke; a line's is its size, a pen's stays 80.
    float lineWidth{80};
    int minPixelMove{80};
    platform::Ref<platform::VectorLine> line{};
    platform::Vec2 previousPosition{};
    float sqrMinPixelMove{6400};
    float minX{32};
    float MaxX{32};
    float miny{32};
    float MaxY{32};

    // The points a pointer at `pointer` adds after `previous`: one step apart along the dominant
    // axis, or the pointer itself when it moved less than a step on both.
    static std::vector<platform::Vec2> Sample(platform::Vec2 previous, platform::Vec2 pointer, float step);
    // Commits the stroke in progress.
    void SetRectPosition() override;
    // Drops the record and the renderer objects; the pool calls it before reusing the element.
    void Clear();
    const std::shared_ptr<NotepadLineDataBase>& stroke() const { return m_stroke; }

protected:
    void Update() override;

    // The step between samples, which is also the drawn width.
    virtual float SampleStep() const = 0;
    virtual void KeepWidth(float width) = 0;
    virtual platform::TexturePtr StyleTexture(int style) const = 0;
    virtual bool FourStamp(int style) const = 0;
    virtual std::string LineName() const = 0;
    // After the stroke joined its element: onto the page, the next stroke armed, the undo step.
    virtual void Committed() = 0;

    void Arm(const std::shared_ptr<NotepadLineDataBase>& record, float width);
    void Show(const std::shared_ptr<NotepadLineDataBase>& record);
    void MakeRenderer();
    // The drawn width and the sampling step.
    void SetWidth(float width);
    void Recolour();

    std::shared_ptr<NotepadLineDataBase> m_stroke{};

private:
    void Capture();
    void Restart(platform::Vec2 at);
};
