/*
 * Relays pointer clicks on its object to the subscribers of OnClicked.
 */
#include "framework/UIClickable.h"

#include "platform/core/Node.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Image.h"

using namespace platform;

PLATFORM_REGISTER_COMPONENT(UIClickable);

void UIClickable::Awake() {
    // Any graphic will do; the added Image has alpha 0, so it draws nothing.
    if (node()->GetComponent<Graphic>()) return;
    node()->AddComponent<Image>()->SetColor({0, 0, 0, 0});
}

void UIClickable::OnPointerClick(const PointerEventData&) {
    OnClicked.Raise();
}
