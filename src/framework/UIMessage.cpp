#include "framework/UIMessage.h"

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
