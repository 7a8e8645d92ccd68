/*
 * Keeps a notebook's page list through the RecordList helpers, which hold the rules for finding,
 * adding and removing a page.
 */
#include "journal/BookData.h"

#include "journal/RecordList.h"

bool BookData::Holds(const std::shared_ptr<UserNotepadData>& page) const {
    return RecordList::Holds(userNotepadDatas, page);
}

void BookData::AddNotepad(const std::shared_ptr<UserNotepadData>& page) {
    RecordList::AddOnce(userNotepadDatas, page);
}

void BookData::DeleteNotepad(const std::shared_ptr<UserNotepadData>& page) {
    RecordList::Remove(userNotepadDatas, page);
}
