/*
 * Lists the user's owned stickers by tab. Init opens the recommended tab, and each tab click comes
 * back to UpdateTags with its kind, which refills the item list, moves the tab marks and scrolls
 * to the start. The tabs themselves are built during the first listing and reused afterwards.
 */
#include "journal/TagsSelectPanel.h"

#include "data/DataTagItem.h"
#include "data/RecommendList.h"
#include "journal/KindItem.h"
#include "journal/PickerList.h"
#include "journal/TagSelectItem.h"
#include "platform/assets/FieldVisitor.h"
#include "platform/core/Bind.h"
#include "platform/core/Node.h"
#include "platform/ui/Button.h"
#include "profile/UserInfoManager.h"

using namespace platform;

PLATFORM_REGISTER_COMPONENT(TagsSelectPanel);

void TagsSelectPanel::VisitFields(FieldVisitor& v) {
    UIPanelBase::VisitFields(v);
    v.Field("content", content);
    v.Field("recommendKind", recommendKind);
    v.Field("kindTemplates", kindTemplates);
    v.Field("btnClose", btnClose);
}

void TagsSelectPanel::OnCreated() {
    UIPanelBase::OnCreated();
    if (btnClose) btnClose->onClick.Connect(this, &TagsSelectPanel::ClosePanel);
}

void TagsSelectPanel::Init() {
    UpdateTags(KindItem::RECOMMEND);
}

std::vector<std::shared_ptr<DataTagItem>> TagsSelectPanel::TagsOf(const std::string& kind) {
    auto owned = UserInfoManager::Instance()->UserNoteTags();
    if (kind == KindItem::RECOMMEND) return RecommendList(owned);
    return PickerList::OfKind(owned, kind);
}

void TagsSelectPanel::UpdateTags(const std::string& kind) {
    // Must be read before emplace, because the optional has a value from then on and the tabs
    // would never be built.
    bool firstListing = !kindList.has_value();
    if (firstListing) kindList.emplace();
    PickerList::AddKinds(*kindList, UserInfoManager::Instance()->UserNoteTags());
    dataList = TagsOf(kind);
    PickerList::Show(content.get(), itemList, dataList,
                     [](TagSelectItem& item, const std::shared_ptr<DataTagItem>& row) { item.Init(row); });
    if (firstListing) {
        KindItem::Callback onKind = Bind(this, &TagsSelectPanel::UpdateTags);
        if (recommendKind) recommendKind->Setup(onKind, KindItem::RECOMMEND);
        // Needs kindList already filled by AddKinds above, as the tabs are made from it.
        KindItem::BuildKinds(kindTemplates, *kindList, onKind);
    }
    // The recommend tab is kept apart from the kind tabs, so both groups are marked to leave the
    // old tab unmarked.
    KindItem::MarkKinds({recommendKind}, kind);
    KindItem::MarkKinds(kindTemplates, kind);
    PickerList::ScrollToStart(content.get());
}
