#pragma once

#include "framework/TutorialPanel.h"

// The tour of the account book, shown the first time its tab opens.
class TutorialAccountPanel : public TutorialPanel {
    PLATFORM_COMPONENT(TutorialAccountPanel)
public:
    TutorialManager::TutorialType Type() const override { return TutorialManager::TutorialType::Account; }
};
