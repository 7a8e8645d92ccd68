/*
 * Empties the application's event bus when a runtime is reset. The signals are static and outlive
 * any one runtime, so a static initialiser registers DisconnectAll as a reset hook.
 */
#include "framework/UIMessage.h"

#include "platform/core/Runtime.h"

namespace {

// The subscribers belong to the runtime whose panels subscribed.
[[maybe_unused]] const bool kEventsReset = platform::Runtime::AddReset([] { UIMessage::DisconnectAll(); });

}  // namespace

// The list is kept by hand and nothing checks it against the header: an event left out would still
// hold its old subscribers after a reset.
void UIMessage::DisconnectAll() {
    OnUIPanelOpen.DisconnectAll();
    OnUIPanelClose.DisconnectAll();
    OnSetChargeKind.DisconnectAll();
    OnAddCharge.DisconnectAll();
    OnSelectAccountBook.DisconnectAll();
    OnDragComplete.DisconnectAll();
    OnSelectTemplateBase.DisconnectAll();
    OnSelectCover.DisconnectAll();
    OnChangeAccountbook.DisconnectAll();
    OnSelectKindIcon.DisconnectAll();
    OnSelectDate.DisconnectAll();
    OnSelectMonth.DisconnectAll();
    OnSaveNote.DisconnectAll();
    OnSelectColor.DisconnectAll();
    OnMoveNoteSelectBook.DisconnectAll();
    OnSelectFrame.DisconnectAll();
    OnSelectShape.DisconnectAll();
    OnSelectFliter.DisconnectAll();
    OnHideBottom.DisconnectAll();
    OnOpenBottom.DisconnectAll();
    OnChargeDateChange.DisconnectAll();
}
