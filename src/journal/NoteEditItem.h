#pragma once

#include <memory>

#include "platform/assets/ComponentRegistry.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace platform {
class Button;
class Node;
class RawImage;
class Text;
}  // namespace platform

class UserNotepadData;

// A page's row in the catalogue's checklist: a tap ticks it into the chosen pages or out again.
class NoteEditItem : public platform::Component {
    PLATFORM_COMPONENT(NoteEditItem)
public:
    platform::Ref<platform::RawImage> litimg{};
    platform::Ref<platform::Text> time{};
    platform::Ref<platform::Text> title{};
    platform::Ref<platform::Node> select{};
    platform::Ref<platform::Button> chooseButton{};
    std::shared_ptr<UserNotepadData> notepadData{};
    bool isChoose{false};

    void Init(const std::shared_ptr<UserNotepadData>& data);
    void Choose();
    // Releases the thumbnail.
    void Clear();

    void VisitFields(platform::FieldVisitor& v) override;

protected:
    void Awake() override;
};
