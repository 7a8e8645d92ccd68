/*
 * Fills a catalogue card from a saved page and opens that page on a tap. The tap starts a routine,
 * which lets the opening be held for a moment after the page has been passed to NotepadManager.
 */
#include "journal/NotepadItem.h"

#include "framework/TimeUtil.h"
#include "framework/UIManager.h"
#include "journal/NotepadManager.h"
#include "journal/NotepadThumbnail.h"
#include "journal/PickerChoice.h"
#include "journal/TemplateEditorPanel.h"
#include "journal/UserNotepadData.h"
#include "platform/assets/FieldVisitor.h"
#include "platform/ui/Button.h"
#include "platform/ui/RawImage.h"
#include "platform/ui/Text.h"

using namespace platform;

PLATFORM_REGISTER_COMPONENT(NotepadItem);

void NotepadItem::VisitFields(FieldVisitor& v) {
    Component::VisitFields(v);
    v.Field("notebookName", notebookName);
    v.Field("time", time);
    v.Field("icon", icon);
    v.Field("openButton", openButton);
}

void NotepadItem::Awake() {
    if (openButton) openButton->onClick.Connect(this, &NotepadItem::LoadNote);
}

void NotepadItem::Init(const std::shared_ptr<UserNotepadData>& data) {
    notepadData = data;
    // Runs before the null test so a reused card loses its former picture even when it gets no
    // page; the texts are then left alone.
    NotepadThumbnail::Show(icon.get(), notepadData.get());
    if (!notepadData) return;
    if (time) time->SetText(TimeUtil::ConverLongToShortString(notepadData->createTime));
    if (notebookName) notebookName->SetText(notepadData->noteName.value_or(""));
}

void NotepadItem::LoadNote() {
    StartRoutine(CR_LoadNote());
}

Routine NotepadItem::CR_LoadNote() {
    PickerChoice choice;
    if (!choice || !notepadData) co_return;
    NotepadManager::Instance()->EditNote(notepadData);
    // `choice` lives in the routine's frame, so this wait keeps it held after EditNote returns and
    // releases it when the routine ends.
    co_await RealSeconds{PickerChoice::HOLD_SECONDS};
}

void NotepadItem::Clear() {
    NotepadThumbnail::Show(icon.get(), nullptr);
}
