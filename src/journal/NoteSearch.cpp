/*
 * Filters the given pages by typed text and opens the one picked. Init stores the page list and
 * runs the first, empty search; from then on a text change rebuilds the result list and its rows.
 * A tapped row reports its page back, which swaps the open button's two looks, and the open button
 * closes the area and passes the page to NotepadManager. The chosen page is kept apart from the
 * results, so the two can disagree until opening compares them.
 */
#include "journal/NoteSearch.h"

#include <algorithm>

#include "journal/NoteSearchItem.h"
#include "journal/NotepadManager.h"
#include "journal/PickerList.h"
#include "journal/RecordList.h"
#include "journal/UserNotepadData.h"
#include "platform/assets/FieldVisitor.h"
#include "platform/core/Bind.h"
#include "platform/core/Node.h"
#include "platform/ui/Button.h"
#include "platform/ui/InputField.h"

using namespace platform;

PLATFORM_REGISTER_COMPONENT(NoteSearch);

void NoteSearch::VisitFields(FieldVisitor& v) {
    Component::VisitFields(v);
    v.Field("input", input);
    v.Field("content", content);
    v.Field("emptyInfo", emptyInfo);
    v.Field("confirm", confirm);
    v.Field("unConfirm", unConfirm);
    v.Field("cancelButton", cancelButton);
    v.Field("closeButton", closeButton);
    v.Field("area", area);
}

void NoteSearch::Awake() {
    if (input) input->onValueChanged.Connect(this, &NoteSearch::OnInputTextChange);
    if (confirm) confirm->onClick.Connect(this, &NoteSearch::Serach);
    if (cancelButton) cancelButton->onClick.Connect(this, &NoteSearch::Cancel);
    if (closeButton) closeButton->onClick.Connect(this, &NoteSearch::Close);
}

void NoteSearch::Init(const std::vector<std::shared_ptr<UserNotepadData>>& list) {
    SetOpenable(false);
    selectUserData = nullptr;
    notepadList = list;
    // Set silently, so the listing runs once, through the direct call below, whatever the field
    // held before.
    if (input) input->SetTextWithoutNotify("");
    OnInputTextChange();
}

std::vector<std::shared_ptr<UserNotepadData>> NoteSearch::Matching(
    const std::vector<std::shared_ptr<UserNotepadData>>& pages, const std::string& text) {
    std::vector<std::shared_ptr<UserNotepadData>> found;
    // Without this test find("") would succeed at position 0 and every named page would be listed.
    if (text.empty()) return found;
    for (const auto& page : pages)
        if (page && page->noteName && page->noteName->find(text) != std::string::npos) found.push_back(page);
    return found;
}

void NoteSearch::OnInputTextChange() {
    notepadSearchList = Matching(notepadList, input ? input->text() : std::string{});
    bool none = notepadSearchList.empty();
    if (Node* notice = emptyInfo.get()) notice->SetActive(none);
    if (Node* list = content.get()) list->SetActive(!none);
    PickerList::Show(content.get(), searchItemList, notepadSearchList,
                     [this](NoteSearchItem& row, const std::shared_ptr<UserNotepadData>& page) {
                         // Rows are bound on each listing, before they get their page, so a tap
                         // reports to this search.
                         row.onSelect = Bind(this, &NoteSearch::OnItemSelected);
                         row.UpdateInfo(page);
                     });
    ClearMarks();
}

void NoteSearch::OnItemSelected(std::shared_ptr<UserNotepadData> data) {
    selectUserData = std::move(data);
    SetOpenable(selectUserData != nullptr);
    // The tapped row marks itself after this returns, so clearing all rows here leaves it as the
    // single marked one. Select(false) does not report back, so this cannot recurse.
    ClearMarks();
}

void NoteSearch::Serach() {
    Close();
    // A choice left from an earlier listing that is no longer among the results opens nothing.
    if (!RecordList::Holds(notepadSearchList, selectUserData)) return;
    NotepadManager::Instance()->EditNote(selectUserData);
}

void NoteSearch::Cancel() {
    // The area stays open and notepadList is kept, so another search can follow without Init.
    selectUserData = nullptr;
    SetOpenable(false);
    if (input) input->SetText("");
}

void NoteSearch::Close() {
    if (Node* searchArea = area.get()) searchArea->SetActive(false);
}

void NoteSearch::SetOpenable(bool openable) {
    if (confirm) confirm->node()->SetActive(openable);
    if (Node* off = unConfirm.get()) off->SetActive(!openable);
}

void NoteSearch::ClearMarks() {
    for (auto& row : searchItemList)
        if (row) row->Select(false);
}
