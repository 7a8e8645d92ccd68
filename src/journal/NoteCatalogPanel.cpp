/*
 * Shows the pages of one notebook and switches between cards, checklist and search.
 * UpdateNoteCatalog loads the page list once, and the checklist and the search both work from that
 * same list. Ticks in the checklist go to NotepadManager, whose signal comes back here to open,
 * refresh or close the edit bar. The save and store signals refill the cards, and closing the
 * panel empties the list of chosen pages and releases the thumbnails.
 */
#include "journal/NoteCatalogPanel.h"

#include "framework/UIManager.h"
#include "framework/UIMessage.h"
#include "journal/BookData.h"
#include "journal/NoteEditItem.h"
#include "journal/NoteEditPanel.h"
#include "journal/NoteSearch.h"
#include "journal/NotepadItem.h"
#include "journal/NotepadManager.h"
#include "journal/PickerList.h"
#include "journal/TemplateSelectPanel.h"
#include "platform/assets/AssetCatalogue.h"
#include "platform/assets/FieldVisitor.h"
#include "platform/core/Node.h"
#include "platform/core/Runtime.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

using namespace platform;

PLATFORM_REGISTER_COMPONENT(NoteCatalogPanel);

namespace {

// Rows past the pages shown keep no picture of a page they no longer show.
template <class Row>
void ClearFrom(std::vector<Ref<Row>>& rows, size_t first) {
    // With 8 rows and 5 pages, first is 5 and rows 5 to 7 are cleared. When first is at or past
    // the end, nothing happens.
    for (size_t i = first; i < rows.size(); ++i)
        if (rows[i]) rows[i]->Clear();
}

}  // namespace

void NoteCatalogPanel::VisitFields(FieldVisitor& v) {
    UIPanelBase::VisitFields(v);
    v.Field("bookName", bookName);
    v.Field("content", content);
    v.Field("editContent", editContent);
    v.Field("displayPanel", displayPanel);
    v.Field("editPanel", editPanel);
    v.Field("searchPanel", searchPanel);
    v.Field("noteSearch", noteSearch);
    v.Field("backButton", backButton);
    v.Field("createButton", createButton);
    v.Field("editButton", editButton);
    v.Field("searchButton", searchButton);
}

void NoteCatalogPanel::OnCreated() {
    UIPanelBase::OnCreated();
    if (backButton) backButton->onClick.Connect(this, &NoteCatalogPanel::ClosePanel);
    if (createButton) createButton->onClick.Connect(this, &NoteCatalogPanel::CreateNewNote);
    if (editButton) editButton->onClick.Connect(this, &NoteCatalogPanel::ShowEditPanel);
    if (searchButton) searchButton->onClick.Connect(this, &NoteCatalogPanel::ShowSearchPanel);
}

// Each token is kept because RemoveListener needs it to disconnect the same connection.
void NoteCatalogPanel::AddListener() {
    m_saveToken = UIMessage::OnSaveNote.Connect(this, &NoteCatalogPanel::OnSaveNote);
    NotepadManager* notes = NotepadManager::Instance();
    m_editListToken = notes->onEditListChanged.Connect(this, &NoteCatalogPanel::OnEditListChanged);
    m_booksToken = notes->onBooksChanged.Connect(this, &NoteCatalogPanel::OnBooksChanged);
}

void NoteCatalogPanel::RemoveListener() {
    UIMessage::OnSaveNote.Disconnect(m_saveToken);
    // The message signal is static and is disconnected above in any case; the other two belong to
    // the manager and are touched only while it exists.
    if (!NotepadManager::IsInstantiated()) return;
    NotepadManager::Instance()->onEditListChanged.Disconnect(m_editListToken);
    NotepadManager::Instance()->onBooksChanged.Disconnect(m_booksToken);
}

void NoteCatalogPanel::OnBooksChanged() {
    NotepadManager* notes = NotepadManager::Instance();
    // Nothing needs replacing while the store still holds this very record.
    if (!bookData || notes->StoreHolds(bookData)) return;
    // The id is what links the old record to its replacement in the newly read store.
    auto again =
        NotepadManager::userBookDatas ? NotepadManager::userBookDatas->FindBook(bookData->id) : nullptr;
    if (again && node()->activeInHierarchy()) {
        UpdateNoteCatalog(again);
        return;
    }
    // A hidden panel, or a notebook that is gone, only swaps the reference and drops the old pages
    // and pictures. No cards are built here.
    bookData = again;
    dataList.clear();
    ClearFrom(itemList, 0);
    ClearFrom(editList, 0);
}

void NoteCatalogPanel::UpdateNoteCatalog(const std::shared_ptr<BookData>& data) {
    bookData = data;
    // A null notebook is remembered, but the name, the rows and the visible area stay as they
    // were.
    if (!bookData) return;
    if (bookName) bookName->SetText(bookData->bookName);
    dataList = NotepadManager::GetUserNotepads(*bookData);
    PickerList::Show(
        content.get(), itemList, dataList,
        [](NotepadItem& card, const std::shared_ptr<UserNotepadData>& page) { card.Init(page); });
    ClearFrom(itemList, dataList.size());
    PickerList::ScrollToStart(content.get());
    ShowArea(displayPanel.get());
}

void NoteCatalogPanel::ShowArea(Node* area) {
    // One area at most stays active, since each is compared with the requested one; passing null
    // would hide all three.
    for (Node* each : {displayPanel.get(), editPanel.get(), searchPanel.get()})
        if (each) each->SetActive(each == area);
}

void NoteCatalogPanel::OnSaveNote(std::shared_ptr<BookData> data) {
    // A hidden catalogue is filled again when it is next opened.
    if (node()->activeInHierarchy()) UpdateNoteCatalog(data);
}

void NoteCatalogPanel::CreateNewNote() {
    UIManager::ShowPanel<TemplateSelectPanel>();
}

void NoteCatalogPanel::ShowEditPanel() {
    // The rows below start unticked without telling the manager, so its list is emptied first to
    // agree with them.
    NotepadManager::Instance()->CleanEditNote();
    PickerList::Show(editContent.get(), editList, dataList,
                     [](NoteEditItem& row, const std::shared_ptr<UserNotepadData>& page) { row.Init(page); });
    ClearFrom(editList, dataList.size());
    ShowArea(editPanel.get());
}

// The card area is left as it is; only the checklist is hidden. The search gets the pages already
// loaded for this notebook.
void NoteCatalogPanel::ShowSearchPanel() {
    if (Node* area = editPanel.get()) area->SetActive(false);
    if (Node* area = searchPanel.get()) area->SetActive(true);
    if (NoteSearch* search = noteSearch.get()) search->Init(dataList);
}

void NoteCatalogPanel::ClosePanel() {
    // The area's own active flag tells whether the back action should only leave the checklist.
    if (Node* area = editPanel.get(); area && area->activeSelf()) {
        ShowArea(displayPanel.get());
        NotepadManager::Instance()->CleanEditNote();
        return;
    }
    UIPanelBase::ClosePanel();
}

void NoteCatalogPanel::OnClosePanel() {
    // The choice must not outlast the panel, or the next checklist would begin with pages that no
    // row shows as ticked.
    NotepadManager::Instance()->CleanEditNote();
    ClearFrom(itemList, 0);
    // Both lists release their pictures before the unload below, because pictures still in use
    // would not count as unused.
    ClearFrom(editList, 0);
    // The thumbnails do not stay in memory while other screens are open.
    Runtime::Current().Service<AssetCatalogue>().UnloadUnused();
}

// Runs after each change of the choice, so an open bar gets the new list through Show, and an
// empty list closes it.
void NoteCatalogPanel::OnEditListChanged(const std::vector<std::shared_ptr<UserNotepadData>>& chosen) {
    if (chosen.empty()) {
        UIManager::ClosePanel<NoteEditPanel>();
        return;
    }
    // Shown last, so it is drawn directly above the catalogue it edits.
    if (auto* bar = UIManager::ShowPanel<NoteEditPanel>()) bar->Show(chosen);
}
