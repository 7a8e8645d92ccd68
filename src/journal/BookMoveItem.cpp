/*
 * Shows one notebook of the move list and keeps the choice mark right across cells that do not
 * know each other. A tap only raises a shared message with the cell's notebook; each enabled cell,
 * the tapped one included, receives it and sets its own mark.
 */
#include "journal/BookMoveItem.h"

#include "framework/UIMessage.h"
#include "journal/BookCoverPicture.h"
#include "journal/BookData.h"
#include "platform/assets/FieldVisitor.h"
#include "platform/core/Node.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

using namespace platform;

PLATFORM_REGISTER_COMPONENT(BookMoveItem);

void BookMoveItem::VisitFields(FieldVisitor& v) {
    Component::VisitFields(v);
    v.Field("icon", icon);
    v.Field("select", select);
    v.Field("bookName", bookName);
    v.Field("selectButton", selectButton);
}

void BookMoveItem::Awake() {
    if (selectButton) selectButton->onClick.Connect(this, &BookMoveItem::SelectBook);
}

void BookMoveItem::OnEnable() {
    m_selectToken = UIMessage::OnMoveNoteSelectBook.Connect(this, &BookMoveItem::OnMoveNoteSelectBook);
}

void BookMoveItem::OnDisable() {
    UIMessage::OnMoveNoteSelectBook.Disconnect(m_selectToken);
}

void BookMoveItem::Init(const std::shared_ptr<BookData>& data) {
    bookData = data;
    // Cleared before the null check, so a refilled cell never keeps the mark of its former
    // notebook.
    if (Node* mark = select.get()) mark->SetActive(false);
    if (!bookData) return;
    if (bookName) bookName->SetText(bookData->bookName);
    BookCoverPicture::Show(icon.get(), bookData->cover, BookCoverPicture::Size::Medium);
}

void BookMoveItem::SelectBook() {
    if (bookData) UIMessage::OnMoveNoteSelectBook.Raise(bookData);
}

void BookMoveItem::OnMoveNoteSelectBook(std::shared_ptr<BookData> data) {
    // Compares the objects and not their ids. A null choice clears the mark, even on a cell
    // without a notebook, where two nulls would otherwise match.
    if (Node* mark = select.get()) mark->SetActive(data && data == bookData);
}
