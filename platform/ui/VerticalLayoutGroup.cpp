/*
 * Registers the column layout component; no layout logic is defined here.
 */
#include "platform/ui/VerticalLayoutGroup.h"

namespace platform {

PLATFORM_REGISTER_COMPONENT(VerticalLayoutGroup);

}  // namespace platform
