#include "journal/TemplateEditorPanel.h"

#include "platform/assets/FieldVisitor.h"
#include "platform/core/Log.h"

using platform::Log;

PLATFORM_REGISTER_COMPONENT(TemplateEditorPanel);

void TemplateEditorPanel::VisitFields(platform::FieldVisitor& v) {
    UIPanelBase::VisitFields(v);
}

void TemplateEditorPanel::Create(const std::shared_ptr<UserNotepadData>&) {
    isNew = true;
    templateName.clear();
    folder.clear();
    Log::Info("TemplateEditorPanel: Create");
}

void TemplateEditorPanel::LoadData(const std::shared_ptr<UserNotepadData>&, bool isTemplate,
                                   const std::string& name, const std::string& folderName) {
    isNew = isTemplate;
    templateName = name;
    folder = folderName;
    Log::Info("TemplateEditorPanel: LoadData " + name);
}

void TemplateEditorPanel::CreateTags(const std::shared_ptr<NotepadTagsData>&) {}
void TemplateEditorPanel::LoadBackgroud() {}
float TemplateEditorPanel::CenterPosition() const {
    return 0;
}
void TemplateEditorPanel::SetScroll(bool) {}
void TemplateEditorPanel::UpdateText(const std::shared_ptr<NotepadTextData>&) {}
void TemplateEditorPanel::UpdateStep(const std::shared_ptr<UserNotepadData>&) {}
void TemplateEditorPanel::CheckUndoOrRedo() {}
