#pragma once

#include "framework/TutorialPanel.h"

// The tour of the page editor, shown the first time it opens.
class TutorialNoteEditorPanel : public TutorialPanel {
    PLATFORM_COMPONENT(TutorialNoteEditorPanel)
public:
    TutorialManager::TutorialType Type() const override { return TutorialManager::TutorialType::NoteEditor; }
};
