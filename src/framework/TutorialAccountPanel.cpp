/*
 * Registers the account tour as a component; TutorialPanel supplies its behaviour.
 */
#include "framework/TutorialAccountPanel.h"

PLATFORM_REGISTER_COMPONENT(TutorialAccountPanel);
