/*
 * Pairs a filter button with its selection mark; StoreScrollSpecial connects to the button and
 * calls SetStatus, as nothing here listens for presses.
 */
#pragma once

#include "platform/assets/ComponentRegistry.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace platform {
class Button;
}

// A filter button of the store's decoration tab.
class StoreScrollTap : public platform::Component {
    PLATFORM_COMPONENT(StoreScrollTap)
public:
    platform::Ref<platform::Button> button{};
    platform::Ref<platform::Node> goSelect{};

    void SetStatus(bool selected);
    void VisitFields(platform::FieldVisitor& v) override;
};
