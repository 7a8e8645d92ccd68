/*
 * Fills one list row from a user's record and its configuration row. Init stores both, UpdateInfo
 * hands their values to Display, and Display turns progress, goal and claim into one of three
 * looks. While enabled, the row listens to the manager's progress signal and redraws when its own
 * record is reported. A tap on the claim button goes back to the manager; the row changes no
 * record itself.
 */
#include "yard/AchievementItem.h"

#include <string>

#include "data/DataAchievement.h"
#include "data/FString.h"
#include "data/Lang.h"
#include "framework/ResourcesManager.h"
#include "platform/assets/FieldVisitor.h"
#include "platform/core/Node.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "yard/AchievementManager.h"
#include "yard/UserAchievementData.h"

using namespace platform;

PLATFORM_REGISTER_COMPONENT(AchievementItem);

namespace {

void SetShown(Node* node, bool shown) {
    if (node) node->SetActive(shown);
}

// Hides the component's whole node, so its children disappear with it.
template <class T>
void SetShown(const Ref<T>& component, bool shown) {
    if (component) component->node()->SetActive(shown);
}

void ShowPicture(const Ref<Image>& image, std::string_view sprite) {
    if (!image) return;
    image->SetSprite(ResourcesManager::GetAchievementSprite(sprite));
    // Must follow SetSprite, because the native size is that of the sprite just assigned.
    image->SetNativeSize();
}

}  // namespace

void AchievementItem::VisitFields(FieldVisitor& v) {
    Component::VisitFields(v);
    v.Field("m_background", m_background);
    v.Field("m_backgroundFinish", m_backgroundFinish);
    v.Field("m_title", m_title);
    v.Field("m_progress", m_progress);
    v.Field("m_progressCompleted", m_progressCompleted);
    v.Field("m_imgEnable", m_imgEnable);
    v.Field("m_imgDisable", m_imgDisable);
    v.Field("m_imgFinished", m_imgFinished);
}

void AchievementItem::Awake() {
    if (m_progressCompleted) m_progressCompleted->onClick.Connect(this, &AchievementItem::OnClick);
}

void AchievementItem::OnEnable() {
    m_progressToken =
        AchievementManager::Instance()->onProgressUpdate.Connect(this, &AchievementItem::UpdateProgress);
}

// The manager may already be gone when the row is disabled, so its existence is checked before
// Instance is called.
void AchievementItem::OnDisable() {
    if (AchievementManager::IsInstantiated())
        AchievementManager::Instance()->onProgressUpdate.Disconnect(m_progressToken);
}

// A record with id 12 and type "share" names the node "ACHI_12_share". A null record clears the
// references but leaves the row's look and name as they were.
void AchievementItem::Init(const std::shared_ptr<UserAchievementData>& record) {
    userData = record;
    data = record ? record->Data() : nullptr;
    UpdateInfo();
    if (record)
        node()->SetName(FString::Format("ACHI_{0}_{1}", record->id, data ? data->type : std::string{}));
}

void AchievementItem::UpdateProgress(const std::shared_ptr<UserAchievementData>& record) {
    // Compares the pointers, not the ids: the row and the signal share the very same record
    // object.
    if (record && record == userData) UpdateInfo();
}

void AchievementItem::UpdateInfo() {
    if (!userData) return;
    if (data)
        Display(userData->progress, data->value, userData->gotReward, data->title, data->imageRewardLock,
                data->imageRewardUnlock);
    else
        Display(userData->progress, 0, userData->gotReward, {}, {}, {});
}

void AchievementItem::Display(int progress, int goal, bool claimed, const std::string& title,
                              const std::string& lockImage, const std::string& unlockImage) {
    // Exactly one state holds: 3 of 5 is in progress, 5 of 5 unclaimed is waiting, and 5 of 5
    // claimed is finished.
    bool complete = progress >= goal;
    bool inProgress = !complete;
    bool waiting = complete && !claimed;
    bool finished = complete && claimed;

    if (m_progress) m_progress->SetText(FString::Format("({0}/{1})", progress, goal));
    SetShown(m_progress, inProgress);
    SetShown(m_progressCompleted, waiting);
    SetShown(m_imgEnable, waiting);
    SetShown(m_imgDisable, inProgress);
    // get() yields a plain Node pointer and so picks the Node overload; the template is for
    // components and would ask the node for its node.
    SetShown(m_imgFinished.get(), finished);
    SetShown(m_background.get(), !finished);
    SetShown(m_backgroundFinish.get(), finished);
    // UpdateInfo passes an empty title when there is no configuration row; the pictures and the
    // title then stay unchanged.
    if (!title.empty()) {
        ShowPicture(m_imgEnable, unlockImage);
        ShowPicture(m_imgDisable, lockImage);
    }
    if (!m_title || title.empty()) return;
    // A claimed row wraps the whole title in one grey; otherwise only the goal number is coloured,
    // in red.
    if (finished)
        m_title->SetText(FString::Format("<color=#494949>{0}</color>", Lang::Tran(title, goal)));
    else
        m_title->SetText(Lang::Tran(title, "<color=#FF0000>" + std::to_string(goal) + "</color>"));
}

// Needs no state check here, since ReceiveReward refuses a record that is incomplete or already
// claimed.
void AchievementItem::OnClick() {
    if (userData) AchievementManager::Instance()->ReceiveReward(*userData);
}
