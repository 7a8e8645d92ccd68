/*
 * Sends a tap on this yard entry to the Toy page.
 */
#include "yard/ActivityEntryGacha.h"

#include "framework/UIManager.h"

PLATFORM_REGISTER_COMPONENT(ActivityEntryGacha);

void ActivityEntryGacha::OnClickEntry() {
    UIManager::JumpToPage(MainPage::Toy);
}
