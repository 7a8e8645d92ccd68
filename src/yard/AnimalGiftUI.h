#pragma once

#include <memory>
#include <string>
#include <vector>

#include "data/DataYardAnimal.h"
#include "platform/assets/ComponentRegistry.h"
#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"
#include "platform/render/Sprite.h"
#include "platform/tween/Tween.h"
#include "profile/AnimalData.h"

namespace platform {
class Button;
class Image;
}  // namespace platform

// An animal's two gifts: the box it brought back from going out, and its love box at full love.
class AnimalGiftUI : public platform::Component {
    PLATFORM_COMPONENT(AnimalGiftUI)
public:
    static constexpr int BOX_ID_BASE{10000};

    // --- set in the item template ----------------------------------------------------------------
    platform::Ref<platform::Button> playGift{};
    platform::Ref<platform::Button> backGift{};
    platform::Ref<platform::Node> love{};
    // The box pictures as "atlas/sprite": box 10001 is the first.
    std::vector<std::string> boxSpriteNames{};
    std::vector<platform::SpritePtr> boxSprites{};

    // --- state -----------------------------------------------------------------------------------
    std::shared_ptr<AnimalData> animalData{};
    std::shared_ptr<DataYardAnimal> config{};
    platform::Tween tweener{};
    std::string gift{};

    void Init(int id, platform::Vec2 position);
    void UpdateState();
    void UpdateBoxImage(platform::Image* image, const std::string& boxId);
    void BackGift();
    void PlayGift();

    void VisitFields(platform::FieldVisitor& v) override;

protected:
    void Awake() override;
};
