/*
 * Registers the row layout; all its behaviour comes from the base class.
 */
#include "platform/ui/HorizontalLayoutGroup.h"

namespace platform {

PLATFORM_REGISTER_COMPONENT(HorizontalLayoutGroup);

}  // namespace platform
