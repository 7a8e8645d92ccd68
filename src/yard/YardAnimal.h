#pragma once

#include <memory>
#include <string>

#include "yard/YardBase.h"

struct AnimalData;

// A yard animal in the scene: its idle follows its cleanliness, and each play shows the touch
// animation.
class YardAnimal : public YardBase {
    PLATFORM_COMPONENT(YardAnimal)
public:
    // The one-shot animation of a play.
    std::string playAnimationName{};
    // The profile's record, taken at each idle start; null while the animal is locked.
    std::shared_ptr<AnimalData> animalData{};

    // Only for unlocked animals: the dirty idle while dirty, else the idle loop.
    void PlayIdle();
    // Falls back to the idle loop (logged) when the template has no dirty idle.
    void PlayIdleDirty();
    void PlayUnlock();
    // Never for a dirty animal.
    void PlayTouch();

    void VisitFields(platform::FieldVisitor& v) override;

protected:
    void OnDestroy() override;
};
