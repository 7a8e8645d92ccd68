/*
 * Has the image draw outside its masks unless its own node carries an enabled Mask.
 */
#include "framework/ReverseMaskedImage.h"

#include "platform/core/Node.h"
#include "platform/ui/Mask.h"

using namespace platform;

PLATFORM_REGISTER_COMPONENT(ReverseMaskedImage);

bool ReverseMaskedImage::drawsOutsideMasks() const {
    Mask* own = node()->GetComponent<Mask>();
    return !own || !own->enabled();
}
