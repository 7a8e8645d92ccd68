/*
 * Positions and sizes list nodes through their RectTransform, doing nothing when a node is null.
 */
#include "framework/ListRows.h"

#include "platform/ui/ScrollRect.h"

using namespace platform;

void ListRows::ScrollToStart(Node* content) {
    if (!content) return;
    content->rectTransform().SetAnchoredPosition({0, 0});
    // Speed left over from a drag would carry the content away from its start again.
    if (auto* scroll = content->GetComponentInParent<ScrollRect>()) scroll->SetVelocity({0, 0});
}

void ListRows::FitWidth(Node* row, Node* scrollView) {
    if (!row || !scrollView) return;
    row->rectTransform().SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal,
                                                   scrollView->rectTransform().rect().width);
}
