/*
 * Registers the keypad key component and exposes its text as the field "key".
 */
#include "accountbook/NumberKey.h"

#include "platform/assets/FieldVisitor.h"

PLATFORM_REGISTER_COMPONENT(NumberKey);

void NumberKey::VisitFields(platform::FieldVisitor& v) {
    Component::VisitFields(v);
    v.Field("key", key);
}
