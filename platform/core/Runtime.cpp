/*
 * Drives one frame at a time through a fixed order of phases and keeps the lists that order works
 * on: live components, phase hooks, watchers, services and pending destroys. Tick makes its
 * runtime current, advances the clock and then runs loads, input, updates, late updates, rendering
 * and destroys. Components join and leave the live list through RegisterLive and UnregisterLive,
 * while the update passes walk snapshots of it, so a component may change the list from its own
 * hook. Scheduled destroys wait in queues until RunDestroys empties them near the end of the
 * frame.
 */
#include "platform/core/Runtime.h"

#include <algorithm>
#include <cassert>
#include <mutex>

#include "platform/core/Component.h"
#include "platform/core/ComponentWatcher.h"
#include "platform/core/Log.h"
#include "platform/core/MainThread.h"
#include "platform/core/Node.h"

namespace platform {
namespace {
// Each runtime keeps the one it replaced in m_previous, so nested runtimes form a stack with this
// pointer at its top.
Runtime* g_current = nullptr;

// Filled by static initialisers of any translation unit: made on first use.
struct Resets {
    std::mutex mutex;
    std::vector<std::function<void()>> list;
};
Resets& ProcessResets() {
    static Resets resets;
    return resets;
}

void RunResets() {
    std::vector<std::function<void()>> list;
    {
        // The lock covers only the copy. A reset that calls AddReset would otherwise deadlock on
        // this mutex; what it adds first runs at the next destruction.
        std::lock_guard lock(ProcessResets().mutex);
        list = ProcessResets().list;
    }
    for (auto& reset : list) reset();
}
}  // namespace

Runtime::Runtime() : m_scenes(std::make_unique<SceneManager>()), m_previous(g_current) {
    if (!m_previous) MainThread::Adopt();
    g_current = this;
}

Runtime::~Runtime() {
    // Hooks that run from here on see this runtime, with its scenes still in place.
    g_current = this;
    // Nodes go first: their hooks may still use the services.
    m_scenes->UnloadAll();
    // From here on scenes() has nothing to return, so resets and service destructors must not call
    // it.
    m_scenes.reset();
    m_live.clear();
    RunResets();
    // A service whose constructor asks for another is listed after it, so going backwards destroys
    // the user before the service it uses.
    for (auto it = m_services.rbegin(); it != m_services.rend(); ++it) it->deleter(it->object);
    m_services.clear();
    m_serviceIndex.clear();
    // Runtimes usually end in reverse order; one that ends out of turn leaves the current one be.
    if (g_current == this) g_current = m_previous;
}

Runtime& Runtime::Current() {
    assert(g_current && "no platform::Runtime exists");
    return *g_current;
}

bool Runtime::HasCurrent() {
    return g_current != nullptr;
}

bool Runtime::AddReset(std::function<void()> reset) {
    std::lock_guard lock(ProcessResets().mutex);
    ProcessResets().list.push_back(std::move(reset));
    return true;
}

void Runtime::SetScreenSize(Vec2 pixels) {
    // An unchanged size leaves the visual version alone, which spares the host a redraw.
    if (m_screen == pixels) return;
    m_screen = pixels;
    MarkVisualChange();
}

int Runtime::OnPhase(FramePhase phase, std::function<void()> hook) {
    int token = m_nextHook++;
    m_hooks.push_back({token, phase, std::move(hook)});
    return token;
}

void Runtime::RemovePhaseHook(int token) {
    std::erase_if(m_hooks, [token](const Hook& h) { return h.token == token; });
}

void Runtime::RunPhase(FramePhase phase) {
    // Hooks may add or remove hooks, which moves the elements of m_hooks, so the phase remembers
    // tokens and looks each one up again. With hooks 1, 2 and 3, if 1 removes 2 and adds 4, this
    // run calls 1 and 3; hook 4 waits for the next run of its phase.
    std::vector<int> tokens;
    for (auto& h : m_hooks)
        if (h.phase == phase) tokens.push_back(h.token);
    for (int token : tokens) {
        auto it = std::find_if(m_hooks.begin(), m_hooks.end(), [token](auto& h) { return h.token == token; });
        if (it == m_hooks.end()) continue;
        auto fn = it->fn;  // the hook may remove itself
        fn();
    }
}

void Runtime::Tick(double unscaledDelta) {
    Runtime* previous = g_current;
    g_current = this;

    auto& t = m_time;
    t.frameCount += 1;
    t.unscaledDeltaTime = static_cast<float>(unscaledDelta);
    t.unscaledTime += unscaledDelta;
    t.realtimeSinceStartup += unscaledDelta;
    // The cap applies before the scale. With the default cap of 1/3 and a time scale of 2, a frame
    // of 0.5 s gives a deltaTime of about 0.667, while unscaledTime still advances by 0.5.
    t.deltaTime = std::min(static_cast<float>(unscaledDelta), t.maximumDeltaTime) * t.timeScale;
    t.time += t.deltaTime;

    m_scenes->ProcessPendingLoads();
    RunPhase(FramePhase::SceneLoads);
    m_input.BeginFrame();
    RunPhase(FramePhase::Input);
    RunUpdates();
    RunPhase(FramePhase::Update);
    MainThread::Drain();
    RunPhase(FramePhase::Routines);
    RunPhase(FramePhase::Tweens);
    RunLateUpdates();
    RunPhase(FramePhase::LateUpdate);
    // Read this late, so a hook from an earlier phase can still ask for a picture in the same
    // frame.
    if (m_renderWanted) RunPhase(FramePhase::Render);
    RunPhase(FramePhase::EndOfFrame);
    RunDestroys();
    RunPhase(FramePhase::Cleanup);

    g_current = previous;
}

// The component must already be owned by a shared pointer: otherwise the stored weak pointer is
// empty and it gets no updates. The slot lets UnregisterLive find the entry without a search.
void Runtime::RegisterLive(Component* component) {
    component->m_liveSlot = m_live.size();
    m_live.push_back(component->weak_from_this());
}

void Runtime::UnregisterLive(Component* component) {
    // The kept slot, unless it holds another component (one of an earlier runtime leaving).
    size_t slot = component->m_liveSlot;
    component->m_liveSlot = static_cast<size_t>(-1);
    auto locked = slot < m_live.size() ? m_live[slot].lock() : nullptr;
    // An entry that no longer locks also passes, since emptying it does no harm. Entries are
    // emptied rather than erased, because erasing would shift the slots that other components
    // remember; RunUpdates closes the gaps.
    if (slot < m_live.size() && (!locked || locked.get() == component)) {
        m_live[slot].reset();
    } else {
        for (auto& w : m_live) {
            if (w.lock().get() == component) {
                w.reset();
                break;
            }
        }
    }
    // By index: ending a routine may start a service that watches too.
    for (size_t i = 0; i < m_watchers.size(); ++i) m_watchers[i]->OnComponentDisabled(*component);
}

void Runtime::ComponentDestroyed(const Component& component) {
    // The size is read on every step, so a watcher added during the walk is told as well.
    for (size_t i = 0; i < m_watchers.size(); ++i) m_watchers[i]->OnComponentDestroyed(component);
}

void Runtime::AddComponentWatcher(ComponentWatcher& watcher) {
    // Held as a bare pointer: a watcher has to be removed before it is destroyed.
    m_watchers.push_back(&watcher);
}

void Runtime::RemoveComponentWatcher(ComponentWatcher& watcher) {
    std::erase(m_watchers, &watcher);
}

void Runtime::RunUpdates() {
    size_t kept = 0;
    for (auto& w : m_live) {
        auto c = w.lock();
        if (!c) continue;
        // Live entries slide down over the empty ones in their old order, and the remembered slots
        // follow. From A, empty, C, the last moves from slot 2 to slot 1 and the list shrinks to
        // two.
        c->m_liveSlot = kept;
        if (&m_live[kept] != &w) m_live[kept] = std::move(w);
        ++kept;
    }
    m_live.resize(kept);
    // Shared pointers keep the components alive through both passes, even if one of them destroys
    // another. The m_live tests below skip those disabled in the meantime.
    std::vector<std::shared_ptr<Component>> snapshot;
    snapshot.reserve(m_live.size());
    for (auto& w : m_live)
        if (auto c = w.lock()) snapshot.push_back(std::move(c));
    // The Start pass finishes before the first Update. A component that goes live during either
    // pass is not in the snapshot and waits for the next frame.
    for (auto& c : snapshot)
        if (c->m_live && !c->m_started) c->RunStart();
    for (auto& c : snapshot)
        if (c->m_live && c->m_started) c->Update();
}

void Runtime::RunLateUpdates() {
    std::vector<std::shared_ptr<Component>> snapshot;
    snapshot.reserve(m_live.size());
    for (auto& w : m_live)
        if (auto c = w.lock()) snapshot.push_back(std::move(c));
    // The fresh snapshot can hold components enabled since the Start pass; they are passed over
    // until they have started.
    for (auto& c : snapshot)
        if (c->m_live && c->m_started) c->LateUpdate();
}

void Runtime::ScheduleDestroy(Node* node) {
    m_destroyNodes.push_back(node->weak_from_this());
}

void Runtime::ScheduleDestroy(Component* component) {
    m_destroyComponents.push_back(component->weak_from_this());
}

void Runtime::RunDestroys() {
    if (m_destroyNodes.empty() && m_destroyComponents.empty()) return;
    while (!m_destroyNodes.empty() || !m_destroyComponents.empty()) {
        // Destroying can schedule more destroys. The queue is moved out first, so those land in
        // the emptied member and the outer loop handles them in this same frame.
        auto components = std::move(m_destroyComponents);
        m_destroyComponents.clear();
        for (auto& w : components) {
            auto c = w.lock();
            if (!c || c->IsDestroyed()) continue;
            c->RunDestroy();
            if (Node* n = c->node()) {
                auto& list = n->m_components;
                // The shared pointer c keeps the component alive while its node lets go of it.
                std::erase_if(list, [&](auto& p) { return p == c; });
            }
        }
        auto nodes = std::move(m_destroyNodes);
        m_destroyNodes.clear();
        for (auto& w : nodes)
            if (auto n = w.lock()) n->DestroyImmediate();
    }
    MarkVisualChange();
}

}  // namespace platform
