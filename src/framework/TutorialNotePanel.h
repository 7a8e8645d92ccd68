#pragma once

#include "framework/TutorialPanel.h"

// The tour of the notebook shelf, shown the first time its tab opens.
class TutorialNotePanel : public TutorialPanel {
    PLATFORM_COMPONENT(TutorialNotePanel)
public:
    TutorialManager::TutorialType Type() const override { return TutorialManager::TutorialType::Note; }
};
