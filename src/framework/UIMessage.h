#pragma once

#include <memory>

#include "framework/EventSlot.h"
#include "platform/core/DateTime.h"
#include "platform/core/Math.h"

class UIPanelBase;
class TemplateBase;
class BookData;

// The application's event bus: a component announces a selection or a change without knowing who
// listens. Panels subscribe in AddListener and unsubscribe in RemoveListener (or pass themselves as
// the owner so a destroyed panel is never called). The subscribers end with the runtime: a new
// event joins the reset in UIMessage.cpp.
class UIMessage {
public:
    static inline EventSlot<UIPanelBase*> OnUIPanelOpen;
    static inline EventSlot<UIPanelBase*> OnUIPanelClose;
    static inline EventSlot<> OnSetChargeKind;
    static inline EventSlot<> OnAddCharge;
    static inline EventSlot<int> OnSelectAccountBook;  // account-book id
    static inline EventSlot<> OnDragComplete;
    static inline EventSlot<TemplateBase*> OnSelectTemplateBase;
    static inline EventSlot<int> OnSelectCover;  // account-book cover id
    static inline EventSlot<> OnChangeAccountbook;
    static inline EventSlot<int> OnSelectKindIcon;  // custom-kind icon id
    static inline EventSlot<platform::DateTime> OnSelectDate;
    static inline EventSlot<int> OnSelectMonth;
    static inline EventSlot<std::shared_ptr<BookData>> OnSaveNote;
    static inline EventSlot<platform::Color> OnSelectColor;
    static inline EventSlot<std::shared_ptr<BookData>> OnMoveNoteSelectBook;
    static inline EventSlot<int> OnSelectFrame;
    static inline EventSlot<int> OnSelectShape;
    static inline EventSlot<int> OnSelectFliter;
    static inline EventSlot<> OnHideBottom;
    static inline EventSlot<> OnOpenBottom;
    static inline EventSlot<> OnChargeDateChange;
};
