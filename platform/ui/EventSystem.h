#pragma once

#include <map>
#include <optional>
#include <vector>

#include "platform/core/Math.h"
#include "platform/core/Ref.h"
#include "platform/ui/PointerEventData.h"

namespace platform {

class Runtime;
class Node;

// Turns the frame's input into pointer events on the UI (a runtime service running in the Input
// phase). The pointers are the touches when there are any, otherwise the mouse as one pointer.
//
// Hit testing goes from the top-most drawn graphic down: an active, enabled graphic that is a
// raycast target, whose HitTest passes, that every RaycastFilter on its node and ancestors accepts
// (masks are such filters) and that no canvas group above lets touches through.
//
// Per pointer: enter/exit go to each node between the old and the new hovered node and their
// common ancestor; down goes to the first handler up from the hit node, up to the node that took
// the down; click when the release hits the same click handler; drag events, once the pointer
// moved `dragThreshold` pixels from the press, go to the first drag handler up from the hit node
// (a press that loses to a drag of another node gets its up at once and no click); scroll to the
// first scroll handler.
class EventSystem {
public:
    explicit EventSystem(Runtime& runtime);
    ~EventSystem();
    EventSystem(const EventSystem&) = delete;
    EventSystem& operator=(const EventSystem&) = delete;

    // The current runtime's event system.
    static EventSystem& current();

    bool enabled() const { return m_enabled; }
    void SetEnabled(bool v) { m_enabled = v; }
    float dragThreshold() const { return m_dragThreshold; }
    void SetDragThreshold(float pixels) { m_dragThreshold = pixels; }

    // Every graphic under the point, front-most first.
    std::vector<RaycastResult> RaycastAll(Vec2 screen);
    // The front-most graphic under the point.
    std::optional<RaycastResult> Raycast(Vec2 screen);
    // Whether the primary pointer (first touch, else the mouse) is over a raycast target.
    bool IsPointerOverGameObject();

    Node* currentSelectedGameObject() const { return m_selected.get(); }
    // Moves keyboard focus: the old object is told it was deselected, the new one selected.
    void SetSelectedGameObject(Node* node);

    // The pointer's state, while it exists (the mouse always after the first frame).
    const PointerEventData* pointer(int pointerId) const;

    // Runs one frame of pointer processing; the Input phase calls it.
    void Process();

private:
    struct Pointer {
        PointerEventData data;
        bool pressed{false};
        bool seen{false};
    };

    void ProcessMouse();
    void ProcessTouches();
    void Move(Pointer& p, Vec2 position, bool first);
    void ProcessPress(Pointer& p);
    void ProcessDrag(Pointer& p);
    void ProcessRelease(Pointer& p);
    void HandleEnterExit(PointerEventData& p, Node* target);
    const std::vector<Ref<Graphic>>& DrawnGraphics();
    bool PassesFilters(const Graphic& graphic, Vec2 screen) const;

    Runtime& m_runtime;
    int m_hook{0};
    bool m_enabled{true};
    float m_dragThreshold{10};
    std::map<int, Pointer> m_pointers;
    Ref<Node> m_selected;
    bool m_selecting{false};
    std::vector<Ref<Graphic>> m_graphics;
    uint64_t m_graphicsVersion{0};
};

}  // namespace platform
