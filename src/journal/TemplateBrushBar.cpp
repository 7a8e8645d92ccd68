/*
 * Forwards the bar's two buttons to callbacks set by its owner.
 */
#include "journal/TemplateBrushBar.h"

#include "platform/assets/FieldVisitor.h"
#include "platform/core/Node.h"
#include "platform/ui/Button.h"

using namespace platform;

PLATFORM_REGISTER_COMPONENT(TemplateBrushBar);

void TemplateBrushBar::VisitFields(FieldVisitor& v) {
    Component::VisitFields(v);
    v.Field("editButton", editButton);
    v.Field("closeButton", closeButton);
}

void TemplateBrushBar::Awake() {
    if (editButton) editButton->onClick.Connect(this, &TemplateBrushBar::OnEditClick);
    if (closeButton) closeButton->onClick.Connect(this, &TemplateBrushBar::Close);
}

void TemplateBrushBar::OnEditClick() {
    // Calling an empty std::function throws, so an unset callback is skipped.
    if (onEdit) onEdit();
}

void TemplateBrushBar::Close() {
    // The owner's callback runs while the bar is still active; hiding follows even if no callback
    // is set.
    if (onClose) onClose();
    node()->SetActive(false);
}
