/*
 * Applies a tapped filter to the photo.
 */
#include "journal/PhotoFilterItem.h"

#include "data/PhotoData.h"
#include "framework/UIMessage.h"
#include "journal/NotepadManager.h"

PLATFORM_REGISTER_COMPONENT(PhotoFilterItem);

platform::Signal<int>& PhotoFilterItem::Event() const {
    return UIMessage::OnSelectFliter;
}

void PhotoFilterItem::Choose() {
    if (!photo) return;
    // With filter 5 set, tapping 5 gives 0, which clears the marks of rows with other ids.
    int chosen = photo->fliterID == m_id ? 0 : m_id;
    NotepadManager::AddFilter(*photo, chosen);
    UIMessage::OnSelectFliter.Raise(chosen);
}
