#pragma once

#include "platform/core/Component.h"

namespace platform {

// A widget the user operates (button, toggle, slider, input field). It takes input only while it
// is interactable, enabled and active, and every canvas group above it allows interaction.
class Selectable : public Component {
public:
    bool interactable() const { return m_interactable; }
    void SetInteractable(bool v);
    bool IsInteractable() const;

    void VisitFields(FieldVisitor& v) override;

private:
    bool m_interactable{true};
};

}  // namespace platform
