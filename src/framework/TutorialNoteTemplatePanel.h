#pragma once

#include "framework/TutorialPanel.h"

// The tour of the template picker, shown the first time it opens.
class TutorialNoteTemplatePanel : public TutorialPanel {
    PLATFORM_COMPONENT(TutorialNoteTemplatePanel)
public:
    TutorialManager::TutorialType Type() const override {
        return TutorialManager::TutorialType::NoteTemplate;
    }
};
