#pragma once

#include <vector>

#include "journal/TemplateBase.h"
#include "platform/core/Math.h"

class NotepadLineDataBase;

// What every stroke view shares: its drawing canvas (the element's body), pointer positions in
// the page content's space, and where a committed or stored stroke's element and canvas go.
class TemplateStroke : public TemplateBase {
public:
    // The page content: pointer positions are taken in its space.
    platform::Ref<platform::Node> canvasRect{};
    platform::Ref<platform::Node> canvas{};

    // The pointer's position in the page content's space.
    bool GetPoint(platform::Vec2 screen, platform::Vec2& local) const;

protected:
    void Awake() override;

    platform::Node* MakeCanvas();
    void DropCanvas();
    // An armed element lies flat at the page's centre, so its canvas's space is the page's.
    void LayFlat();
    // The committed stroke's element spans `size` about `centre`; the canvas moves the other way,
    // so the stroke stays where it was drawn, and the record takes the points.
    void Settle(platform::Vec2 size, platform::Vec2 centre, NotepadLineDataBase& record,
                const std::vector<platform::Vec2>& points);
    // A stored stroke's placement, its canvas where it was committed.
    void Place(const NotepadLineDataBase& record);
};
