#pragma once

#include <memory>
#include <vector>

#include "framework/UIPanelBase.h"
#include "platform/core/SignalToken.h"

namespace platform {
class Button;
class Node;
class Text;
}  // namespace platform

class BookData;
class NoteEditItem;
class NoteSearch;
class NotepadItem;
class UserNotepadData;

// A notebook's saved pages, newest first, in three areas: the cards (each opens its page), the
// checklist of the same pages with its edit bar, and the name search.
class NoteCatalogPanel : public UIPanelBase {
    PLATFORM_COMPONENT(NoteCatalogPanel)
public:
    // --- set in the panel template ---------------------------------------------------------------
    platform::Ref<platform::Text> bookName{};
    platform::Ref<platform::Node> content{};
    platform::Ref<platform::Node> editContent{};
    platform::Ref<platform::Node> displayPanel{};
    platform::Ref<platform::Node> editPanel{};
    platform::Ref<platform::Node> searchPanel{};
    platform::Ref<NoteSearch> noteSearch{};
    platform::Ref<platform::Button> backButton{};
    platform::Ref<platform::Button> createButton{};
    platform::Ref<platform::Button> editButton{};
    platform::Ref<platform::Button> searchButton{};

    // --- state -----------------------------------------------------------------------------------
    std::vector<platform::Ref<NotepadItem>> itemList{};
    std::shared_ptr<BookData> bookData{};
    std::vector<std::shared_ptr<UserNotepadData>> dataList{};
    std::vector<platform::Ref<NoteEditItem>> editList{};

    void UpdateNoteCatalog(const std::shared_ptr<BookData>& data);
    void AddListener() override;
    void RemoveListener() override;
    void OnSaveNote(std::shared_ptr<BookData> data);
    void CreateNewNote();
    void ShowEditPanel();
    void ShowSearchPanel();
    // The back action: the edit area returns to the cards; otherwise the catalogue closes.
    void ClosePanel() override;
    void OnClosePanel() override;

    void VisitFields(platform::FieldVisitor& v) override;

protected:
    void OnCreated() override;

private:
    // The manager's list of chosen pages changed: the edit bar follows it, just above this panel.
    void OnEditListChanged(const std::vector<std::shared_ptr<UserNotepadData>>& chosen);
    // The store was read again (a discarded edit): the cards would hold records of the store that
    // is gone, so the notebook is shown again from the new one.
    void OnBooksChanged();
    void ShowArea(platform::Node* area);

    platform::SignalToken m_saveToken{};
    platform::SignalToken m_editListToken{};
    platform::SignalToken m_booksToken{};
};
