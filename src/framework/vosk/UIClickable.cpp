/*
 * Turns pointer events on a node into three signals without arguments. Awake settles which graphic
 * receives the hits, and the handlers then pass each event straight on to whoever is connected.
 */
#include "framework/vosk/UIClickable.h"

#include "platform/core/Log.h"
#include "platform/core/Node.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Image.h"

using namespace platform;

namespace {
const ComponentRegistry::Registrar<VOSK::UI::UIClickable> kRegistrar("VOSK::UI::UIClickable");
}  // namespace

namespace VOSK::UI {

void UIClickable::Awake() {
    Graphic* found = node()->GetComponent<Graphic>();
    if (!found) found = node()->GetComponentInChildren<Graphic>(true);
    if (!found) {
        found = node()->AddComponent<Image>();
        // Zero alpha keeps the added image unseen; it is there just to be hit.
        found->SetColor({0, 0, 0, 0});
    }
    _graphic = found;
    if (!found) {
        Log::Error("UIClickable 找不到宿主对象, 确保已经其添加到<Graphic>或者<Image>对象上!");
        return;
    }
    // Applied to a graphic that was already there as well, whatever its own setting was.
    found->SetRaycastTarget(true);
}

void UIClickable::OnPointerClick(const PointerEventData&) {
    OnClicked.Raise();
}

void UIClickable::OnPointerDown(const PointerEventData&) {
    OnTouchDown.Raise();
}

void UIClickable::OnPointerUp(const PointerEventData&) {
    OnTouchUp.Raise();
}

}  // namespace VOSK::UI
