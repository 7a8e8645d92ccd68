#pragma once

#include <memory>
#include <string>

#include "framework/UIPanelBase.h"
#include "journal/NotepadEditor.h"

class NotepadTagsData;
class UserNotepadData;

// The panel on which one journal page is edited.
class TemplateEditorPanel : public UIPanelBase, public NotepadEditor {
    PLATFORM_COMPONENT(TemplateEditorPanel)
public:
    // Page layout height in reference-canvas units; a half page is half of it.
    static constexpr int SINGLE_LAYOUT_LENGTH{1430};

    bool isNew{false};
    std::string templateName;
    std::string folder;

    // A new blank page made by NotepadManager::CreateNote.
    void Create(const std::shared_ptr<UserNotepadData>& page);
    // A stored page or draft (isTemplate false, empty names) or a page made from a built-in template.
    void LoadData(const std::shared_ptr<UserNotepadData>& page, bool isTemplate,
                  const std::string& templateName, const std::string& folderName);
    void CreateTags(const std::shared_ptr<NotepadTagsData>& tags);
    void LoadBackgroud();

    float CenterPosition() const override;
    void SetScroll(bool enabled) override;
    void UpdateText(const std::shared_ptr<NotepadTextData>& text) override;
    void UpdateStep(const std::shared_ptr<UserNotepadData>& page) override;
    void CheckUndoOrRedo() override;

    void VisitFields(platform::FieldVisitor& v) override;
};
