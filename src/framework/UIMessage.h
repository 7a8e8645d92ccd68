#pragma once

#include <memory>

#include "platform/core/DateTime.h"
#include "platform/core/Math.h"
#include "platform/core/Signal.h"

class UIPanelBase;
class TemplateBase;
class BookData;

// The application's event bus: a component announces a selection or a change without knowing who
// listens. Raising needs no check: an event nobody listens to does nothing. Panels subscribe in
// AddListener and unsubscribe in RemoveListener, connecting themselves as the receiver so that a
// destroyed panel is never called. The subscribers end with the runtime: a new event joins
// DisconnectAll in UIMessage.cpp.
class UIMessage {
public:
    // Drops every subscriber of every event.
    static void DisconnectAll();

    static inline platform::Signal<UIPanelBase*> OnUIPanelOpen;
    static inline platform::Signal<UIPanelBase*> OnUIPanelClose;
    static inline platform::Signal<> OnSetChargeKind;
    static inline platform::Signal<> OnAddCharge;
    static inline platform::Signal<int> OnSelectAccountBook;  // account-book id
    static inline platform::Signal<> OnDragComplete;
    static inline platform::Signal<TemplateBase*> OnSelectTemplateBase;
    static inline platform::Signal<int> OnSelectCover;  // account-book cover id
    static inline platform::Signal<> OnChangeAccountbook;
    static inline platform::Signal<int> OnSelectKindIcon;  // custom-kind icon id
    static inline platform::Signal<platform::DateTime> OnSelectDate;
    static inline platform::Signal<int> OnSelectMonth;
    static inline platform::Signal<std::shared_ptr<BookData>> OnSaveNote;
    static inline platform::Signal<platform::Color> OnSelectColor;
    static inline platform::Signal<std::shared_ptr<BookData>> OnMoveNoteSelectBook;
    static inline platform::Signal<int> OnSelectFrame;
    static inline platform::Signal<int> OnSelectShape;
    static inline platform::Signal<int> OnSelectFliter;
    static inline platform::Signal<> OnHideBottom;
    static inline platform::Signal<> OnOpenBottom;
    static inline platform::Signal<> OnChargeDateChange;
};
