/*
 * Lets the user leaf through owned covers and give the centred one to a notebook. Init loads the
 * list, and UpdatePanel must follow with the notebook to fill the cells and centre its present
 * cover. After that the carousel's callback and the arrow buttons both lead to UpdateArrow, which
 * keeps curCoverData, the texts and the buttons in step, and ChangeCover applies that record.
 */
#include "journal/BookCoverSelectPanel.h"

#include <algorithm>

#include "data/DataBookCover.h"
#include "data/Lang.h"
#include "framework/ScrollViewCenter.h"
#include "journal/BookCoverItem.h"
#include "journal/BookData.h"
#include "journal/NotepadManager.h"
#include "journal/PickerList.h"
#include "platform/assets/FieldVisitor.h"
#include "platform/core/Bind.h"
#include "platform/core/Node.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "profile/UserInfoManager.h"

using namespace platform;

PLATFORM_REGISTER_COMPONENT(BookCoverSelectPanel);

namespace {

template <class T>
void Show(const Ref<T>& component, bool on) {
    if (component) component->node()->SetActive(on);
}

}  // namespace

void BookCoverSelectPanel::VisitFields(FieldVisitor& v) {
    UIPanelBase::VisitFields(v);
    v.Field("content", content);
    v.Field("bookName", bookName);
    v.Field("right", right);
    v.Field("left", left);
    v.Field("changeBtn", changeBtn);
    v.Field("useText", useText);
    v.Field("scrollViewCenter", scrollViewCenter);
    v.Field("coverName", coverName);
    v.Field("closeButton", closeButton);
}

void BookCoverSelectPanel::OnCreated() {
    UIPanelBase::OnCreated();
    if (right) right->onClick.Connect(this, &BookCoverSelectPanel::Next);
    if (left) left->onClick.Connect(this, &BookCoverSelectPanel::Pre);
    if (changeBtn) changeBtn->onClick.Connect(this, &BookCoverSelectPanel::ChangeCover);
    if (closeButton) closeButton->onClick.Connect(this, &BookCoverSelectPanel::ClosePanel);
}

void BookCoverSelectPanel::Init() {
    dataList = UserInfoManager::Instance()->UserNoteCovers();
    // A place in this sorted list is the index that the cells, the carousel and startIndex share,
    // so the order must be settled before UpdatePanel runs.
    std::stable_sort(dataList.begin(), dataList.end(),
                     [](const auto& a, const auto& b) { return a->id < b->id; });
}

void BookCoverSelectPanel::UpdatePanel(const std::shared_ptr<BookData>& data) {
    bookData = data;
    curCoverData = nullptr;
    if (!bookData) return;
    if (bookName) bookName->SetText(bookData->bookName);
    PickerList::Show(content.get(), itemList, dataList,
                     [](BookCoverItem& cell, const std::shared_ptr<DataBookCover>& row) { cell.Init(*row); });
    auto current = std::find_if(dataList.begin(), dataList.end(),
                                [this](const auto& row) { return row->id == bookData->cover; });
    // With ids 1, 4 and 7, cover 4 gives index 1; a cover that is not in the list starts at 0.
    startIndex = current == dataList.end() ? 0 : static_cast<int>(current - dataList.begin());
    if (ScrollViewCenter* carousel = scrollViewCenter.get()) {
        carousel->Init(Bind(this, &BookCoverSelectPanel::UpdateArrow));
        carousel->SetChildIndex(startIndex);
    }
    // Called directly as well, so the texts and buttons are set even without a carousel.
    UpdateArrow(startIndex);
}

void BookCoverSelectPanel::UpdateArrow(int index) {
    if (!IsCover(index)) return;
    // Of three covers, index 0 hides the left arrow and index 2 the right one; a single cover
    // hides both.
    Show(left, index > 0);
    Show(right, index < static_cast<int>(dataList.size()) - 1);
    curCoverData = dataList[static_cast<size_t>(index)];
    if (coverName) coverName->SetText(Lang::Tran(curCoverData->name));
    // The label and the button exclude each other, so the cover in use offers no change.
    bool inUse = bookData && curCoverData->id == bookData->cover;
    if (Node* label = useText.get()) label->SetActive(inUse);
    Show(changeBtn, !inUse);
}

void BookCoverSelectPanel::MoveTo(int index) {
    // Steps past either end stop here, so Next on the last cover changes nothing.
    if (!IsCover(index)) return;
    startIndex = index;
    if (ScrollViewCenter* carousel = scrollViewCenter.get()) carousel->SetChildIndex(index);
    UpdateArrow(index);
}

void BookCoverSelectPanel::Next() {
    // Counts from the carousel's own centre, because a drag does not update startIndex.
    if (ScrollViewCenter* carousel = scrollViewCenter.get()) MoveTo(carousel->curCenterChildIndex() + 1);
}

void BookCoverSelectPanel::Pre() {
    if (ScrollViewCenter* carousel = scrollViewCenter.get()) MoveTo(carousel->curCenterChildIndex() - 1);
}

void BookCoverSelectPanel::ChangeCover() {
    ScrollViewCenter* carousel = scrollViewCenter.get();
    // Without a carousel the -1 fails IsCover below, and no cover is applied.
    int centred = carousel ? carousel->curCenterChildIndex() : -1;
    // Only the cover at rest in the centre is taken, never one passing by during a drag.
    if (!bookData || !IsCover(centred) || curCoverData != dataList[static_cast<size_t>(centred)]) return;
    NotepadManager* notes = NotepadManager::Instance();
    notes->ChangeCover(bookData, curCoverData->id);
    // A notebook still being created is not in the store yet, so its new cover is kept on the
    // object without a save.
    if (notes->StoreHolds(bookData)) notes->SaveBook();
    ClosePanel();
}
