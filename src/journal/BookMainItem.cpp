/*
 * Fills a notebook's card on the shelf and turns its buttons into actions on that notebook. Init
 * binds the notebook and draws the whole card, while UpdateBookData rewrites just the count and
 * privacy line and also runs when the card is enabled again. Actions that may need the private
 * gate hand it a callback holding the notebook, so they go on only when that callback is run.
 */
#include "journal/BookMainItem.h"

#include "data/Lang.h"
#include "framework/UIManager.h"
#include "journal/BookCoverPicture.h"
#include "journal/BookData.h"
#include "journal/BookSettingPanel.h"
#include "journal/NotepadManager.h"
#include "journal/TemplateSelectPanel.h"
#include "platform/assets/FieldVisitor.h"
#include "platform/core/Bind.h"
#include "platform/core/Node.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "profile/ShareManager.h"

using namespace platform;

PLATFORM_REGISTER_COMPONENT(BookMainItem);

void BookMainItem::VisitFields(FieldVisitor& v) {
    Component::VisitFields(v);
    v.Field("cover", cover);
    v.Field("proprety", proprety);
    v.Field("bookName", bookName);
    v.Field("coverButton", coverButton);
    v.Field("createButton", createButton);
    v.Field("settingButton", settingButton);
    v.Field("shareButton", shareButton);
}

void BookMainItem::Awake() {
    if (coverButton) coverButton->onClick.Connect(this, &BookMainItem::ShowNotepad);
    if (createButton) createButton->onClick.Connect(this, &BookMainItem::Create);
    if (settingButton) settingButton->onClick.Connect(this, &BookMainItem::Setting);
    if (shareButton) shareButton->onClick.Connect(this, &BookMainItem::Share);
}

void BookMainItem::OnEnable() {
    // Pages saved while the shelf was away show when it comes back.
    Invoke("UpdateBookData", 0, [this] { UpdateBookData(); });
}

void BookMainItem::Init(const std::shared_ptr<BookData>& data) {
    bookData = data;
    // With no notebook the card keeps its earlier texts and picture, but its create and settings
    // buttons do nothing.
    if (!bookData) return;
    if (bookName) bookName->SetText(bookData->bookName);
    BookCoverPicture::Show(cover.get(), bookData->cover, BookCoverPicture::Size::Full);
    UpdateBookData();
}

void BookMainItem::UpdateBookData() {
    // The refresh asked for by OnEnable may come before Init has given the card a notebook.
    if (!bookData || !proprety) return;
    // Zero reads as public and every other number as private.
    std::string privacy = Lang::Tran(bookData->property != 0 ? "notepad_private" : "notepad_public");
    proprety->SetText(Lang::Tran("notepad_count", bookData->userNotepadDatas.size()) + "· " + privacy);
}

void BookMainItem::ShowNotepad() {
    NotepadManager::Instance()->SelectBook(bookData);
}

void BookMainItem::Create() {
    if (!bookData) return;
    NotepadManager* notes = NotepadManager::Instance();
    if (!bookData->IsPrivate()) {
        // The public route lets SelectBook choose the notebook before the templates are shown; the
        // private route below sets currentBook itself instead.
        notes->SelectBook(bookData);
        UIManager::ShowPanel<TemplateSelectPanel>();
        return;
    }
    // A private notebook's new page skips its catalogue.
    std::shared_ptr<BookData> book = bookData;
    notes->RunThroughPrivateGate(book, [book] {
        // Set inside the callback, so the current notebook stays as it was until the gate lets
        // this one through.
        NotepadManager::currentBook = book;
        UIManager::ShowPanel<TemplateSelectPanel>();
    });
}

void BookMainItem::Setting() {
    if (!bookData) return;
    std::shared_ptr<BookData> book = bookData;
    NotepadManager::Instance()->RunThroughPrivateGate(book, [book] {
        // The false marks a notebook that already exists; BookMainPanel::CreateBook passes true
        // for a new one.
        if (auto* settings = UIManager::ShowPanel<BookSettingPanel>()) settings->UpdateSetting(book, false);
    });
}

void BookMainItem::Share() {
    ShareManager::Instance()->ShareWithPromotionContent();
}
