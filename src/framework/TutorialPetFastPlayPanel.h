#pragma once

#include "framework/TutorialPanel.h"

// The tour of the yard's quick play, shown the first time it is offered.
class TutorialPetFastPlayPanel : public TutorialPanel {
    PLATFORM_COMPONENT(TutorialPetFastPlayPanel)
public:
    TutorialManager::TutorialType Type() const override { return TutorialManager::TutorialType::PetFastPlay; }
};
