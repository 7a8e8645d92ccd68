/*
 * Opens the seven-day board and leads it from slide-in to close. OpenWithData fills the tiles from
 * the login rows, slides the list in, stamps today's tile and only then shows the OK button. The
 * award popup runs on its own timer beside that flow. The callback given at opening is kept in
 * onOver until the panel closes. The day count passed in is the one from before today's claim.
 */
#include "economy/DailyBonusPanel.h"

#include <utility>

#include "data/ConfigManager.h"
#include "data/Lang.h"
#include "economy/AwardIconHelper.h"
#include "economy/DailyBonusItemBase.h"
#include "framework/SoundManager.h"
#include "framework/UIManager.h"
#include "platform/assets/FieldVisitor.h"
#include "platform/core/Node.h"
#include "platform/routine/Routine.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

using namespace platform;

PLATFORM_REGISTER_COMPONENT(DailyBonusPanel);

void DailyBonusPanel::VisitFields(FieldVisitor& v) {
    UIPanelBase::VisitFields(v);
    v.Field("_btnOk", _btnOk);
    v.Field("_txtTitle", _txtTitle);
    v.Field("_dailyItems", _dailyItems);
    v.Field("_listNode", _listNode);
}

bool DailyBonusPanel::Active() const {
    return node()->activeSelf();
}

void DailyBonusPanel::Active(bool shown) {
    node()->SetActive(shown);
}

void DailyBonusPanel::Init() {
    Active(false);
    // Init may run again on the same panel; a second connection would make one click call
    // OnClickOK twice.
    if (!m_okBound && _btnOk) {
        _btnOk->onClick.Connect(this, &DailyBonusPanel::OnClickOK);
        m_okBound = true;
    }
}

DailyBonusVO DailyBonusPanel::CreateVO(const DataLogin& row, int loginDays) {
    DailyBonusVO vo;
    vo.award = ConfigManager::dataAwards.Get(row.awardId);
    vo.tagName = Lang::Tran("day{0}", row.days);
    vo.sprite = vo.award ? AwardIconHelper::GetAwardSprite(*vo.award) : nullptr;
    vo.count = row.itemNum;
    // Row days count from 1. With loginDays 3, days 1 to 3 are claimed, day 4 is today and day 5
    // onward is normal.
    vo.state = row.days <= loginDays       ? DailyBonusState::Claimed
               : row.days == loginDays + 1 ? DailyBonusState::Today
                                           : DailyBonusState::Normal;
    return vo;
}

DailyBonusItemBase* DailyBonusPanel::FillTiles(const std::vector<Ref<DailyBonusItemBase>>& tiles,
                                               const std::vector<std::shared_ptr<DataLogin>>& rows,
                                               int loginDays) {
    DailyBonusItemBase* today = nullptr;
    for (size_t i = 0; i < tiles.size(); ++i) {
        DailyBonusItemBase* tile = tiles[i].get();
        // An empty slot is skipped without moving the rows up, so tile i still matches row i.
        if (!tile) continue;
        bool shown = i < rows.size();
        tile->node()->SetActive(shown);
        if (!shown) continue;
        tile->InitWithData(CreateVO(*rows[i], loginDays));
        if (tile->_isToday) today = tile;
    }
    return today;
}

void DailyBonusPanel::OpenWithData(int loginDays, std::function<void()> callback) {
    Active(true);
    onOver = std::move(callback);
    if (_txtTitle) _txtTitle->SetText(Lang::Tran("daily_bonus_title"));
    DailyBonusItemBase* today =
        FillTiles(_dailyItems, ConfigManager::dataLogins.GetDailyBonus7Days(), loginDays);
    // Today may be null, when no tile matches; the flow then slides in and shows the OK button
    // without a stamp.
    ShowOpenFlow(today, false, {});
    // Beneath the other panels of its root: the award popup and the next boards come over it.
    node()->SetAsFirstSibling();
    SoundManager::Play(SoundManager::SFXPath::UILoginBonus(), 0, SOUND_VOLUME);
}

void DailyBonusPanel::OpenWithData(int loginDays, const AwardList& awards, int overrideCount,
                                   std::function<void()> callback) {
    // The opening must come first: it activates the panel that the award routine is then started
    // on.
    OpenWithData(loginDays, std::move(callback));
    ShowAwardsLater(awards, overrideCount);
}

void DailyBonusPanel::ShowAwardsLater(const AwardList& awards, int overrideCount) {
    if (!awards.empty()) StartRoutine(ShowUIAward(awards, overrideCount), "ShowUIAward");
}

// The list is taken by value because the routine outlives the call and needs its own copy after
// the wait.
Routine DailyBonusPanel::ShowUIAward(AwardList awards, int overrideCount) {
    // Counted from the opening. The slide takes 0.5 s and the full stamp 0.9 s, so the popup
    // follows at 1.5 s, just after the stamp has landed.
    co_await Seconds{AWARD_DELAY};
    UIManager::ShowAward(awards, overrideCount);
}

void DailyBonusPanel::ShowOpenFlow(DailyBonusItemBase* today, bool skip, std::function<void()> callback) {
    // Hidden until the stamp is done, so the board can't be closed with this button during the
    // animation.
    if (_btnOk) _btnOk->node()->SetActive(false);
    Ref<DailyBonusItemBase> todayRef(today);
    auto done = [this, callback = std::move(callback)] {
        if (_btnOk) _btnOk->node()->SetActive(true);
        if (callback) callback();
    };
    auto stamp = [todayRef, skip, done] {
        if (todayRef)
            todayRef->ShowGetAnim(done, skip);
        else
            done();
    };
    Node* list = _listNode.get();
    // Without a list to slide, the stamp starts at once, so the OK button still comes back.
    if (!list) {
        stamp();
        return;
    }
    Vec3 at = list->rectTransform().localPosition();
    float height = list->rectTransform().rect().height;
    // The list starts at a y equal to its own height and moves to 0, while x and z stay as they
    // were.
    list->rectTransform().SetLocalPosition({at.x, height, at.z});
    Tweens::LocalMoveY(list, 0, 0.5f).SetEase(Ease::InOutSine).OnComplete(stamp);
}

void DailyBonusPanel::OnClickOK() {
    Active(false);
    ClosePanel();
}

void DailyBonusPanel::OnClosePanel() {
    // The callback is taken out before it runs, so a second close finds nothing, and a new one set
    // during the call is not lost.
    if (auto over = std::exchange(onOver, {})) over();
}
