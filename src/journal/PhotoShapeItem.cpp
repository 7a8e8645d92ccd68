/*
 * Ties a shape row's choice to the signal the shape panel uses.
 */
#include "journal/PhotoShapeItem.h"

#include "framework/UIMessage.h"

PLATFORM_REGISTER_COMPONENT(PhotoShapeItem);

platform::Signal<int>& PhotoShapeItem::Event() const {
    return UIMessage::OnSelectShape;
}
