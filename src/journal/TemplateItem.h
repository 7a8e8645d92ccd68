#pragma once

#include <memory>
#include <string>

#include "platform/assets/ComponentRegistry.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/render/Material.h"
#include "platform/routine/Routine.h"

namespace platform {
class Button;
class Image;
class Node;
class RawImage;
class Text;
}  // namespace platform

struct DataNote;
class UserNotepadData;

// A row of the template picker: a built-in template the user owns (with its star) or a draft of
// the current notebook (with its thumbnail, time and trash button). Tapping it opens the page
// editor on a new page from the template, or on the draft.
class TemplateItem : public platform::Component {
    PLATFORM_COMPONENT(TemplateItem)
public:
    platform::Ref<platform::Text> noteName;
    platform::Ref<platform::Image> levelFrame;
    platform::Ref<platform::Node> select;
    platform::Ref<platform::Button> empty;
    platform::Ref<platform::Button> star;
    platform::Ref<platform::RawImage> iconTemp;
    platform::Ref<platform::RawImage> iconDraft;
    platform::Ref<platform::Node> banner;
    platform::Ref<platform::Button> btnSelect;
    platform::MaterialPtr uiGreyMaterial;
    platform::Ref<platform::Node> notGet;
    platform::Ref<platform::Text> draftTime;
    platform::Ref<platform::Node> nodeTemp;
    platform::Ref<platform::Node> nodeDraft;
    platform::Ref<platform::Button> btnTrash;
    std::shared_ptr<DataNote> dataNote;
    std::shared_ptr<UserNotepadData> draftData;

    bool IsCollected() const { return isCollect; }

    void Init(const std::shared_ptr<DataNote>& data);
    void InitWithDraftData(const std::shared_ptr<UserNotepadData>& page);
    void Collect();
    void RemoveCollect();
    // The row button: opens the editor on the template or the draft.
    void OnSelect();
    // The trash button: asks, then deletes the draft and hides the row.
    void OnTrash();
    void SetUIGery();
    void SetNormalColor();
    void Clear();

    // The template file for the current language: `template` under "zh", else `template_en`.
    static const std::string& TemplateFile(const DataNote& data);

    void VisitFields(platform::FieldVisitor& v) override;

protected:
    void Awake() override;

private:
    platform::Routine CR_Select();
    void ShowStar();
    void OpenTemplate();
    void OpenDraft();

    bool isCollect{false};
};
