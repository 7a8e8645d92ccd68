/*
 * Hands the given template records to the shared picker routine, which lists them through
 * `itemList` under `content` and has each row initialised from its own record.
 */
#include "journal/TemplateSelectPage.h"

#include "data/DataNote.h"
#include "journal/PickerList.h"
#include "journal/TemplateItem.h"
#include "platform/assets/FieldVisitor.h"

PLATFORM_REGISTER_COMPONENT(TemplateSelectPage);

void TemplateSelectPage::VisitFields(platform::FieldVisitor& v) {
    Component::VisitFields(v);
    v.Field("content", content);
}

void TemplateSelectPage::Init(const std::vector<std::shared_ptr<DataNote>>& templates) {
    PickerList::Show(content.get(), itemList, templates,
                     [](TemplateItem& row, const std::shared_ptr<DataNote>& data) { row.Init(data); });
}
