#include "framework/UIMessage.h"

#include "platform/core/Runtime.h"

namespace {

// The subscribers belong to the runtime whose panels subscribed.
[[maybe_unused]] const bool kEventsReset = platform::Runtime::AddReset([] {
    UIMessage::OnUIPanelOpen.Clear();
    UIMessage::OnUIPanelClose.Clear();
    UIMessage::OnSetChargeKind.Clear();
    UIMessage::OnAddCharge.Clear();
    UIMessage::OnSelectAccountBook.Clear();
    UIMessage::OnDragComplete.Clear();
    UIMessage::OnSelectTemplateBase.Clear();
    UIMessage::OnSelectCover.Clear();
    UIMessage::OnChangeAccountbook.Clear();
    UIMessage::OnSelectKindIcon.Clear();
    UIMessage::OnSelectDate.Clear();
    UIMessage::OnSelectMonth.Clear();
    UIMessage::OnSaveNote.Clear();
    UIMessage::OnSelectColor.Clear();
    UIMessage::OnMoveNoteSelectBook.Clear();
    UIMessage::OnSelectFrame.Clear();
    UIMessage::OnSelectShape.Clear();
    UIMessage::OnSelectFliter.Clear();
    UIMessage::OnHideBottom.Clear();
    UIMessage::OnOpenBottom.Clear();
    UIMessage::OnChargeDateChange.Clear();
});

}  // namespace
