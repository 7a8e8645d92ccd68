/*
 * Registers the template picker's tour as a component, driven by TutorialPanel.
 */
#include "framework/TutorialNoteTemplatePanel.h"

PLATFORM_REGISTER_COMPONENT(TutorialNoteTemplatePanel);
