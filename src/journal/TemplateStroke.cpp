/*
 * Keeps a stroke's element and its drawing canvas aligned. The canvas is made on first use and
 * lies at zero offset while drawing; `Settle` then moves the element to the stroke and the canvas
 * back by the same amount, and stores that offset for `Place` to restore.
 */
#include "journal/TemplateStroke.h"

#include "journal/NotepadLineDataBase.h"
#include "journal/StrokeCanvas.h"
#include "platform/core/Node.h"

using namespace platform;

void TemplateStroke::Awake() {
    TemplateBase::Awake();
    canvasRect = node()->parent();
}

bool TemplateStroke::GetPoint(Vec2 screen, Vec2& local) const {
    // Falls back to the current parent while `canvasRect` is unset or its node is gone.
    const Node* rect = canvasRect.get();
    return StrokeCanvas::LocalPoint(rect ? rect : node()->parent(), screen, local);
}

Node* TemplateStroke::MakeCanvas() {
    if (!canvas) {
        canvas = StrokeCanvas::MakeCanvas(*node(), this, [this] { SetSelect(); });
        body = canvas;
    }
    return canvas.get();
}

void TemplateStroke::DropCanvas() {
    if (Node* c = canvas.get()) c->DestroyImmediate();
    canvas = nullptr;
    body = nullptr;
}

void TemplateStroke::LayFlat() {
    rectTransform().SetLocalEulerAngles({0, 0, 0});
    if (Node* c = canvas.get()) {
        c->rectTransform().SetLocalScale({1, 1, 1});
        c->rectTransform().SetLocalEulerAngles({0, 0, 0});
    }
    StrokeCanvas::Place(canvas.get(), {});
}

void TemplateStroke::Settle(Vec2 size, Vec2 centre, NotepadLineDataBase& record,
                            const std::vector<Vec2>& points) {
    SetSize(size.x, size.y);
    rectTransform().SetLocalPosition({centre.x, centre.y, 0});
    // With a centre of (300, 200) the canvas goes to (-300, -200), so a point drawn at (310, 205)
    // stays there on the page.
    StrokeCanvas::Place(canvas.get(), {-centre.x, -centre.y});
    // Appends, so the record must arrive without points.
    for (Vec2 p : points) record.points.push_back({p.x, p.y});
    record.initialPoint = {-centre.x, -centre.y};
}

void TemplateStroke::Place(const NotepadLineDataBase& record) {
    // The stored body scale and turn (a mirror, a quarter turn) come back with it.
    ApplyPlacement(record);
    StrokeCanvas::Place(canvas.get(), {record.initialPoint.x, record.initialPoint.y});
}
