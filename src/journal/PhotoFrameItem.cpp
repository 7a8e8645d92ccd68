/*
 * Makes an option row announce its id on the frame selection event, logging each choice.
 */
#include "journal/PhotoFrameItem.h"

#include "framework/UIMessage.h"
#include "platform/core/Log.h"

PLATFORM_REGISTER_COMPONENT(PhotoFrameItem);

platform::Signal<int>& PhotoFrameItem::Event() const {
    return UIMessage::OnSelectFrame;
}

void PhotoFrameItem::Choose() {
    platform::Log::Info("select");
    PhotoOptionItem::Choose();
}
