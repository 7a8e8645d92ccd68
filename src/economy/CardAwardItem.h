#pragma once

#include "data/DataGacha.h"
#include "platform/assets/ComponentRegistry.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace platform {
class Text;
}

// A developer's row for one pool row: its id, name and rarity.
class CardAwardItem : public platform::Component {
    PLATFORM_COMPONENT(CardAwardItem)
public:
    platform::Ref<platform::Text> text;

    void Init(const DataGacha& row);

    void VisitFields(platform::FieldVisitor& v) override;
};
