#pragma once

#include <type_traits>

#include "platform/core/Ref.h"
#include "platform/ui/Button.h"

// Wires a template's button to a method of the screen that owns it. The call is skipped once the
// owner is gone, so a button outliving its screen for a frame never reaches a destroyed object.
class ClickBinding {
public:
    template <class T, class Base>
    requires std::is_base_of_v<Base, T>
    static void Bind(const platform::Ref<platform::Button>& button, T* owner, void (Base::*method)()) {
        if (!button || !owner) return;
        platform::Ref<T> self(owner);
        button->onClick.AddListener([self, method] {
            if (T* target = self.get()) (target->*method)();
        });
    }
};
