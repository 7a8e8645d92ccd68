#pragma once

#include <memory>

#include "platform/assets/ComponentRegistry.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/SignalToken.h"

namespace platform {
class Button;
class Image;
class Node;
class Text;
}  // namespace platform

class BookData;

// A notebook of the page-move list: its cover and name, marked while it is the chosen target.
class BookMoveItem : public platform::Component {
    PLATFORM_COMPONENT(BookMoveItem)
public:
    platform::Ref<platform::Image> icon{};
    platform::Ref<platform::Node> select{};
    platform::Ref<platform::Text> bookName{};
    platform::Ref<platform::Button> selectButton{};
    std::shared_ptr<BookData> bookData{};

    void Init(const std::shared_ptr<BookData>& data);
    // The cell's tap: every cell of the list hears which notebook was chosen.
    void SelectBook();
    void OnMoveNoteSelectBook(std::shared_ptr<BookData> data);

    void VisitFields(platform::FieldVisitor& v) override;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    platform::SignalToken m_selectToken{};
};
