// The page-template loader: a built-in template's text read as one page and mended before the
// editor lays it out, then snapshotted as the undo history does.
#include "FuzzInput.h"
#include "FuzzStore.h"
#include "journal/NotepadDataStack.h"
#include "journal/UserNotepadData.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzStore::ReadMendWrite<UserNotepadData>(FuzzInput::Text(data, size), [](UserNotepadData& page) {
        page.Normalize();
        if (page.pages < 0 || page.pages > UserNotepadData::MAX_PAGES) __builtin_trap();
        NotepadDataStack::Of(page).RestoreTo(page);
    });
    return 0;
}
