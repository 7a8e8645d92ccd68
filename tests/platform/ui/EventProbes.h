/*
 * Components that record the UI events they receive, so tests can check which node got what and in
 * which order. Each probe takes on the handler interfaces of one kind of input and passes every
 * call to the shared Note, which writes to a log and calls a hook. Several probes can point at one
 * log, which then shows the order of events across nodes.
 */
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Node.h"
#include "platform/ui/EventHandlers.h"
#include "platform/ui/PointerEventData.h"

namespace platform::testing {

using EventLog = std::vector<std::string>;

// Test components that write the events they get as "Node:event".
class ProbeBase : public Component {
public:
    // Not owned: the test sets it and must keep the log alive while events can arrive. When null,
    // nothing is written.
    EventLog* log{nullptr};
    // Gets the bare event name without the node, along with the pointer data, for checks that the
    // log's text cannot hold. It may stay empty.
    std::function<void(const std::string& event, const PointerEventData&)> onEvent;

protected:
    void Note(const std::string& event, const PointerEventData& d) {
        // The entry is written before the hook runs, so the hook already finds the current event
        // in the log.
        if (log) log->push_back(node()->name() + ":" + event);
        if (onEvent) onEvent(event, d);
    }
};

class PressProbe : public ProbeBase,
                   public PointerDownHandler,
                   public PointerUpHandler,
                   public PointerClickHandler {
public:
    void OnPointerDown(const PointerEventData& d) override { Note("down", d); }
    void OnPointerUp(const PointerEventData& d) override { Note("up", d); }
    void OnPointerClick(const PointerEventData& d) override { Note("click", d); }
};

class HoverProbe : public ProbeBase, public PointerEnterHandler, public PointerExitHandler {
public:
    void OnPointerEnter(const PointerEventData& d) override { Note("enter", d); }
    void OnPointerExit(const PointerEventData& d) override { Note("exit", d); }
};

class DragProbe : public ProbeBase,
                  public InitializePotentialDragHandler,
                  public BeginDragHandler,
                  public DragHandler,
                  public EndDragHandler {
public:
    bool immediate{false};
    void OnInitializePotentialDrag(PointerEventData& d) override {
        // Changes the event data itself, which is why this handler takes it by non-const
        // reference. It happens before Note, so a hook sees the changed flag.
        if (immediate) d.useDragThreshold = false;
        Note("init", d);
    }
    void OnBeginDrag(const PointerEventData& d) override { Note("begin", d); }
    void OnDrag(const PointerEventData& d) override { Note("drag", d); }
    void OnEndDrag(const PointerEventData& d) override { Note("end", d); }
};

class ScrollProbe : public ProbeBase, public ScrollHandler {
public:
    void OnScroll(const PointerEventData& d) override { Note("scroll", d); }
};

class SelectProbe : public ProbeBase, public SelectHandler, public DeselectHandler {
public:
    // Selection carries no pointer data, so the hook receives a default-made one.
    void OnSelect() override { Note("select", {}); }
    void OnDeselect() override { Note("deselect", {}); }
};

}  // namespace platform::testing
