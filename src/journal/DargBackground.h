#pragma once

#include <set>

#include "platform/assets/ComponentRegistry.h"
#include "platform/core/Component.h"
#include "platform/ui/EventHandlers.h"

// Over the page background a selected element may be moved with one finger; leaving it takes
// that away again once no pointer (the mouse or a finger) is left over it.
class DargBackground : public platform::Component,
                       public platform::PointerEnterHandler,
                       public platform::PointerExitHandler {
    PLATFORM_COMPONENT(DargBackground)
public:
    bool enableDrag{true};

    void OnPointerEnter(const platform::PointerEventData& data) override;
    void OnPointerExit(const platform::PointerEventData& data) override;

    void VisitFields(platform::FieldVisitor& v) override;

private:
    std::set<int> m_inside{};
};
