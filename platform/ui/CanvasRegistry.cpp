/*
 * Holds the enabled canvases and refreshes the root ones when the runtime's visual version differs
 * from the one last handled. A hook runs this in the LateUpdate phase, and other code may call it
 * at other times at little cost.
 */
#include "platform/ui/CanvasRegistry.h"

#include <algorithm>

#include "platform/core/Node.h"
#include "platform/core/Runtime.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/LayoutRebuilder.h"

namespace platform {

CanvasRegistry::CanvasRegistry(Runtime& runtime) : m_runtime(runtime) {
    m_hook = runtime.OnPhase(FramePhase::LateUpdate, [this] { UpdateCanvases(); });
}

CanvasRegistry::~CanvasRegistry() {
    // The hook captures this, so it must not outlive the registry.
    m_runtime.RemovePhaseHook(m_hook);
}

void CanvasRegistry::Add(Canvas* canvas) {
    if (std::find(m_canvases.begin(), m_canvases.end(), canvas) != m_canvases.end()) return;
    // A canvas removed and added again gets a higher number and so moves behind its equals in
    // sorting order.
    canvas->m_enableSequence = ++m_nextSequence;
    m_canvases.push_back(canvas);
    // Forgets the version last handled, so the new canvas is fitted even if the visual version has
    // not moved from a non-zero value.
    m_updatedVersion = 0;
}

void CanvasRegistry::Remove(Canvas* canvas) {
    std::erase(m_canvases, canvas);
}

std::vector<Canvas*> CanvasRegistry::SortedCanvases() const {
    std::vector<Canvas*> out;
    for (Canvas* c : m_canvases)
        if (c->isActiveAndEnabled() && c->isRootCanvas()) out.push_back(c);
    std::stable_sort(out.begin(), out.end(), [](const Canvas* a, const Canvas* b) {
        if (a->sortingOrder() != b->sortingOrder()) return a->sortingOrder() < b->sortingOrder();
        return a->m_enableSequence < b->m_enableSequence;
    });
    return out;
}

void CanvasRegistry::UpdateCanvases() {
    if (m_updatedVersion == m_runtime.visualVersion()) return;
    for (Canvas* c : SortedCanvases()) {
        c->Fit();
        LayoutRebuilder::Rebuild(*c->node(), false);
    }
    // Layout changes count as seen: the next call only works again after a new change.
    m_updatedVersion = m_runtime.visualVersion();
}

}  // namespace platform
