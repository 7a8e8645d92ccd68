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
class BookMainItem;

// The notebook shelf, the journal tab: one card per notebook, the default notebook first and the
// add tile last. It is rebuilt after every write of the notebook store.
class BookMainPanel : public UIPanelBase {
    PLATFORM_COMPONENT(BookMainPanel)
public:
    // --- set in the panel template ---------------------------------------------------------------
    platform::Ref<platform::Node> content{};
    // The add tile, a child of `content`; its button creates a notebook.
    platform::Ref<platform::Node> addContent{};
    platform::Ref<platform::Button> addButton{};

    // --- state -----------------------------------------------------------------------------------
    std::vector<std::shared_ptr<BookData>> bookDatas{};
    std::vector<platform::Ref<BookMainItem>> itemList{};

    // The panel manager's showing; the tab bar's later returns keep the shelf as it is.
    void Init() override;
    void AddListener() override;
    void RemoveListener() override;
    void UpdateBook();
    // A new notebook, not in the store until its settings are confirmed.
    void CreateBook();

    void VisitFields(platform::FieldVisitor& v) override;

protected:
    void OnCreated() override;

private:
    platform::SignalToken m_booksToken{};
};
