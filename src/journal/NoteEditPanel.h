#pragma once

#include <memory>
#include <vector>

#include "framework/UIPanelBase.h"
#include "platform/core/SignalToken.h"

namespace platform {
class Button;
class Node;
}  // namespace platform

class BookData;
class BookMoveItem;
class UserNotepadData;

// The catalogue's edit bar for the chosen pages: edit the one chosen, delete them, or move them to
// another notebook picked from the notebook list.
class NoteEditPanel : public UIPanelBase {
    PLATFORM_COMPONENT(NoteEditPanel)
public:
    // --- set in the panel template ---------------------------------------------------------------
    platform::Ref<platform::Button> editBtn{};
    platform::Ref<platform::Node> movePanel{};
    platform::Ref<platform::Node> content{};
    platform::Ref<platform::Button> enterBtn{};
    platform::Ref<platform::Button> moveButton{};
    platform::Ref<platform::Button> deleteButton{};
    platform::Ref<platform::Button> closeMoveButton{};

    // --- state -----------------------------------------------------------------------------------
    std::shared_ptr<BookData> selectBook{};
    // The chosen pages, as the manager lists them.
    std::vector<std::shared_ptr<UserNotepadData>> dataList{};
    std::vector<platform::Ref<BookMoveItem>> itemList{};

    void Show(const std::vector<std::shared_ptr<UserNotepadData>>& list);
    void ShowMovePanel();
    void CloseMovePanel();
    void OnMoveNoteSelectBook(std::shared_ptr<BookData> data);
    void Move();
    void Edit();
    void Delete();

    void VisitFields(platform::FieldVisitor& v) override;

protected:
    void OnCreated() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    // After a move or a delete: the open notebook's catalogue shows what it holds now, without
    // asking for its PIN again, and nothing stays chosen.
    static void ShowCatalogAgain();

    platform::SignalToken m_selectToken{};
};
