/*
 * Registers the notebook shelf's tour as a component, driven by TutorialPanel.
 */
#include "framework/TutorialNotePanel.h"

PLATFORM_REGISTER_COMPONENT(TutorialNotePanel);
