/*
 * Fills the background picker with one item per owned background and closes it from its button.
 */
#include "journal/TemplateBgSelectPanel.h"

#include "data/DataNoteBg.h"
#include "journal/PickerList.h"
#include "journal/TemplateBgItem.h"
#include "platform/assets/FieldVisitor.h"
#include "platform/ui/Button.h"
#include "profile/UserInfoManager.h"

using namespace platform;

PLATFORM_REGISTER_COMPONENT(TemplateBgSelectPanel);

void TemplateBgSelectPanel::VisitFields(FieldVisitor& v) {
    UIPanelBase::VisitFields(v);
    v.Field("content", content);
    v.Field("btnClose", btnClose);
}

void TemplateBgSelectPanel::OnCreated() {
    UIPanelBase::OnCreated();
    if (btnClose) btnClose->onClick.Connect(this, &TemplateBgSelectPanel::ClosePanel);
}

// Asks for the owned backgrounds afresh on each call, so new ones appear; itemList is handed back
// to PickerList::Show each time along with the rows.
void TemplateBgSelectPanel::UpdateBackgrond() {
    dataList = UserInfoManager::Instance()->UserNoteBgs();
    PickerList::Show(content.get(), itemList, dataList,
                     [](TemplateBgItem& item, const std::shared_ptr<DataNoteBg>& row) { item.Init(row); });
}
