#pragma once

#include <memory>

#include "data/DataYardItem.h"
#include "platform/assets/ComponentRegistry.h"
#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"
#include "platform/tween/Tween.h"

namespace platform {
class Button;
}

// The badge over a yard thing: locked while not owned (a tap offers the store), shaking while
// owned but not placed (a tap places it).
class YardThingUI : public platform::Component {
    PLATFORM_COMPONENT(YardThingUI)
public:
    platform::Ref<platform::Button> unlockImage{};
    platform::Ref<platform::Button> lockImage{};

    std::shared_ptr<DataYardItem> config{};
    platform::Tween tweener{};
    bool owned{false};

    void Init(int id, platform::Vec2 position);
    void UpdateState();
    void Unlock();

    void VisitFields(platform::FieldVisitor& v) override;

protected:
    void Awake() override;
};
