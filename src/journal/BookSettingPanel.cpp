/*
 * Edits one shared BookData record and redraws itself from it. UpdateSetting binds the record and
 * fills the widgets; the privacy and default operations change the record through NotepadManager,
 * then call UpdateSetting again so the marks follow it, and then save. While the notebook is not
 * in the store that save is skipped, and a choice of default waits in pendingDefault until Enter
 * carries it out or closing forgets it. Changes the manager signals for the same record come back
 * through OnBookSettingChanged.
 */
#include "journal/BookSettingPanel.h"

#include "data/ConfigManager.h"
#include "data/Lang.h"
#include "framework/MessageBox.h"
#include "framework/TutorialManager.h"
#include "framework/UIManager.h"
#include "journal/BookCoverPicture.h"
#include "journal/BookCoverSelectPanel.h"
#include "journal/BookData.h"
#include "journal/NotepadManager.h"
#include "platform/assets/FieldVisitor.h"
#include "platform/core/Bind.h"
#include "platform/core/Node.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Text.h"

using namespace platform;

PLATFORM_REGISTER_COMPONENT(BookSettingPanel);

namespace {

// An empty reference is skipped, so the callers need no check of their own for a node the template
// leaves out.
void Show(const Ref<Node>& node, bool on) {
    if (Node* n = node.get()) n->SetActive(on);
}

}  // namespace

void BookSettingPanel::VisitFields(FieldVisitor& v) {
    UIPanelBase::VisitFields(v);
    v.Field("cover", cover);
    v.Field("bookName", bookName);
    v.Field("coverName", coverName);
    v.Field("publicSelect", publicSelect);
    v.Field("privateSelect", privateSelect);
    v.Field("defaultSelect", defaultSelect);
    v.Field("deleteBtn", deleteBtn);
    v.Field("renamePanel", renamePanel);
    v.Field("inputName", inputName);
    v.Field("passwordPanel", passwordPanel);
    v.Field("inputPassword", inputPassword);
    v.Field("publicButton", publicButton);
    v.Field("privateButton", privateButton);
    v.Field("defaultButton", defaultButton);
    v.Field("renameButton", renameButton);
    v.Field("coverButton", coverButton);
    v.Field("enterButton", enterButton);
    v.Field("closeButton", closeButton);
    v.Field("renameConfirmButton", renameConfirmButton);
    v.Field("renameCloseButton", renameCloseButton);
    v.Field("passwordConfirmButton", passwordConfirmButton);
    v.Field("passwordCloseButton", passwordCloseButton);
}

void BookSettingPanel::OnCreated() {
    UIPanelBase::OnCreated();
    if (publicButton) publicButton->onClick.Connect(this, &BookSettingPanel::SetPublic);
    if (privateButton) privateButton->onClick.Connect(this, &BookSettingPanel::SetPrivate);
    if (defaultButton) defaultButton->onClick.Connect(this, &BookSettingPanel::SetDefault);
    if (renameButton) renameButton->onClick.Connect(this, &BookSettingPanel::ShowRenamePanel);
    if (coverButton) coverButton->onClick.Connect(this, &BookSettingPanel::ChangeCover);
    if (deleteBtn) deleteBtn->onClick.Connect(this, &BookSettingPanel::Delete);
    if (enterButton) enterButton->onClick.Connect(this, &BookSettingPanel::Enter);
    if (closeButton) closeButton->onClick.Connect(this, &BookSettingPanel::ClosePanel);
    if (renameConfirmButton) renameConfirmButton->onClick.Connect(this, &BookSettingPanel::ChangeBookName);
    if (renameCloseButton) renameCloseButton->onClick.Connect(this, &BookSettingPanel::CloseRenamePanel);
    if (passwordConfirmButton) passwordConfirmButton->onClick.Connect(this, &BookSettingPanel::SetPassword);
    if (passwordCloseButton)
        passwordCloseButton->onClick.Connect(this, &BookSettingPanel::ClosePasswordPanel);
}

void BookSettingPanel::AddListener() {
    // RemoveListener needs this token to take off exactly this connection.
    m_settingToken = NotepadManager::Instance()->onBookSettingChanged.Connect(
        this, &BookSettingPanel::OnBookSettingChanged);
}

void BookSettingPanel::RemoveListener() {
    // The signal belongs to the manager, so without a manager there is nothing left to disconnect
    // from.
    if (NotepadManager::IsInstantiated())
        NotepadManager::Instance()->onBookSettingChanged.Disconnect(m_settingToken);
}

void BookSettingPanel::Init() {
    // Both subpanels start hidden whatever state the template or the last use left them in.
    CloseRenamePanel();
    ClosePasswordPanel();
    TutorialManager::OpenTutorial(TutorialManager::TutorialType::NoteSetup);
}

void BookSettingPanel::OnBookSettingChanged(std::shared_ptr<BookData> data) {
    // Records are compared by pointer, so a signal for another notebook is ignored, as is one that
    // arrives while the panel is hidden, since bookData stays set after closing. Passing the same
    // record and isNew back keeps pendingDefault as it was.
    if (data && data == bookData && node()->activeInHierarchy()) UpdateSetting(bookData, isNew);
}

void BookSettingPanel::UpdateSetting(const std::shared_ptr<BookData>& data, bool isNewBook) {
    // This must compare before bookData is overwritten. A redraw of the same notebook keeps the
    // pending default, while switching to another one must not hand the choice over to it.
    if (data != bookData) pendingDefault = false;
    bookData = data;
    isNew = isNewBook;
    // With a null record the widgets keep their last contents, and the operations do nothing
    // because they test bookData first.
    if (!bookData) return;
    NotepadManager* notes = NotepadManager::Instance();
    if (bookName) bookName->SetText(bookData->bookName);
    // Any value other than 0 counts as private, so exactly one of the two marks is on.
    Show(privateSelect, bookData->property != 0);
    Show(publicSelect, bookData->property == 0);
    // A new notebook chosen as default shows the mark at once, although the store still names
    // another default until Enter.
    Show(defaultSelect, notes->IsDefaultBook(*bookData) || (isNew && pendingDefault));
    // The first notebook is never deleted, and a new one is not in the store to delete.
    if (deleteBtn) deleteBtn->node()->SetActive(!isNew && !NotepadManager::IsInitialBook(*bookData));
    BookCoverPicture::Show(cover.get(), bookData->cover, BookCoverPicture::Size::Small);
    auto row = ConfigManager::dataBookCovers.Get(bookData->cover);
    // A cover id without a row in the table clears the label, so the name of the cover shown
    // before does not linger.
    if (coverName) coverName->SetText(row ? Lang::Tran(row->name) : std::string{});
}

void BookSettingPanel::SaveIfStored() {
    NotepadManager* notes = NotepadManager::Instance();
    // The store itself is asked, not isNew, so the write depends on whether this record is really
    // listed.
    if (notes->StoreHolds(bookData)) notes->SaveBook();
}

// --- privacy and the default ---------------------------------------------------------------------

void BookSettingPanel::SetPublic() {
    if (!bookData) return;
    // The record changes first, because both the redraw and the save read it.
    NotepadManager::Instance()->ChangeProprety(bookData, static_cast<int>(BookProprety::Public));
    UpdateSetting(bookData, isNew);
    SaveIfStored();
}

void BookSettingPanel::SetPrivate() {
    ShowPasswordPanel();
}

// Reached from the private button. The subpanel opens only while there is no notebook PIN; once
// one exists the notebook turns private straight away, with nothing to type.
void BookSettingPanel::ShowPasswordPanel() {
    if (!bookData) return;
    NotepadManager* notes = NotepadManager::Instance();
    auto pin = notes->BookPassword();
    // A missing PIN and an empty one are treated alike: both lead to asking for a new one.
    if (!pin || pin->empty()) {
        if (inputPassword) inputPassword->SetText("");
        Show(passwordPanel, true);
        return;
    }
    notes->ChangeProprety(bookData, static_cast<int>(BookProprety::Private));
    UpdateSetting(bookData, isNew);
    SaveIfStored();
}

// Tries the typed text as the notebook PIN and makes the notebook private only if it is accepted.
// With "12345", five characters, the message appears and the notebook's privacy stays as it was.
void BookSettingPanel::SetPassword() {
    if (!bookData) return;
    NotepadManager* notes = NotepadManager::Instance();
    std::string typed = inputPassword ? inputPassword->text() : std::string{};
    // The notebook PIN is kept only when it is exactly six characters.
    if (notes->SetBookPassword(typed)) {
        notes->ChangeProprety(bookData, static_cast<int>(BookProprety::Private));
        UpdateSetting(bookData, isNew);
    } else {
        UIManager::ShowMessage(MessageBoxStyle::OneButton, "", Lang::Tran("set_pwd_length_wrong"));
    }
    // Runs after either outcome, so a refused PIN also closes the subpanel and the user has to
    // press the private button again. The typed text was copied above, before this empties the
    // field.
    ClosePasswordPanel();
    SaveIfStored();
}

void BookSettingPanel::ClosePasswordPanel() {
    // The typed PIN does not stay in the hidden field.
    if (inputPassword) inputPassword->SetText("");
    Show(passwordPanel, false);
}

void BookSettingPanel::SetDefault() {
    if (!bookData) return;
    NotepadManager* notes = NotepadManager::Instance();
    if (isNew) {
        // The store's default must not point to a notebook that may still be abandoned, so only
        // the wish is recorded here and Enter acts on it.
        pendingDefault = true;
        UpdateSetting(bookData, isNew);
        return;
    }
    notes->SetDefault(bookData);
    UpdateSetting(bookData, isNew);
    notes->SaveBook();
}

// --- name, cover, deletion, confirmation ---------------------------------------------------------

void BookSettingPanel::ShowRenamePanel() {
    if (!bookData) return;
    if (InputField* field = inputName.get()) {
        // The field opens empty with the current name as its hint. Confirming without typing
        // therefore gives an empty name, which ChangeBookName takes as no change.
        field->SetText("");
        if (auto* hint = dynamic_cast<Text*>(field->placeholder())) hint->SetText(bookData->bookName);
    }
    Show(renamePanel, true);
}

void BookSettingPanel::ChangeBookName() {
    std::string name = inputName ? inputName->text() : std::string{};
    if (bookData && !name.empty()) {
        NotepadManager::Instance()->ChangeBookName(bookData, name);
        // The label is read back from the record, not from the typed text, so it shows the name
        // the manager kept.
        if (bookName) bookName->SetText(bookData->bookName);
    }
    CloseRenamePanel();
}

void BookSettingPanel::CloseRenamePanel() {
    Show(renamePanel, false);
}

void BookSettingPanel::ChangeCover() {
    if (!bookData) return;
    // The picker gets the same shared record, so a change signalled for it redraws this panel
    // through OnBookSettingChanged.
    if (auto* picker = UIManager::ShowPanel<BookCoverSelectPanel>()) picker->UpdatePanel(bookData);
}

void BookSettingPanel::Delete() {
    if (!bookData || isNew) return;
    // The confirmation is handed over as a callback, so DeleteAlert runs only when the gate calls
    // it.
    NotepadManager::Instance()->RunThroughPrivateGate(bookData, Bind(this, &BookSettingPanel::DeleteAlert));
}

void BookSettingPanel::DeleteAlert() {
    if (!bookData) return;
    // The confirm callback keeps its own pointer, so it deletes the notebook named in the message
    // even if the panel shows another by then. In that case the panel also stays open.
    std::shared_ptr<BookData> book = bookData;
    UIManager::ShowMessage(MessageBoxStyle::Confirm, Lang::Tran("tip_delete"),
                           Lang::Tran("alert_delete_notebook", book->bookName, book->bookName),
                           Bind(this, [this, book] {
                               NotepadManager::Instance()->DeleteBook(book);
                               if (bookData == book) ClosePanel();
                           }));
}

void BookSettingPanel::Enter() {
    if (!bookData) return;
    NotepadManager* notes = NotepadManager::Instance();
    // This comes before AddBook because AddBook writes the store, so the new default goes out in
    // the same write.
    if (isNew && pendingDefault) notes->SetDefault(bookData);
    // Lists a new notebook (stamping its time) and writes the store either way.
    notes->AddBook(bookData);
    isNew = false;
    pendingDefault = false;
    ClosePanel();
}

void BookSettingPanel::OnClosePanel() {
    // Leaving an unconfirmed notebook drops the default chosen for it.
    pendingDefault = false;
    CloseRenamePanel();
    ClosePasswordPanel();
}
