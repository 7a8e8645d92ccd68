/*
 * Fills a page with cover cells by handing the data to a shared list helper, with a callback that
 * initialises a cell from its cover.
 */
#include "accountbook/AccountCoverPage.h"

#include "accountbook/AccountCoverItem.h"
#include "framework/ListRows.h"
#include "platform/assets/FieldVisitor.h"

using namespace platform;

PLATFORM_REGISTER_COMPONENT(AccountCoverPage);

void AccountCoverPage::VisitFields(FieldVisitor& v) {
    Component::VisitFields(v);
    v.Field("content", content);
}

void AccountCoverPage::Init(const std::vector<std::shared_ptr<DataAccountCover>>& dataList) {
    // The member itemList is passed on each call.
    ListRows::Show(
        content.get(), itemList, dataList,
        [](AccountCoverItem& cell, const std::shared_ptr<DataAccountCover>& cover) { cell.Init(cover); },
        "Cover");
}
