#pragma once

#include <functional>
#include <string>

#include "framework/UIPanelBase.h"
#include "platform/tween/Tween.h"

namespace platform {
class Image;
class SkeletonAnimation;
}  // namespace platform

// The bath before a wash is applied: the animal in the tub, the progress of the wash, the clean
// animal, then the wash itself as the screen closes.
class AnimalWashingUI : public UIPanelBase {
    PLATFORM_COMPONENT(AnimalWashingUI)
public:
    static constexpr float IDLE_SECONDS{0.5f};
    static constexpr float WASH_SECONDS{3};
    static constexpr float FILL_SECONDS{2.5f};
    static constexpr float DONE_SECONDS{1.5f};
    static constexpr float DONE_SCALE{1.7f};

    // --- set in the panel template ---------------------------------------------------------------
    std::string idleAnimationName{};
    std::string washAnimationName{};
    std::string doneAnimationName{};
    platform::Ref<platform::SkeletonAnimation> bathtubAnimation{};
    platform::Ref<platform::SkeletonAnimation> animalAnimation{};
    platform::Ref<platform::Node> bathAnimal{};
    platform::Ref<platform::Node> doneAnimal{};
    platform::Ref<platform::Node> washProgress{};
    platform::Ref<platform::Image> progress{};

    // --- state -----------------------------------------------------------------------------------
    platform::Ref<platform::SkeletonAnimation> animalAnimationClone{};
    int animalId{0};
    std::function<void(int)> onAnimalWashOver{};

    using UIPanelBase::Init;
    void Init(int id, std::function<void(int)> onFinish);
    // Closing at any time applies the wash once; the rest of the bath is called off.
    void ClosePanel() override;

    void VisitFields(platform::FieldVisitor& v) override;

private:
    void Wash();
    void Done();
    void Loop(platform::SkeletonAnimation* animation, const std::string& name);

    platform::Tween m_fill{};
};
