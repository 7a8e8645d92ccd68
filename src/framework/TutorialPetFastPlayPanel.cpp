/*
 * Registers the tour's component; its paging comes unchanged from TutorialPanel.
 */
#include "framework/TutorialPetFastPlayPanel.h"

PLATFORM_REGISTER_COMPONENT(TutorialPetFastPlayPanel);
