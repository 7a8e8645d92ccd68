/*
 * Finds the keyboard metrics through the current Runtime's services.
 */
#include "platform/services/KeyboardMetrics.h"

#include "platform/core/Runtime.h"

namespace platform {

KeyboardMetrics& KeyboardMetrics::Get() {
    return Runtime::Current().Service<KeyboardMetrics>();
}

}  // namespace platform
