/*
 * Fills a page of the carousel with cells for the kinds it is given. Init hands the cell list, the
 * parent node and the data to ListRows, which calls back to bind a cell to its record.
 */
#include "accountbook/MainPanelKindPage.h"

#include "accountbook/KindItemData.h"
#include "accountbook/MainPanelKindItem.h"
#include "framework/ListRows.h"
#include "platform/assets/FieldVisitor.h"
#include "platform/core/Node.h"

using namespace platform;

PLATFORM_REGISTER_COMPONENT(MainPanelKindPage);

void MainPanelKindPage::VisitFields(FieldVisitor& v) {
    Component::VisitFields(v);
    v.Field("content", content);
}

void MainPanelKindPage::Init(const std::vector<std::shared_ptr<KindItemData>>& datas) {
    ListRows::Show(
        content.get(), itemList, datas,
        [](MainPanelKindItem& item, const std::shared_ptr<KindItemData>& data) { item.Init(data); }, "Kind");
}
