/*
 * Separates receiving drag events from acting on them: the platform calls the handler overrides,
 * and these call whatever functions the owner has assigned. OwnKindItem sets all three callbacks
 * in its Init; until then a drag on the handle does nothing.
 */
#pragma once

#include <functional>

#include "platform/assets/ComponentRegistry.h"
#include "platform/core/Component.h"
#include "platform/ui/EventHandlers.h"

namespace platform {
struct PointerEventData;
}

// The drag handle of a kind row: passes the handle's drag events to the row.
class OwnKindDrag : public platform::Component,
                    public platform::BeginDragHandler,
                    public platform::DragHandler,
                    public platform::EndDragHandler {
    PLATFORM_COMPONENT(OwnKindDrag)
public:
    using Callback = std::function<void(const platform::PointerEventData&)>;

    Callback onDrag;
    Callback onBeginDrag;
    Callback onEndDrag;

    void OnBeginDrag(const platform::PointerEventData& data) override;
    void OnDrag(const platform::PointerEventData& data) override;
    void OnEndDrag(const platform::PointerEventData& data) override;
};
