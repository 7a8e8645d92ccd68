/*
 * Drives the form that creates an account book or edits the current one. InitWithData loads a
 * draft (name, cover id and property), the buttons change that draft, and CompleteBtn hands it to
 * ChargeManager. The cover choice travels through UIMessage::OnSelectCover, which this panel both
 * listens to and raises itself to announce the starting cover. The first PIN is not part of the
 * draft: SetPassword stores it at once, so it stays set even when the form is then closed without
 * completing.
 */
#include "accountbook/CreateAccountBookPanel.h"

#include <algorithm>

#include "accountbook/AccountCoverItem.h"
#include "accountbook/AccountCoverPage.h"
#include "accountbook/AccountSelectPanel.h"
#include "accountbook/ChargeManager.h"
#include "data/Lang.h"
#include "data/PinHash.h"
#include "framework/ListRows.h"
#include "framework/MessageBox.h"
#include "framework/ScrollViewCenter.h"
#include "framework/UIManager.h"
#include "framework/UIMessage.h"
#include "platform/assets/FieldVisitor.h"
#include "platform/core/Node.h"
#include "platform/ui/Button.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Text.h"
#include "profile/UserInfoManager.h"
#include "profile/ZorvicConst.h"
#include "profile/ZorvicStatisticsManager.h"

using namespace platform;

PLATFORM_REGISTER_COMPONENT(CreateAccountBookPanel);

void CreateAccountBookPanel::VisitFields(FieldVisitor& v) {
    UIPanelBase::VisitFields(v);
    v.Field("m_inputText", m_inputText);
    v.Field("content", content);
    v.Field("coverView", coverView);
    v.Field("passwordPanel", passwordPanel);
    v.Field("inputPassword", inputPassword);
    v.Field("publicSelect", publicSelect);
    v.Field("privateSelect", privateSelect);
    v.Field("propertyPublic", propertyPublic);
    v.Field("propertyPrivate", propertyPrivate);
    v.Field("titleText", titleText);
    v.Field("completeButton", completeButton);
    v.Field("closeButton", closeButton);
    v.Field("passwordConfirm", passwordConfirm);
    v.Field("passwordClose", passwordClose);
    v.Field("coverNext", coverNext);
    v.Field("coverPrev", coverPrev);
}

void CreateAccountBookPanel::OnCreated() {
    UIPanelBase::OnCreated();
    if (propertyPublic) propertyPublic->onClick.Connect(this, &CreateAccountBookPanel::SetPublic);
    if (propertyPrivate) propertyPrivate->onClick.Connect(this, &CreateAccountBookPanel::SetPrivate);
    if (completeButton) completeButton->onClick.Connect(this, &CreateAccountBookPanel::CompleteBtn);
    if (closeButton) closeButton->onClick.Connect(this, &CreateAccountBookPanel::ClosePanel);
    if (passwordConfirm) passwordConfirm->onClick.Connect(this, &CreateAccountBookPanel::SetPassword);
    if (passwordClose) passwordClose->onClick.Connect(this, &CreateAccountBookPanel::ClosePasswordPanel);
    // The arrows use lambdas because they act on the carousel and not on this panel; coverView is
    // checked at each tap, not once while wiring.
    if (coverNext)
        coverNext->onClick.Connect(this, [this] {
            if (coverView) coverView->MoveToNext();
        });
    if (coverPrev)
        coverPrev->onClick.Connect(this, [this] {
            if (coverView) coverView->MoveToPrev();
        });
}

// The token is kept because RemoveListener needs it to drop exactly this connection.
void CreateAccountBookPanel::AddListener() {
    m_selectCoverToken = UIMessage::OnSelectCover.Connect(this, &CreateAccountBookPanel::OnSelectCover);
}

void CreateAccountBookPanel::RemoveListener() {
    UIMessage::OnSelectCover.Disconnect(m_selectCoverToken);
}

void CreateAccountBookPanel::InitWithData(bool edit) {
    isEdit = edit;
    // A PIN form left open by an earlier showing is hidden and emptied before the draft is loaded.
    ClosePasswordPanel();
    auto book = edit ? ChargeManager::CurrentAccountBook() : nullptr;
    if (book) {
        accountbookId = book->id;
        if (m_inputText) m_inputText->SetText(book->name);
        property = book->property;
        iconID = book->iconID;
    } else {
        if (m_inputText) m_inputText->SetText("");
        // A new book starts with cover 1 and public, so it can be completed once a name is typed.
        iconID = 1;
        property = AccountBookData::kPublic;
    }
    // The default book always stays public.
    if (propertyPrivate) propertyPrivate->node()->SetActive(!book || book->id != 0);
    ShowProperty();
    if (titleText) titleText->SetText(Lang::Tran(edit ? "abook_edit_book" : "abook_create_book"));
    UpdateCover();
    // Comes after UpdateCover so that the cells are filled for this showing when the starting
    // cover is announced. If this panel is already connected it hears its own signal, which only
    // writes the same iconID back.
    UIMessage::OnSelectCover.Raise(iconID);
    // Cells made by this showing listen from their first frame on: tell them now.
    for (auto& page : itemList)
        if (page)
            for (auto& cell : page->itemList)
                if (cell) cell->OnSelectCover(iconID);
}

// Walks the covers in steps of COVERS_PER_PAGE and copies each range into its own page. Seven
// covers give the ranges 0 to 3, 3 to 6 and 6 to 7 (end excluded), so pages of 3, 3 and 1; no
// covers give no pages. The copies are shared pointers, so the pages refer to the same cover rows
// as the list passed in.
std::vector<std::vector<std::shared_ptr<DataAccountCover>>> CreateAccountBookPanel::CoverPages(
    const std::vector<std::shared_ptr<DataAccountCover>>& covers) {
    std::vector<std::vector<std::shared_ptr<DataAccountCover>>> pages;
    for (size_t from = 0; from < covers.size(); from += COVERS_PER_PAGE) {
        // Capping the end at the list's size keeps the last page from reading past it: with seven
        // covers, 6 + 3 = 9 becomes 7.
        size_t to = std::min(covers.size(), from + COVERS_PER_PAGE);
        pages.emplace_back(covers.begin() + static_cast<std::ptrdiff_t>(from),
                           covers.begin() + static_cast<std::ptrdiff_t>(to));
    }
    return pages;
}

void CreateAccountBookPanel::UpdateCover() {
    auto pages = CoverPages(UserInfoManager::Instance()->UserAccountCovers());
    ListRows::Show(
        content.get(), itemList, pages,
        [](AccountCoverPage& page, const std::vector<std::shared_ptr<DataAccountCover>>& covers) {
            page.Init(covers);
        },
        "Page");
    // Runs after the pages are filled and goes back to index 0, whichever cover the draft holds.
    if (ScrollViewCenter* carousel = coverView.get()) {
        carousel->Init();
        carousel->SetChildIndex(0);
    }
}

// Changes the draft only; the book itself is written in CompleteBtn.
void CreateAccountBookPanel::OnSelectCover(int cover) {
    iconID = cover;
}

// Any property above zero counts as private, and exactly one of the two marks is on. Nothing
// refreshes the marks by itself, so each change of property has to be followed by this call.
void CreateAccountBookPanel::ShowProperty() {
    bool isPrivate = property > 0;
    if (Node* mark = publicSelect.get()) mark->SetActive(!isPrivate);
    if (Node* mark = privateSelect.get()) mark->SetActive(isPrivate);
}

void CreateAccountBookPanel::SetPublic() {
    property = AccountBookData::kPublic;
    ShowProperty();
}

// Does not set property itself: whether the book may turn private at once depends on a PIN being
// stored, which ShowPasswordPanel checks.
void CreateAccountBookPanel::SetPrivate() {
    ShowPasswordPanel();
}

// Without a stored PIN this only opens the form and leaves property and the marks as they were, so
// backing out of the form keeps the former choice. With a stored PIN the draft turns private at
// once and the PIN is not asked for.
void CreateAccountBookPanel::ShowPasswordPanel() {
    if (ChargeManager::Instance()->Password().empty()) {
        if (inputPassword) inputPassword->SetText("");
        if (Node* form = passwordPanel.get()) form->SetActive(true);
        return;
    }
    property = AccountBookData::kPrivate;
    ShowProperty();
}

void CreateAccountBookPanel::SetPassword() {
    // Copied before ClosePasswordPanel empties the field at the end.
    std::string typed = inputPassword ? inputPassword->text() : std::string{};
    if (PinHash::IsValidPin(typed)) {
        ChargeManager::Instance()->SetPassword(typed);
        property = AccountBookData::kPrivate;
        ShowProperty();
    } else {
        // A refused PIN leaves property unchanged, and the form closes as it does after a good
        // one; tapping private again reopens it.
        UIManager::ShowMessage(MessageBoxStyle::OneButton, "", Lang::Tran("set_pwd_length_wrong"));
    }
    ClosePasswordPanel();
}

void CreateAccountBookPanel::ClosePasswordPanel() {
    // The typed PIN does not outlive the form.
    if (inputPassword) inputPassword->SetText("");
    if (Node* form = passwordPanel.get()) form->SetActive(false);
}

// Checks the draft, writes it, then refreshes the book list and closes. The early returns leave
// the form open with its input intact.
void CreateAccountBookPanel::CompleteBtn() {
    std::string name = m_inputText ? m_inputText->text() : std::string{};
    if (name.empty()) {
        UIManager::ShowMessage(MessageBoxStyle::Tip, Lang::Tran("tip_notice"),
                               Lang::Tran("alert_name_empty"));
        return;
    }
    // Id 0 counts as no cover, and nothing is saved with it.
    if (iconID == 0) return;
    ChargeManager* charges = ChargeManager::Instance();
    // The update names its book by the id kept in accountbookId; the current book is not looked up
    // again here.
    if (isEdit)
        charges->UpdateAccountBook(accountbookId, name, iconID, property);
    else
        charges->AddAccountBook(name, iconID, property);
    iconID = 1;
    // The list is refreshed after the change is made, so it reads the new name and cover, and only
    // when the panel lookup returns one.
    if (auto* list = UIManager::GetUIPanel<AccountSelectPanel>(true)) list->UpdateAccount();
    ClosePanel();
    ZorvicStatisticsManager::Instance().GameAnalytics(ZorvicConst::Event::ACCOUNTBOOK_CREATE);
}
