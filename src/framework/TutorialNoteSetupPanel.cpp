/*
 * Registers the notebook settings tour as a component, driven by TutorialPanel.
 */
#include "framework/TutorialNoteSetupPanel.h"

PLATFORM_REGISTER_COMPONENT(TutorialNoteSetupPanel);
