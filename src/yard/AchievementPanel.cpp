/*
 * Shows the achievement list and the timed event's tab on one panel. Init tops up a pool of rows
 * to the number of records; UpdateItems then sorts the records and binds each row to the one at
 * its position. Rows are reused, and spare ones are hidden. While enabled, the panel listens for
 * paid rewards and sorts again, which moves a claimed record down.
 */
#include "yard/AchievementPanel.h"

#include <algorithm>

#include "framework/ResourcesManager.h"
#include "platform/assets/FieldVisitor.h"
#include "platform/core/Node.h"
#include "platform/ui/Button.h"
#include "platform/ui/ScrollRect.h"
#include "yard/AchievementItem.h"
#include "yard/AchievementManager.h"
#include "yard/TimeEventManager.h"
#include "yard/TimeEventPanel.h"

using namespace platform;

PLATFORM_REGISTER_COMPONENT(AchievementPanel);

namespace {

void ShowAll(const std::vector<Ref<Node>>& nodes, bool shown) {
    for (const auto& node : nodes)
        if (node) node->SetActive(shown);
}

// Unclaimed first; among them the completed; then by id.
bool ListedBefore(const std::shared_ptr<UserAchievementData>& a,
                  const std::shared_ptr<UserAchievementData>& b) {
    // With id 4 claimed, id 7 complete and id 2 in progress, the order is 7, 2, 4.
    if (a->gotReward != b->gotReward) return !a->gotReward;
    if (!a->gotReward) {
        auto rowA = a->Data(), rowB = b->Data();
        // A record without a configuration row counts as not completed.
        bool doneA = rowA && a->progress >= rowA->value;
        bool doneB = rowB && b->progress >= rowB->value;
        if (doneA != doneB) return doneA;
    }
    return a->id < b->id;
}

}  // namespace

void AchievementPanel::VisitFields(FieldVisitor& v) {
    UIPanelBase::VisitFields(v);
    v.Field("content", content);
    v.Field("scrollView", scrollView);
    v.Field("eventButton", eventButton);
    v.Field("categorySelects", categorySelects);
    v.Field("eventPanel", eventPanel);
    v.Field("achievementObjects", achievementObjects);
    v.Field("eventObjects", eventObjects);
    v.Field("achievementTabButton", achievementTabButton);
    v.Field("eventTabButton", eventTabButton);
    v.Field("closeButton", closeButton);
}

void AchievementPanel::OnCreated() {
    UIPanelBase::OnCreated();
    if (achievementTabButton) achievementTabButton->onClick.Connect(this, [this] { SetCategory(0); });
    if (eventTabButton) eventTabButton->onClick.Connect(this, [this] { SetCategory(1); });
    if (closeButton) closeButton->onClick.Connect(this, &AchievementPanel::ClosePanel);
}

void AchievementPanel::OnEnable() {
    // The list starts from the top each time the panel is enabled.
    ResetContentPos();
    m_rewardToken =
        AchievementManager::Instance()->onReceiveReward.Connect(this, &AchievementPanel::UpdateItems);
}

void AchievementPanel::OnDisable() {
    if (AchievementManager::IsInstantiated())
        AchievementManager::Instance()->onReceiveReward.Disconnect(m_rewardToken);
}

void AchievementPanel::Init() {
    auto* manager = AchievementManager::Instance();
    size_t records = manager->userAchievements ? manager->userAchievements->achievements.size() : 0;
    // A scroll view 1000 wide gives rows of 920. Without one the width is 0, and new rows keep the
    // template's width.
    float width = scrollView ? scrollView->node()->rectTransform().rect().width - ROW_MARGIN : 0;
    // Rows that no longer exist are dropped before counting; otherwise they would fill the quota
    // and some records would have no row.
    std::erase_if(itemList, [](const Ref<AchievementItem>& row) { return !row; });
    while (itemList.size() < records) {
        auto* row = ResourcesManager::Instantiate<AchievementItem>(content.get());
        // Without this exit a failed instantiation would repeat for ever, since the list would not
        // grow.
        if (!row) break;
        if (width > 0)
            row->node()->rectTransform().SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, width);
        itemList.emplace_back(row);
    }
    UpdateItems();
    // A held event also decides the tab the panel opens on.
    bool event = TimedEventHeld();
    SetCategory(event ? 1 : 0);
    if (eventButton) eventButton->SetActive(event);
    if (event) InitEventPanel();
}

void AchievementPanel::UpdateItems() {
    auto* manager = AchievementManager::Instance();
    if (!manager->userAchievements) return;
    auto& records = manager->userAchievements->achievements;
    // Sorting must come before the loop, because rows are matched to records by index alone.
    std::stable_sort(records.begin(), records.end(), ListedBefore);
    for (size_t i = 0; i < itemList.size(); ++i) {
        AchievementItem* row = itemList[i].get();
        if (!row) continue;
        // With five rows and three records, rows 3 and 4 are hidden and wait for reuse.
        bool shown = i < records.size();
        row->node()->SetActive(shown);
        if (shown) row->Init(records[i]);
    }
}

// A value other than 0 or 1 hides both groups.
void AchievementPanel::SetCategory(int category) {
    ShowAll(achievementObjects, category == 0);
    ShowAll(eventObjects, category == 1);
    for (size_t i = 0; i < categorySelects.size(); ++i)
        if (categorySelects[i]) categorySelects[i]->SetActive(static_cast<int>(i) == category);
}

void AchievementPanel::ResetContentPos() {
    // Movement is stopped first, or leftover momentum could carry the list away from the top
    // again.
    if (scrollView) scrollView->StopMovement();
    if (Node* list = content.get()) {
        Vec2 at = list->rectTransform().anchoredPosition();
        list->rectTransform().SetAnchoredPosition({at.x, 0});
    }
}

bool AchievementPanel::TimedEventHeld() const {
    return TimeEventManager::Instance()->userEvent != nullptr;
}

void AchievementPanel::InitEventPanel() {
    // A missing event panel, or one without the component, is passed over.
    if (auto* tab = eventPanel ? eventPanel->GetComponent<TimeEventPanel>() : nullptr) tab->Init();
}
