/*
 * Moves, opens or deletes the pages chosen in the catalogue's checklist. Show receives the current
 * choice and resets the move list; picking a notebook there arrives as a UIMessage signal and
 * enables the confirm button. After a move or a deletion the catalogue is refilled and the
 * manager's choice emptied before the bar closes. The actions work on copies of the chosen pages,
 * because these calls can change the list while it is in use.
 */
#include "journal/NoteEditPanel.h"

#include "data/Lang.h"
#include "framework/MessageBox.h"
#include "framework/UIManager.h"
#include "framework/UIMessage.h"
#include "journal/BookMoveItem.h"
#include "journal/NoteCatalogPanel.h"
#include "journal/NotepadManager.h"
#include "journal/PickerList.h"
#include "platform/assets/FieldVisitor.h"
#include "platform/core/Bind.h"
#include "platform/core/Node.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"

using namespace platform;

PLATFORM_REGISTER_COMPONENT(NoteEditPanel);

namespace {

// A button that cannot be pressed also looks so.
void SetUsable(const Ref<Button>& button, bool usable) {
    if (!button) return;
    button->SetInteractable(usable);
    // The fade needs a CanvasGroup on the button's node; without one, only the pressing is
    // blocked.
    if (auto* look = button->node()->GetComponent<CanvasGroup>()) look->SetAlpha(usable ? 1.0f : 0.4f);
}

}  // namespace

void NoteEditPanel::VisitFields(FieldVisitor& v) {
    UIPanelBase::VisitFields(v);
    v.Field("editBtn", editBtn);
    v.Field("movePanel", movePanel);
    v.Field("content", content);
    v.Field("enterBtn", enterBtn);
    v.Field("moveButton", moveButton);
    v.Field("deleteButton", deleteButton);
    v.Field("closeMoveButton", closeMoveButton);
}

void NoteEditPanel::OnCreated() {
    UIPanelBase::OnCreated();
    if (editBtn) editBtn->onClick.Connect(this, &NoteEditPanel::Edit);
    if (enterBtn) enterBtn->onClick.Connect(this, &NoteEditPanel::Move);
    if (moveButton) moveButton->onClick.Connect(this, &NoteEditPanel::ShowMovePanel);
    if (deleteButton) deleteButton->onClick.Connect(this, &NoteEditPanel::Delete);
    if (closeMoveButton) closeMoveButton->onClick.Connect(this, &NoteEditPanel::CloseMovePanel);
}

// The notebook signal is heard only while the bar is enabled, so picks made at other times do not
// reach it.
void NoteEditPanel::OnEnable() {
    m_selectToken = UIMessage::OnMoveNoteSelectBook.Connect(this, &NoteEditPanel::OnMoveNoteSelectBook);
}

void NoteEditPanel::OnDisable() {
    UIMessage::OnMoveNoteSelectBook.Disconnect(m_selectToken);
}

void NoteEditPanel::Show(const std::vector<std::shared_ptr<UserNotepadData>>& list) {
    dataList = list;
    // Only one page can be opened at a time: with 1 page the button works, with 2 it is greyed
    // out.
    SetUsable(editBtn, dataList.size() < 2);
    // A changed choice also cancels a half-finished move, so the target has to be picked again.
    CloseMovePanel();
}

void NoteEditPanel::ShowMovePanel() {
    std::vector<std::shared_ptr<BookData>> books;
    if (NotepadManager::userBookDatas) books = NotepadManager::userBookDatas->BookDatas();
    PickerList::Show(content.get(), itemList, books,
                     [](BookMoveItem& cell, const std::shared_ptr<BookData>& book) { cell.Init(book); });
    // No notebook is selected when the list opens, so the confirm button stays off until the
    // signal brings one.
    selectBook = nullptr;
    SetUsable(enterBtn, false);
    if (Node* list = movePanel.get()) list->SetActive(true);
}

void NoteEditPanel::CloseMovePanel() {
    selectBook = nullptr;
    SetUsable(enterBtn, false);
    if (Node* list = movePanel.get()) list->SetActive(false);
}

void NoteEditPanel::OnMoveNoteSelectBook(std::shared_ptr<BookData> data) {
    selectBook = std::move(data);
    SetUsable(enterBtn, selectBook != nullptr);
}

// The catalogue is refilled first, which also switches it from the checklist back to the cards.
// Emptying the choice afterwards lets go of pages that were just moved or deleted.
void NoteEditPanel::ShowCatalogAgain() {
    NotepadManager* notes = NotepadManager::Instance();
    if (auto* catalog = UIManager::GetUIPanel<NoteCatalogPanel>(false))
        catalog->UpdateNoteCatalog(NotepadManager::currentBook);
    notes->CleanEditNote();
}

void NoteEditPanel::Move() {
    if (!selectBook) return;
    NotepadManager* notes = NotepadManager::Instance();
    // A copy: the manager's list is the one the moves are read from.
    auto pages = dataList;
    for (const auto& page : pages) notes->MoveNote(page, selectBook);
    ShowCatalogAgain();
    ClosePanel();
}

void NoteEditPanel::Edit() {
    // The button also allows an empty list, so the exact count is checked here before front() is
    // used.
    if (dataList.size() != 1) return;
    // The page is held by its own pointer, so it stays valid whatever happens to the list as the
    // bar closes.
    auto page = dataList.front();
    ClosePanel();
    NotepadManager* notes = NotepadManager::Instance();
    notes->EditNote(page);
    notes->CleanEditNote();
}

void NoteEditPanel::Delete() {
    if (dataList.empty()) return;
    // The answer comes later, so the dialog's handler captures this copy: the pages deleted are
    // those chosen when the question was asked, even if the list has changed since.
    auto pages = dataList;
    UIManager::ShowMessage(MessageBoxStyle::Confirm, Lang::Tran("tip_delete"),
                           Lang::Tran("alert_delete_notepad"),
                           Bind(this,
                                [this, pages] {
                                    NotepadManager* notes = NotepadManager::Instance();
                                    for (const auto& page : pages) notes->DeleteNote(page);
                                    ShowCatalogAgain();
                                    ClosePanel();
                                }),
                           // Cancelling keeps the pages ticked and chosen; only the bar goes.
                           Bind(this, [this] { ClosePanel(); }));
}
