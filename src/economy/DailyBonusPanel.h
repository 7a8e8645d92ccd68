#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "data/DataAward.h"
#include "data/DataLogin.h"
#include "economy/DailyBonusVO.h"
#include "framework/UIPanelBase.h"
#include "platform/routine/Routine.h"

namespace platform {
class Button;
class Text;
}  // namespace platform

class DailyBonusItemBase;

// The seven-day sign-in board: the days claimed, today's stamped as the board slides in, and the
// day's award shown after it. Closing runs the next link of the sign-in chain.
class DailyBonusPanel : public UIPanelBase {
    PLATFORM_COMPONENT(DailyBonusPanel)
public:
    using AwardList = std::vector<std::shared_ptr<DataAward>>;
    static constexpr float AWARD_DELAY{1.5f};
    static constexpr float SOUND_VOLUME{0.05f};

    // --- set in the panel template ---------------------------------------------------------------
    platform::Ref<platform::Button> _btnOk{};
    platform::Ref<platform::Text> _txtTitle{};
    // The tiles in day order.
    std::vector<platform::Ref<DailyBonusItemBase>> _dailyItems{};
    // The board that slides in.
    platform::Ref<platform::Node> _listNode{};

    // --- set by code -----------------------------------------------------------------------------
    std::function<void()> onOver{};

    virtual bool Active() const;
    virtual void Active(bool shown);
    virtual void OpenWithData(int loginDays, std::function<void()> callback);
    // The same, then the awards in the award popup.
    void OpenWithData(int loginDays, const AwardList& awards, int overrideCount,
                      std::function<void()> callback);
    virtual void ShowOpenFlow(DailyBonusItemBase* today, bool skip, std::function<void()> callback);
    void OnClickOK();

    void Init() override;
    void OnClosePanel() override;
    void VisitFields(platform::FieldVisitor& v) override;

    static DailyBonusVO CreateVO(const DataLogin& row, int loginDays);

protected:
    // Tile i shows row i, hidden beyond the rows; the tile of today, or null.
    DailyBonusItemBase* FillTiles(const std::vector<platform::Ref<DailyBonusItemBase>>& tiles,
                                  const std::vector<std::shared_ptr<DataLogin>>& rows, int loginDays);
    void ShowAwardsLater(const AwardList& awards, int overrideCount);

private:
    platform::Routine ShowUIAward(AwardList awards, int overrideCount);

    bool m_okBound{false};
};
