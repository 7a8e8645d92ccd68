#pragma once

#include "framework/TutorialPanel.h"

// The tour of a notebook's settings, shown the first time they open.
class TutorialNoteSetupPanel : public TutorialPanel {
    PLATFORM_COMPONENT(TutorialNoteSetupPanel)
public:
    TutorialManager::TutorialType Type() const override { return TutorialManager::TutorialType::NoteSetup; }
};
