/*
 * Fills one picker row and opens the page editor from it. Init and InitWithDraftData each clear
 * the other's pointer, so at most one of dataNote and draftData is set, and the button handlers
 * read from these two what the row stands for. The star follows isCollect, which is looked up when
 * the row is filled and then kept in step by Collect and RemoveCollect.
 */
#include "journal/TemplateItem.h"

#include <algorithm>

#include "data/DataNote.h"
#include "data/FileUtil.h"
#include "data/Lang.h"
#include "framework/MessageBox.h"
#include "framework/ResourcesManager.h"
#include "framework/TimeUtil.h"
#include "framework/UIManager.h"
#include "journal/NotepadLevelFrame.h"
#include "journal/NotepadManager.h"
#include "journal/PickerChoice.h"
#include "journal/TemplateEditorPanel.h"
#include "platform/assets/FieldVisitor.h"
#include "platform/core/Node.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RawImage.h"
#include "platform/ui/Text.h"
#include "profile/ZorvicStatisticsManager.h"

using namespace platform;

PLATFORM_REGISTER_COMPONENT(TemplateItem);

namespace {

void Show(const Ref<Node>& node, bool on) {
    if (Node* n = node.get()) n->SetActive(on);
}
// Switches the component's whole node, so whatever sits beneath it appears and disappears with it.
template <class T>
void Show(const Ref<T>& component, bool on) {
    if (component) component->node()->SetActive(on);
}
// A picture that is missing shows nothing rather than an empty white box.
void ShowPicture(const Ref<RawImage>& image, const TexturePtr& texture) {
    if (!image) return;
    image->SetTexture(texture);
    image->node()->SetActive(texture != nullptr);
}
// Before the user's book data exists, every template counts as not collected.
bool Collected(int templateId) {
    if (!NotepadManager::userBookDatas) return false;
    const auto& ids = NotepadManager::userBookDatas->Collects();
    return std::find(ids.begin(), ids.end(), templateId) != ids.end();
}

}  // namespace

void TemplateItem::VisitFields(FieldVisitor& v) {
    Component::VisitFields(v);
    v.Field("noteName", noteName);
    v.Field("levelFrame", levelFrame);
    v.Field("select", select);
    v.Field("empty", empty);
    v.Field("star", star);
    v.Field("iconTemp", iconTemp);
    v.Field("iconDraft", iconDraft);
    v.Field("banner", banner);
    v.Field("btnSelect", btnSelect);
    v.Field("uiGreyMaterial", uiGreyMaterial);
    v.Field("notGet", notGet);
    v.Field("draftTime", draftTime);
    v.Field("nodeTemp", nodeTemp);
    v.Field("nodeDraft", nodeDraft);
    v.Field("btnTrash", btnTrash);
}

void TemplateItem::Awake() {
    if (empty) empty->onClick.Connect(this, &TemplateItem::Collect);
    if (star) star->onClick.Connect(this, &TemplateItem::RemoveCollect);
    if (btnSelect) btnSelect->onClick.Connect(this, &TemplateItem::OnSelect);
    if (btnTrash) btnTrash->onClick.Connect(this, &TemplateItem::OnTrash);
}

// The result refers into `data`, so it must not be used after that entry is gone.
const std::string& TemplateItem::TemplateFile(const DataNote& data) {
    return Lang::CurLangCode() == "zh" ? data.template_ : data.template_en;
}

// A null entry leaves both pointers empty and the visuals as they were; the handlers then find
// nothing to act on.
void TemplateItem::Init(const std::shared_ptr<DataNote>& data) {
    dataNote = data;
    draftData = nullptr;
    if (!dataNote) return;
    Show(nodeTemp, true);
    Show(nodeDraft, false);
    // Must come before ShowStar, which reads only this flag.
    isCollect = Collected(dataNote->id);
    ShowStar();
    if (noteName) noteName->SetText(Lang::Tran(dataNote->name));
    ShowPicture(iconTemp, ResourcesManager::GetTexture(dataNote->icon));
    Show(select, false);
    Show(btnTrash, false);
    NotepadLevelFrame::Apply(levelFrame.get(), NotepadLevelFrame::COVER, dataNote->icon);
}

void TemplateItem::InitWithDraftData(const std::shared_ptr<UserNotepadData>& page) {
    draftData = page;
    dataNote = nullptr;
    if (!draftData) return;
    Show(nodeDraft, true);
    Show(nodeTemp, false);
    // Both star buttons are hidden directly, since ShowStar would turn one of them on and a draft
    // cannot be collected.
    Show(star, false);
    Show(empty, false);
    isCollect = false;
    // The name is optional; a draft without one shows an empty label.
    if (noteName) noteName->SetText(draftData->noteName.value_or(""));
    if (draftTime) draftTime->SetText(TimeUtil::ConverLongToString(draftData->createTime));
    Show(select, false);
    Show(btnTrash, true);
    // Stays null when the draft has no thumbnail path or an empty one, and ShowPicture then hides
    // the icon.
    TexturePtr thumbnail;
    if (draftData->litimg && !draftData->litimg->empty())
        thumbnail = FileUtil::GetLocalTexture(*draftData->litimg);
    ShowPicture(iconDraft, thumbnail);
}

// `star` and `empty` are opposites: the filled one removes the template from the collection, the
// empty one adds it.
void TemplateItem::ShowStar() {
    Show(star, isCollect);
    Show(empty, !isCollect);
}

void TemplateItem::Collect() {
    // The second test makes a repeated tap harmless: no second request, message or statistics
    // event.
    if (!dataNote || isCollect) return;
    NotepadManager::Instance()->CollectBook(dataNote->id);
    isCollect = true;
    ShowStar();
    UIManager::ShowMessage(MessageBoxStyle::Tip, Lang::Tran("tip_notice"),
                           Lang::Tran("alert_collect_success"));
    ZorvicStatisticsManager::Instance().GameAnalytics("notetemp_collect",
                                                      AnalyticsDictionary{{"template", dataNote->id}});
}

void TemplateItem::RemoveCollect() {
    // The mirror of the guard in Collect: only a collected template can be removed.
    if (!dataNote || !isCollect) return;
    NotepadManager::Instance()->RemoveCollectBook(dataNote->id);
    isCollect = false;
    ShowStar();
    UIManager::ShowMessage(MessageBoxStyle::Tip, Lang::Tran("tip_notice"),
                           Lang::Tran("alert_collect_cancel"));
}

void TemplateItem::OnSelect() {
    StartRoutine(CR_Select());
}

// The choice object is a local of the coroutine, so it lives through the wait at the end and is
// released only when the routine finishes. A choice that tests false ends the routine before
// anything opens.
Routine TemplateItem::CR_Select() {
    PickerChoice choice;
    if (!choice) co_return;
    if (dataNote)
        OpenTemplate();
    else if (draftData)
        OpenDraft();
    // The wait comes after the editor has been opened, so it delays only the release of the
    // choice, not the opening.
    co_await RealSeconds{PickerChoice::HOLD_SECONDS};
}

void TemplateItem::OpenTemplate() {
    const std::string& file = TemplateFile(*dataNote);
    // A template that is missing or does not read is logged there and opens nothing.
    auto page = NotepadManager::Instance()->LoadTemplate(file);
    // The page is loaded before the panel is shown, so a failed load leaves the picker as it is.
    if (!page) return;
    if (auto* editor = UIManager::ShowPanel<TemplateEditorPanel>())
        editor->LoadData(page, true, file, dataNote->folder);
}

// The draft becomes the manager's selected note before the editor loads it. It has no template
// behind it, so the file and folder are passed empty and the flag is false, where OpenTemplate
// passes true.
void TemplateItem::OpenDraft() {
    NotepadManager::Instance()->SelectNote(draftData);
    if (auto* editor = UIManager::ShowPanel<TemplateEditorPanel>())
        editor->LoadData(draftData, false, "", "");
}

void TemplateItem::OnTrash() {
    if (!draftData) return;
    // The answer comes after this method may have returned, so the callback holds its own page
    // pointer and a Ref that it tests before touching the row. If the row was refilled with
    // another draft meanwhile, the right page is still deleted and the row stays visible.
    Ref<TemplateItem> self(this);
    std::shared_ptr<UserNotepadData> page = draftData;
    UIManager::ShowMessage(
        MessageBoxStyle::Confirm, Lang::Tran("tip_notice"), Lang::Tran("alert_delete_draft"),
        [self, page] {
            NotepadManager::Instance()->DeleteNote(page);
            // The row may show another entry by now; it is hidden only while it shows this draft.
            if (self && self->draftData == page) self->node()->SetActive(false);
        },
        {}, Lang::Tran("btn_delete"), Lang::Tran("btn_cancel"));
}

// Greys the template icon only; the draft icon keeps its material.
void TemplateItem::SetUIGery() {
    if (iconTemp) iconTemp->SetMaterial(uiGreyMaterial);
    Show(notGet, true);
}

void TemplateItem::SetNormalColor() {
    // A null material takes the grey one off again.
    if (iconTemp) iconTemp->SetMaterial(nullptr);
    Show(notGet, false);
}

// Drops the two pictures only. The records and texts stay until the row is filled again.
void TemplateItem::Clear() {
    if (iconTemp) iconTemp->SetTexture(nullptr);
    if (iconDraft) iconDraft->SetTexture(nullptr);
}
