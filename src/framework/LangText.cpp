/*
 * Looks the key up through Lang on Awake and writes the result to the node's Text, if there is
 * one.
 */
#include "framework/LangText.h"

#include "data/Lang.h"
#include "platform/assets/FieldVisitor.h"
#include "platform/core/Node.h"
#include "platform/ui/Text.h"

PLATFORM_REGISTER_COMPONENT(LangText);

void LangText::VisitFields(platform::FieldVisitor& v) {
    Component::VisitFields(v);
    v.Field("key", key);
}

void LangText::Awake() {
    if (auto* text = node()->GetComponent<platform::Text>()) text->SetText(Lang::Tran(key));
}
