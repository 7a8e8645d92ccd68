#pragma once

#include <functional>
#include <memory>

#include "platform/assets/ComponentRegistry.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace platform {
class Button;
class Node;
class Text;
}  // namespace platform

class UserNotepadData;

// A search result: the page's name and date; a tap makes it the one chosen result.
class NoteSearchItem : public platform::Component {
    PLATFORM_COMPONENT(NoteSearchItem)
public:
    platform::Ref<platform::Node> select{};
    platform::Ref<platform::Text> txtName{};
    platform::Ref<platform::Text> txtDate{};
    platform::Ref<platform::Button> selectButton{};
    std::function<void(std::shared_ptr<UserNotepadData>)> onSelect{};
    std::shared_ptr<UserNotepadData> userData{};

    void UpdateInfo(const std::shared_ptr<UserNotepadData>& data);
    // Selecting tells the search first (which clears every mark), then marks this row.
    void Select(bool selected);
    bool IsSelected() const;

    void VisitFields(platform::FieldVisitor& v) override;

protected:
    void Awake() override;
};
