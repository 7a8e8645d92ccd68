/*
 * Forwards drag events to the matching callbacks; an unset one is skipped, since calling an empty
 * std::function throws.
 */
#include "accountbook/OwnKindDrag.h"

PLATFORM_REGISTER_COMPONENT(OwnKindDrag);

void OwnKindDrag::OnBeginDrag(const platform::PointerEventData& data) {
    if (onBeginDrag) onBeginDrag(data);
}

void OwnKindDrag::OnDrag(const platform::PointerEventData& data) {
    if (onDrag) onDrag(data);
}

void OwnKindDrag::OnEndDrag(const platform::PointerEventData& data) {
    if (onEndDrag) onEndDrag(data);
}
