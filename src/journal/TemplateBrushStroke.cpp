/*
 * Turns pointer movement into a stroke and shows stored strokes. Arm prepares an empty line, then
 * Update runs Capture each frame: a press starts the stroke, movement adds sampled points, and
 * lifting or leaving the page commits it through SetRectPosition. canCreate means the tool is
 * armed and canDraw means a stroke is in progress. Show and Clear switch both off.
 */
#include "journal/TemplateBrushStroke.h"

#include <algorithm>
#include <cmath>

#include "journal/NotepadLineDataBase.h"
#include "journal/StrokeCanvas.h"
#include "platform/core/Input.h"
#include "platform/core/Node.h"
#include "platform/core/Runtime.h"
#include "platform/lines/VectorLine.h"

using namespace platform;

// Spaces points one step apart along the axis with more whole steps and interpolates the other.
// From (0, 0) to (10, 4) with step 3 there are 3 steps in x, giving about (3, 1.33), (6, 2.67) and
// (9, 4). If neither axis covers a step, the pointer itself is returned, so the result is never
// empty.
std::vector<Vec2> TemplateBrushStroke::Sample(Vec2 previous, Vec2 pointer, float step) {
    if (step <= 0) return {pointer};
    float dx = pointer.x - previous.x, dy = pointer.y - previous.y;
    int nx = static_cast<int>(std::floor(std::fabs(dx) / step));
    int ny = static_cast<int>(std::floor(std::fabs(dy) / step));
    std::vector<Vec2> points;
    if (nx >= 1 && nx >= ny) {
        float sx = dx > 0 ? step : -step;
        for (int k = 1; k <= nx; ++k) points.push_back({previous.x + k * sx, previous.y + k * dy / nx});
    } else if (ny >= 1) {
        float sy = dy > 0 ? step : -step;
        for (int k = 1; k <= ny; ++k) points.push_back({previous.x + k * dx / ny, previous.y + k * sy});
    } else {
        points.push_back(pointer);
    }
    return points;
}

void TemplateBrushStroke::MakeRenderer() {
    Node* c = MakeCanvas();
    // An existing line is reused; Clear resets it so that a new one is made with the next canvas.
    if (!line) line = StrokeCanvas::MakeLine(*c, LineName(), LineJoin::Plain);
}

void TemplateBrushStroke::SetWidth(float width) {
    KeepWidth(width);
    if (VectorLine* l = line.get()) {
        l->SetWidth(width);
        l->Draw();
    }
    // Kept squared so Capture can compare without a root: at width 6 the pointer must move more
    // than 6 units, tested as 36.
    sqrMinPixelMove = width * width;
}

void TemplateBrushStroke::Recolour() {
    if (VectorLine* l = line.get(); l && m_stroke)
        l->SetColor(StrokeCanvas::Colour(m_stroke->color, m_stroke->alpha));
}

// The record must not be null. MakeRenderer has to come first because the line is used right after
// it, and canCreate is set last, once the line is ready for Capture.
void TemplateBrushStroke::Arm(const std::shared_ptr<NotepadLineDataBase>& record, float width) {
    m_stroke = record;
    dataBase = record;
    MakeRenderer();
    CancleSelect();
    VectorLine* l = line.get();
    l->SetTexture(StyleTexture(record->style));
    l->SetFourStamp(FourStamp(record->style));
    l->points().clear();
    l->Draw();
    LayFlat();
    SetWidth(width);
    // The next stroke shows in its own colour from its first point.
    Recolour();
    canCreate = true;
    canDraw = false;
}

void TemplateBrushStroke::Update() {
    TemplateBase::Update();
    if (canCreate && line) Capture();
}

void TemplateBrushStroke::Restart(Vec2 at) {
    VectorLine* l = line.get();
    l->points().clear();
    l->Draw();
    previousPosition = at;
    l->points().push_back(at);
    StrokeCanvas::Place(canvas.get(), {});
    StrokeCanvas::Reset(l);
    canDraw = true;
    // The bounds start at the first point; SetRectPosition widens them over the rest.
    minX = MaxX = at.x;
    miny = MaxY = at.y;
}

void TemplateBrushStroke::Capture() {
    const Input& input = Runtime::Current().input();
    VectorLine* l = line.get();
    Vec2 at{};
    bool located = GetPoint(input.PrimaryPointerPosition(), at);
    // Leaving the page ends the stroke where it is, however short.
    if (canDraw && !PointInCanvas()) {
        canDraw = false;
        SetRectPosition();
        return;
    }
    if (input.PrimaryPointerDown() && PointInCanvas()) {
        if (located) Restart(at);
        return;
    }
    if (input.PrimaryPointerHeld() && canDraw) {
        std::vector<Vec2>& points = l->points();
        // A full stroke takes no more points; it is committed when the pointer lifts.
        if (!located || static_cast<int>(points.size()) >= maxPoints) return;
        Vec2 d = at - previousPosition;
        if (d.x * d.x + d.y * d.y <= sqrMinPixelMove) return;
        // Remembers where the new points begin, so that Draw can be told the first changed index.
        size_t from = points.size();
        for (Vec2 p : Sample(previousPosition, at, SampleStep())) {
            if (static_cast<int>(points.size()) >= maxPoints) break;
            points.push_back(p);
        }
        // Continues from the last sample, not the pointer, so the distance left over counts
        // towards the next step. In the example at Sample that is x = 9, not 10.
        previousPosition = points.back();
        l->Draw(from);
        return;
    }
    if (input.PrimaryPointerUp() && canDraw) {
        canDraw = false;
        // A tap or tiny mark is discarded, but canCreate stays set, so the next press can start a
        // stroke.
        if (l->points().size() < 3) {
            l->points().clear();
            l->Draw();
            return;
        }
        SetRectPosition();
    }
}

// Commits the stroke once: canCreate is cleared at the end, so further calls return until Arm sets
// it again.
void TemplateBrushStroke::SetRectPosition() {
    VectorLine* l = line.get();
    if (!canCreate || !m_stroke || !l) return;
    const std::vector<Vec2>& points = l->points();
    for (Vec2 p : points) {
        minX = std::min(minX, p.x);
        MaxX = std::max(MaxX, p.x);
        miny = std::min(miny, p.y);
        MaxY = std::max(MaxY, p.y);
    }
    float m = lineWidth;
    // Each side is at least one line width, plus one more as margin. With width 8, points spanning
    // 100 by 0 give a box of 108 by 16, centred on the bounds.
    Settle({m + std::max(MaxX - minX, m), m + std::max(MaxY - miny, m)},
           {(MaxX + minX) / 2, (MaxY + miny) / 2}, *m_stroke, points);
    // Arm deselected this view, so without the forced save nothing would be written.
    UpdateTransform(true);
    // Cleared before Committed, so a Committed that arms the tool again is not undone.
    canCreate = false;
    Committed();
}

void TemplateBrushStroke::Show(const std::shared_ptr<NotepadLineDataBase>& record) {
    m_stroke = record;
    dataBase = record;
    // A null record detaches the old one but leaves the line as it was; Clear is what removes the
    // drawing.
    if (!record) return;
    MakeRenderer();
    VectorLine* l = line.get();
    l->SetTexture(StyleTexture(record->style));
    l->SetFourStamp(FourStamp(record->style));
    SetWidth(record->size);
    Recolour();
    std::vector<Vec2> points;
    points.reserve(record->points.size());
    for (const auto& p : record->points) points.push_back({p.x, p.y});
    l->SetPoints(std::move(points));
    l->Draw();
    Place(*record);
    StrokeCanvas::Reset(l);
    canCreate = false;
    canDraw = false;
}

void TemplateBrushStroke::Clear() {
    m_stroke = nullptr;
    dataBase = nullptr;
    canCreate = false;
    canDraw = false;
    DropCanvas();
    // The line was made on the canvas just dropped; keeping it would stop MakeRenderer from making
    // another.
    line = nullptr;
}
