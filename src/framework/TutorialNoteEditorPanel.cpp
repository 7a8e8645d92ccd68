/*
 * Registers the page editor's tour as a component, driven by TutorialPanel.
 */
#include "framework/TutorialNoteEditorPanel.h"

PLATFORM_REGISTER_COMPONENT(TutorialNoteEditorPanel);
