/*
 * Hides a picture's frame when there is no picture name, and otherwise picks the frame sprite by
 * joining a prefix such as "Pic_Tape_" to the rarity taken from the name.
 */
#include "journal/NotepadLevelFrame.h"

#include <string>

#include "data/ItemRarity.h"
#include "framework/ResourcesManager.h"
#include "platform/core/Node.h"
#include "platform/ui/Image.h"

void NotepadLevelFrame::Apply(platform::Image* frame, std::string_view prefix,
                              std::optional<std::string_view> name) {
    if (!frame) return;
    // Reused icons may have shown a picture before.
    frame->node()->SetActive(name.has_value());
    if (!name) return;
    frame->SetSprite(
        ResourcesManager::GetSprite(ATLAS, std::string(prefix) + ItemRarity::FromFrameName(*name)));
}
