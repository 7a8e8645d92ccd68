/*
 * Turns mouse and touch input into handler calls on nodes, once per Input phase. Each pointer has
 * an entry in m_pointers that lives across frames and carries its press, drag and hover state. In
 * a frame a pointer is moved and raycast first, then enter and exit, press, drag and release
 * follow from what it hit. Raycasts search a cached list of graphics in drawing order from the
 * back, so the topmost one wins.
 */
#include "platform/ui/EventSystem.h"

#include <algorithm>

#include "platform/core/Node.h"
#include "platform/core/Runtime.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/CanvasRegistry.h"
#include "platform/ui/EventHandlers.h"

namespace platform {
namespace {

// The mouse shares the pointer map with the fingers, so no finger id may equal this.
constexpr int kMouse = -1;

// Calls `call` on every enabled handler component of `node`; true when there was one.
template <class H, class F>
bool Execute(Node* node, F call) {
    if (!node || node->IsDestroyed()) return false;
    // A handler may drop the node from its tree; this reference keeps it alive until the loop
    // ends.
    auto keep = node->shared_from_this();
    // A copy, so handlers can add or remove components during the loop. The enabled check before
    // each call still sees what earlier handlers changed.
    auto components = node->components();
    bool handled = false;
    for (auto& c : components) {
        auto* handler = dynamic_cast<H*>(c.get());
        if (!handler || !c->isActiveAndEnabled()) continue;
        call(*handler);
        handled = true;
    }
    return handled;
}

// Uses the same test as Execute, so a node found this way has a handler to run.
template <class H>
bool HasHandler(const Node& node) {
    for (auto& c : node.components())
        if (dynamic_cast<H*>(c.get()) && c->isActiveAndEnabled()) return true;
    return false;
}

// The first node from `node` up that has a handler.
template <class H>
Node* GetEventHandler(Node* node) {
    for (Node* n = node; n; n = n->parent())
        if (HasHandler<H>(*n)) return n;
    return nullptr;
}

// The event stops at the nearest node with a handler and does not climb further. That node is
// returned, or null when there is none.
template <class H, class F>
Node* ExecuteHierarchy(Node* node, F call) {
    Node* target = GetEventHandler<H>(node);
    if (target) Execute<H>(target, call);
    return target;
}

// A node counts as its own ancestor, so a parent and its child meet at the parent. Gives null for
// separate trees or a null argument.
Node* CommonRoot(Node* a, Node* b) {
    for (Node* x = a; x; x = x->parent())
        for (Node* y = b; y; y = y->parent())
            if (x == y) return x;
    return nullptr;
}

// Lists a node before its children and siblings in order, as CanvasRenderer draws them, so a later
// index means further on top.
void CollectGraphics(Node& node, std::vector<Ref<Graphic>>& out) {
    if (!node.activeSelf() || node.IsDestroyed()) return;
    for (auto& c : node.components())
        if (auto* g = dynamic_cast<Graphic*>(c.get()); g && g->enabled() && !g->IsDestroyed())
            out.emplace_back(g);
    for (auto& child : node.children()) CollectGraphics(*child, out);
}

}  // namespace

EventSystem::EventSystem(Runtime& runtime) : m_runtime(runtime) {
    m_hook = runtime.OnPhase(FramePhase::Input, [this] { Process(); });
}

EventSystem::~EventSystem() {
    m_runtime.RemovePhaseHook(m_hook);
}

EventSystem& EventSystem::current() {
    return Runtime::Current().Service<EventSystem>();
}

// The canvases are updated first because fitting and layout may move the visual version; the list
// is then rebuilt only if that version is new.
const std::vector<Ref<Graphic>>& EventSystem::DrawnGraphics() {
    auto& registry = m_runtime.Service<CanvasRegistry>();
    registry.UpdateCanvases();
    if (m_graphicsVersion != m_runtime.visualVersion()) {
        m_graphics.clear();
        for (Canvas* canvas : registry.SortedCanvases()) CollectGraphics(*canvas->node(), m_graphics);
        m_graphicsVersion = m_runtime.visualVersion();
    }
    return m_graphics;
}

// Each enabled filter on the graphic's node or above it can refuse the point, and so can the
// canvas groups.
bool EventSystem::PassesFilters(const Graphic& graphic, Vec2 screen) const {
    for (Node* n = graphic.node(); n; n = n->parent()) {
        for (auto& c : n->components()) {
            auto* filter = dynamic_cast<RaycastFilter*>(c.get());
            if (filter && c->enabled() && !filter->IsRaycastLocationValid(screen)) return false;
        }
    }
    return CanvasGroup::AllowsRaycasts(*graphic.node());
}

std::vector<RaycastResult> EventSystem::RaycastAll(Vec2 screen) {
    std::vector<RaycastResult> hits;
    const auto& graphics = DrawnGraphics();
    // Counts down from the last drawn graphic, so hits come out topmost first. The test runs
    // before the decrement, which keeps the unsigned index from wrapping and copes with an empty
    // list.
    for (size_t i = graphics.size(); i-- > 0;) {
        Graphic* g = graphics[i].get();
        // The list is cached, so an entry may have gone or been switched off since it was
        // collected.
        if (!g || !g->raycastTarget() || !g->isActiveAndEnabled()) continue;
        Affine2D world = g->rectTransform().WorldMatrix();
        // A node scaled to zero has no inverse matrix and cannot be hit.
        if (world.Determinant() == 0) continue;
        if (!g->HitTest(world.Inverse().Apply(screen))) continue;
        if (!PassesFilters(*g, screen)) continue;
        hits.push_back({g, g->node(), g->node()->tag(), screen, static_cast<int>(i)});
    }
    return hits;
}

std::optional<RaycastResult> EventSystem::Raycast(Vec2 screen) {
    auto hits = RaycastAll(screen);
    if (hits.empty()) return std::nullopt;
    return hits.front();
}

bool EventSystem::IsPointerOverGameObject() {
    return Raycast(m_runtime.input().PrimaryPointerPosition()).has_value();
}

void EventSystem::SetSelectedGameObject(Node* node) {
    // A select or deselect handler that tries to change the selection during a change is ignored,
    // which prevents recursion.
    if (m_selecting || m_selected.get() == node) return;
    m_selecting = true;
    Node* old = m_selected.get();
    // Cleared before the handlers run, so OnDeselect finds nothing selected.
    m_selected = nullptr;
    Execute<DeselectHandler>(old, [](DeselectHandler& h) { h.OnDeselect(); });
    m_selected = node;
    Execute<SelectHandler>(node, [](SelectHandler& h) { h.OnSelect(); });
    m_selecting = false;
}

const PointerEventData* EventSystem::pointer(int pointerId) const {
    auto it = m_pointers.find(pointerId);
    return it == m_pointers.end() ? nullptr : &it->second.data;
}

// Touch handling goes on while a finger is still tracked, even with no touches left, so that a
// finger that vanished gets its release. The mouse is processed only when neither holds.
void EventSystem::Process() {
    if (!m_enabled) return;
    if (m_runtime.input().touchCount() > 0 ||
        std::any_of(m_pointers.begin(), m_pointers.end(), [](auto& e) { return e.first != kMouse; }))
        ProcessTouches();
    else
        ProcessMouse();
}

void EventSystem::Move(Pointer& p, Vec2 position, bool first) {
    PointerEventData& d = p.data;
    // A new pointer has no earlier position, so its delta is zero instead of a jump from the
    // origin.
    d.delta = first ? Vec2{} : position - d.position;
    d.position = position;
    auto hit = Raycast(position);
    d.pointerCurrentRaycast = hit ? *hit : RaycastResult{};
}

void EventSystem::ProcessMouse() {
    const Input& input = m_runtime.input();
    // Must be asked before the next line, which creates the entry.
    bool first = !m_pointers.contains(kMouse);
    Pointer& p = m_pointers[kMouse];
    p.data.pointerId = kMouse;
    Move(p, input.mousePosition(), first);
    p.data.scrollDelta = input.mouseScrollDelta();
    HandleEnterExit(p.data, p.data.pointerCurrentRaycast.node.get());
    // Press, drag and release run in this order so that a button pressed and let go within one
    // frame still gives a full click.
    if (input.GetMouseButtonDown()) ProcessPress(p);
    ProcessDrag(p);
    if (input.GetMouseButtonUp() && p.pressed) ProcessRelease(p);
    if (p.data.scrollDelta != 0) {
        ExecuteHierarchy<ScrollHandler>(p.data.pointerCurrentRaycast.node.get(),
                                        [&](ScrollHandler& h) { h.OnScroll(p.data); });
    }
}

void EventSystem::ProcessTouches() {
    // Fingers not marked again by this frame's touches are cleaned up in the last loop.
    for (auto& [id, p] : m_pointers) p.seen = false;
    auto touches = m_runtime.input().touches();
    for (const Touch& touch : touches) {
        bool first = !m_pointers.contains(touch.fingerId);
        Pointer& p = m_pointers[touch.fingerId];
        p.seen = true;
        p.data.pointerId = touch.fingerId;
        p.data.scrollDelta = 0;
        Move(p, touch.position, first);
        bool released = touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Canceled;
        if (!released) {
            HandleEnterExit(p.data, p.data.pointerCurrentRaycast.node.get());
            if (!p.pressed) ProcessPress(p);
            ProcessDrag(p);
        } else {
            if (first) {
                // Down and up within one frame still make a tap.
                HandleEnterExit(p.data, p.data.pointerCurrentRaycast.node.get());
                ProcessPress(p);
            }
            if (p.pressed) ProcessRelease(p);
            // A lifted finger hovers over nothing, unlike the mouse, so what it was over gets its
            // exit.
            HandleEnterExit(p.data, nullptr);
            // Hands the entry to the loop below for removal; its release and exits are already
            // done and are not repeated there.
            p.seen = false;
        }
    }
    // A finger gone without an end (a replaced touch frame) is released where it was.
    for (auto it = m_pointers.begin(); it != m_pointers.end();) {
        Pointer& p = it->second;
        if (p.seen || it->first == kMouse) {
            ++it;
            continue;
        }
        if (p.pressed) ProcessRelease(p);
        HandleEnterExit(p.data, nullptr);
        it = m_pointers.erase(it);
    }
}

// Starts a press with fresh click and drag state. Focus is only taken away here: a press inside
// the focused object keeps it, while one on empty space or elsewhere clears it.
void EventSystem::ProcessPress(Pointer& p) {
    PointerEventData& d = p.data;
    p.pressed = true;
    d.eligibleForClick = true;
    d.delta = {};
    d.dragging = false;
    // Reset for each press, before OnInitializePotentialDrag has its chance to turn it off.
    d.useDragThreshold = true;
    d.pressPosition = d.position;
    d.pointerPressRaycast = d.pointerCurrentRaycast;
    Node* over = d.pointerCurrentRaycast.node.get();

    // Pressing anything but the focused object takes the focus away.
    if (GetEventHandler<SelectHandler>(over) != m_selected.get()) SetSelectedGameObject(nullptr);

    Node* pressed =
        ExecuteHierarchy<PointerDownHandler>(over, [&](PointerDownHandler& h) { h.OnPointerDown(d); });
    // A node that handles clicks but not presses still becomes the pressed node, which
    // ProcessRelease needs to give it the click.
    if (!pressed) pressed = GetEventHandler<PointerClickHandler>(over);
    d.pointerPress = pressed;
    d.rawPointerPress = over;
    // Looked up apart from the pressed node: a press on a button in a scrolling list can have the
    // button as pointerPress and the list as pointerDrag.
    d.pointerDrag = GetEventHandler<DragHandler>(over);
    Execute<InitializePotentialDragHandler>(
        d.pointerDrag.get(), [&](InitializePotentialDragHandler& h) { h.OnInitializePotentialDrag(d); });
}

void EventSystem::ProcessDrag(Pointer& p) {
    PointerEventData& d = p.data;
    if (!p.pressed || !d.pointerDrag || !d.IsPointerMoving()) return;
    if (!d.dragging) {
        Vec2 moved = d.position - d.pressPosition;
        // Squares are compared to spare the root: a move of (6, 8) against a threshold of 10 gives
        // 100 >= 100 and starts the drag.
        bool beyond = moved.x * moved.x + moved.y * moved.y >= m_dragThreshold * m_dragThreshold;
        if (!d.useDragThreshold || beyond) {
            // The frame that begins a drag also goes on to send the first OnDrag below.
            Execute<BeginDragHandler>(d.pointerDrag.get(), [&](BeginDragHandler& h) { h.OnBeginDrag(d); });
            d.dragging = true;
        }
    }
    if (!d.dragging) return;
    // When another node takes the drag, the pressed one gets its up at once and loses the click,
    // so scrolling a list by one of its buttons does not click it. A node that is both pressed and
    // dragged keeps its click.
    if (d.pointerPress != d.pointerDrag) {
        Execute<PointerUpHandler>(d.pointerPress.get(), [&](PointerUpHandler& h) { h.OnPointerUp(d); });
        d.eligibleForClick = false;
        d.pointerPress = nullptr;
        d.rawPointerPress = nullptr;
    }
    Execute<DragHandler>(d.pointerDrag.get(), [&](DragHandler& h) { h.OnDrag(d); });
}

// The order is up, click, end of drag. The state is cleared last because the handlers are given
// this same data.
void EventSystem::ProcessRelease(Pointer& p) {
    PointerEventData& d = p.data;
    Execute<PointerUpHandler>(d.pointerPress.get(), [&](PointerUpHandler& h) { h.OnPointerUp(d); });
    // Looked up under the pointer as it is now: sliding off the pressed node before letting go
    // gives no click, while moving between its children still does.
    Node* clickHandler = GetEventHandler<PointerClickHandler>(d.pointerCurrentRaycast.node.get());
    if (d.pointerPress && d.pointerPress.get() == clickHandler && d.eligibleForClick)
        Execute<PointerClickHandler>(clickHandler, [&](PointerClickHandler& h) { h.OnPointerClick(d); });
    if (d.pointerDrag && d.dragging)
        Execute<EndDragHandler>(d.pointerDrag.get(), [&](EndDragHandler& h) { h.OnEndDrag(d); });
    p.pressed = false;
    d.eligibleForClick = false;
    d.dragging = false;
    d.pointerPress = nullptr;
    d.rawPointerPress = nullptr;
    d.pointerDrag = nullptr;
}

// Moves the hover from the old node to the target, telling only nodes whose state changes. Going
// from A/B/C to A/D sends exits to C and B and an enter to D, while A hears nothing.
void EventSystem::HandleEnterExit(PointerEventData& d, Node* target) {
    auto exit = [&](Node* n) {
        Execute<PointerExitHandler>(n, [&](PointerExitHandler& h) { h.OnPointerExit(d); });
    };
    // Taken with no target, and also when the node last entered is unset or gone; then what is
    // left in hovered is exited and the target's chain is entered from scratch.
    if (!target || !d.pointerEnter) {
        // Emptied before the exits, so handlers see a pointer that hovers over nothing.
        auto hovered = std::move(d.hovered);
        d.hovered.clear();
        for (auto& h : hovered) exit(h.get());
        d.pointerEnter = nullptr;
        if (!target) return;
    }
    if (d.pointerEnter.get() == target) return;
    // Chains are taken before any handler runs: a handler may destroy what it was told about.
    Node* common = CommonRoot(d.pointerEnter.get(), target);
    auto chain = [common](Node* from) {
        std::vector<Ref<Node>> nodes;
        for (Node* n = from; n && n != common; n = n->parent()) nodes.emplace_back(n);
        return nodes;
    };
    auto leaving = chain(d.pointerEnter.get());
    auto entering = chain(target);
    for (auto& n : leaving) {
        // Also drops entries whose node no longer exists.
        std::erase_if(d.hovered, [&n](const Ref<Node>& h) { return h == n || !h; });
        exit(n.get());
    }
    d.pointerEnter = target;
    // Innermost first, so that leaving everything tells the deepest node first.
    d.hovered.insert(d.hovered.begin(), entering.begin(), entering.end());
    for (auto& n : entering)
        Execute<PointerEnterHandler>(n.get(), [&](PointerEnterHandler& h) { h.OnPointerEnter(d); });
}

}  // namespace platform
