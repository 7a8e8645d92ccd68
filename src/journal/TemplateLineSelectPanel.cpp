/*
 * Shows the user's line, tape and pen styles on three tabs. Each tab method refills its own list
 * from the user's profile and then calls UpdateSelect, which switches the highlights and lists and
 * remembers the tab. Show uses that memory to return to the tab used last.
 */
#include "journal/TemplateLineSelectPanel.h"

#include "data/DataLineItem.h"
#include "data/DataPenItem.h"
#include "data/DataTapeItem.h"
#include "journal/LineSelectItem.h"
#include "journal/PenSelectItem.h"
#include "journal/PickerList.h"
#include "journal/TapeSelectItem.h"
#include "platform/assets/FieldVisitor.h"
#include "platform/core/Node.h"
#include "platform/ui/Button.h"
#include "profile/UserInfoManager.h"

using namespace platform;

PLATFORM_REGISTER_COMPONENT(TemplateLineSelectPanel);

void TemplateLineSelectPanel::VisitFields(FieldVisitor& v) {
    UIPanelBase::VisitFields(v);
    v.Field("lineContent", lineContent);
    v.Field("tapeContent", tapeContent);
    v.Field("penContent", penContent);
    // The entries of this list and of `contents` must stand in the order of Tab, because
    // UpdateSelect finds them by position.
    v.Field("selectImages", selectImages);
    v.Field("contents", contents);
    v.Field("lineButton", lineButton);
    v.Field("tapeButton", tapeButton);
    v.Field("penButton", penButton);
    v.Field("closeButton", closeButton);
}

void TemplateLineSelectPanel::OnCreated() {
    UIPanelBase::OnCreated();
    if (lineButton) lineButton->onClick.Connect(this, &TemplateLineSelectPanel::ShowLine);
    if (tapeButton) tapeButton->onClick.Connect(this, &TemplateLineSelectPanel::ShowTape);
    if (penButton) penButton->onClick.Connect(this, &TemplateLineSelectPanel::ShowPen);
    if (closeButton) closeButton->onClick.Connect(this, &TemplateLineSelectPanel::ClosePanel);
}

void TemplateLineSelectPanel::Show(const std::shared_ptr<UserNotepadData>&) {
    switch (lastSelectIndex) {
        case TAPE:
            ShowTape();
            break;
        case PEN:
            ShowPen();
            break;
        // Covers LINE and also an index that matches no tab, so some list is always opened.
        default:
            ShowLine();
            break;
    }
}

void TemplateLineSelectPanel::ShowLine() {
    // The list is filled again on each visit to the tab, so styles gained since the last visit can
    // appear.
    PickerList::Show(lineContent.get(), lineList, UserInfoManager::Instance()->UserNoteLines(),
                     [](LineSelectItem& row, const auto& style) { row.Init(style); });
    UpdateSelect(LINE);
}

void TemplateLineSelectPanel::ShowTape() {
    PickerList::Show(tapeContent.get(), tapeList, UserInfoManager::Instance()->UserNoteTapes(),
                     [](TapeSelectItem& row, const auto& style) { row.Init(style); });
    UpdateSelect(TAPE);
}

void TemplateLineSelectPanel::ShowPen() {
    PickerList::Show(penContent.get(), penList, UserInfoManager::Instance()->UserNotePens(),
                     [](PenSelectItem& row, const auto& style) { row.Init(style); });
    UpdateSelect(PEN);
}

// Turns on the entry at the position `tab` and turns off the others. With TAPE, which is 1, entry
// 1 is shown while 0 and 2 are hidden.
void TemplateLineSelectPanel::UpdateSelect(int tab) {
    lastSelectIndex = tab;
    for (size_t i = 0; i < selectImages.size(); ++i) {
        bool shown = static_cast<int>(i) == tab;
        if (Node* highlight = selectImages[i].get()) highlight->SetActive(shown);
        // `contents` may be shorter than `selectImages`; a highlight without a list is still
        // switched. Lists beyond the last highlight are not touched.
        if (i < contents.size())
            if (Node* list = contents[i].get()) list->SetActive(shown);
    }
}
