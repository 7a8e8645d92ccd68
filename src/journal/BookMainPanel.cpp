/*
 * Builds the notebook shelf from the store and keeps it up to date. Init at each show and the
 * onBooksChanged signal both lead to UpdateBook, which redoes the cards, their order and the add
 * tile's place. CreateBook adds no card itself: it hands the new notebook to the settings panel,
 * and the shelf follows when the signal comes.
 */
#include "journal/BookMainPanel.h"

#include <string>

#include "data/Lang.h"
#include "framework/UIManager.h"
#include "journal/BookMainItem.h"
#include "journal/BookSettingPanel.h"
#include "journal/NotepadManager.h"
#include "journal/PickerList.h"
#include "platform/assets/FieldVisitor.h"
#include "platform/core/Node.h"
#include "platform/ui/Button.h"

using namespace platform;

PLATFORM_REGISTER_COMPONENT(BookMainPanel);

void BookMainPanel::VisitFields(FieldVisitor& v) {
    UIPanelBase::VisitFields(v);
    v.Field("content", content);
    v.Field("addContent", addContent);
    v.Field("addButton", addButton);
}

void BookMainPanel::OnCreated() {
    UIPanelBase::OnCreated();
    if (addButton) addButton->onClick.Connect(this, &BookMainPanel::CreateBook);
}

void BookMainPanel::Init() {
    UpdateBook();
}

void BookMainPanel::AddListener() {
    m_booksToken = NotepadManager::Instance()->onBooksChanged.Connect(this, &BookMainPanel::UpdateBook);
}

void BookMainPanel::RemoveListener() {
    // Tested first so that teardown does not ask for a manager that no longer exists.
    if (NotepadManager::IsInstantiated()) NotepadManager::Instance()->onBooksChanged.Disconnect(m_booksToken);
}

void BookMainPanel::UpdateBook() {
    NotepadManager* notes = NotepadManager::Instance();
    // With no store the list is empty, and PickerList is still called so that it can bring the
    // cards in line.
    bookDatas = NotepadManager::userBookDatas ? NotepadManager::userBookDatas->BookDatas()
                                              : std::vector<std::shared_ptr<BookData>>{};
    Node* list = content.get();
    PickerList::Show(list, itemList, bookDatas,
                     [](BookMainItem& card, const std::shared_ptr<BookData>& book) { card.Init(book); });
    if (!list) return;
    // Cards keep their names (their notebook's place in the store) wherever they stand.
    for (size_t i = 0; i < itemList.size() && i < bookDatas.size(); ++i)
        itemList[i]->node()->SetSiblingIndex(static_cast<int>(i));
    // Runs once the plain order stands: first, second, default becomes default, first, second,
    // with the others keeping their order.
    for (size_t i = 0; i < itemList.size() && i < bookDatas.size(); ++i)
        if (notes->IsDefaultBook(*bookDatas[i])) itemList[i]->node()->SetSiblingIndex(0);
    // The child count includes the tile itself, so one less is the last place. It comes after the
    // card moves, which could otherwise shift the tile.
    if (Node* add = addContent.get()) add->SetSiblingIndex(list->childCount() - 1);
    auto& rect = list->rectTransform();
    // Only the sideways offset is reset; the height is kept, so a rebuild does not throw the user
    // back to the top.
    rect.SetAnchoredPosition({0, rect.anchoredPosition().y});
}

void BookMainPanel::CreateBook() {
    NotepadManager* notes = NotepadManager::Instance();
    // Counted before the new notebook is made: with three in the store, the suggested name ends in
    // 3.
    size_t count = NotepadManager::userBookDatas ? NotepadManager::userBookDatas->BookDatas().size() : 0;
    auto book = notes->CreateBook(Lang::Tran("notepad_create_my") + std::to_string(count),
                                  static_cast<int>(BookProprety::Public));
    if (auto* settings = UIManager::ShowPanel<BookSettingPanel>()) settings->UpdateSetting(book, true);
}
