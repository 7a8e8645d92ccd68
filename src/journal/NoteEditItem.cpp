/*
 * Shows one page in the checklist and reports each tap to NotepadManager, which keeps the list of
 * chosen pages. The row's own flag and tick are only a local copy of that choice: Init resets them
 * without telling the manager, so whoever refills the rows must empty the manager's list as well.
 */
#include "journal/NoteEditItem.h"

#include "framework/TimeUtil.h"
#include "journal/NotepadManager.h"
#include "journal/NotepadThumbnail.h"
#include "journal/UserNotepadData.h"
#include "platform/assets/FieldVisitor.h"
#include "platform/core/Node.h"
#include "platform/ui/Button.h"
#include "platform/ui/RawImage.h"
#include "platform/ui/Text.h"

using namespace platform;

PLATFORM_REGISTER_COMPONENT(NoteEditItem);

void NoteEditItem::VisitFields(FieldVisitor& v) {
    Component::VisitFields(v);
    v.Field("litimg", litimg);
    v.Field("time", time);
    v.Field("title", title);
    v.Field("select", select);
    v.Field("chooseButton", chooseButton);
}

void NoteEditItem::Awake() {
    if (chooseButton) chooseButton->onClick.Connect(this, &NoteEditItem::Choose);
}

void NoteEditItem::Init(const std::shared_ptr<UserNotepadData>& data) {
    notepadData = data;
    isChoose = false;
    if (Node* tick = select.get()) tick->SetActive(false);
    // Done before the null check, so a reused row given no page does not keep the previous page's
    // picture.
    NotepadThumbnail::Show(litimg.get(), notepadData.get());
    if (!notepadData) return;
    // A page without a name gets an empty title, which also replaces the text of the row's former
    // page.
    if (title) title->SetText(notepadData->noteName.value_or(""));
    if (time) time->SetText(TimeUtil::ConverLongToString(notepadData->createTime));
}

void NoteEditItem::Choose() {
    if (!notepadData) return;
    // The flag is flipped first, so the code below acts on the new state.
    isChoose = !isChoose;
    if (Node* tick = select.get()) tick->SetActive(isChoose);
    NotepadManager* notes = NotepadManager::Instance();
    if (isChoose)
        notes->AddEditNote(notepadData);
    else
        notes->RemoveEditNote(notepadData);
}

void NoteEditItem::Clear() {
    NotepadThumbnail::Show(litimg.get(), nullptr);
}
