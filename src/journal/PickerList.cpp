/*
 * Rewinds a list; leftover scroll velocity would otherwise carry the content away from its start.
 */
#include "journal/PickerList.h"

#include "platform/ui/ScrollRect.h"

void PickerList::ScrollToStart(platform::Node* content) {
    if (!content) return;
    content->rectTransform().SetAnchoredPosition({0, 0});
    if (auto* scroll = content->GetComponentInParent<platform::ScrollRect>()) scroll->SetVelocity({0, 0});
}
