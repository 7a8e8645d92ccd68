#pragma once

#include <memory>

#include "data/DataYardAnimal.h"
#include "platform/assets/ComponentRegistry.h"
#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"
#include "platform/tween/Tween.h"
#include "profile/AnimalData.h"

namespace platform {
class Button;
}

// The badge over an animal: locked while not adopted (a tap offers the store), shaking while
// adopted but not in the yard (a tap brings it), and the sign that it is out.
class YardAnimalUI : public platform::Component {
    PLATFORM_COMPONENT(YardAnimalUI)
public:
    platform::Ref<platform::Button> unlockImage{};
    platform::Ref<platform::Button> lockImage{};
    platform::Ref<platform::Node> outImage{};

    std::shared_ptr<DataYardAnimal> config{};
    std::shared_ptr<AnimalData> animalData{};
    platform::Tween tweener{};
    bool owned{false};

    void Init(int id, platform::Vec2 position);
    void UpdateState();
    void Unlock();

    void VisitFields(platform::FieldVisitor& v) override;

protected:
    void Awake() override;
};
