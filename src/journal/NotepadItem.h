#pragma once

#include <memory>

#include "platform/assets/ComponentRegistry.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/routine/Routine.h"

namespace platform {
class Button;
class RawImage;
class Text;
}  // namespace platform

class UserNotepadData;

// A saved page's card in the catalogue: thumbnail, date and name; a tap opens the page.
class NotepadItem : public platform::Component {
    PLATFORM_COMPONENT(NotepadItem)
public:
    platform::Ref<platform::Text> notebookName{};
    platform::Ref<platform::Text> time{};
    platform::Ref<platform::RawImage> icon{};
    platform::Ref<platform::Button> openButton{};
    std::shared_ptr<UserNotepadData> notepadData{};

    // The thumbnail is read from the pictures folder each time; a missing one shows nothing.
    void Init(const std::shared_ptr<UserNotepadData>& data);
    void LoadNote();
    // Releases the thumbnail.
    void Clear();

    void VisitFields(platform::FieldVisitor& v) override;

protected:
    void Awake() override;

private:
    platform::Routine CR_LoadNote();
};
