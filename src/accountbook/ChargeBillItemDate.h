#pragma once

#include "platform/assets/ComponentRegistry.h"
#include "platform/core/Component.h"
#include "platform/core/DateTime.h"
#include "platform/core/Ref.h"

namespace platform {
class Text;
}

// The header above a day's charges on the monthly bill: the date and the day's balance.
class ChargeBillItemDate : public platform::Component {
    PLATFORM_COMPONENT(ChargeBillItemDate)
public:
    platform::Ref<platform::Text> date;
    platform::Ref<platform::Text> num;

    void Init(platform::DateTime time);

    void VisitFields(platform::FieldVisitor& v) override;
};
