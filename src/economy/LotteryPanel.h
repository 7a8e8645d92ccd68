#pragma once

#include <memory>
#include <string>
#include <vector>

#include "data/DataAward.h"
#include "framework/UIPanelBase.h"
#include "platform/core/SignalToken.h"

namespace platform {
class Button;
class Node;
class SkeletonAnimation;
class Text;
}  // namespace platform

class LotteryRewardListPanel;
class LotteryRulePanel;
class ScrollViewCenter;

// The card-draw tab: the machines in a carousel (the normal one, then the running event's), their
// single and ten draws with the machine animation, the balances with the store buttons, and the
// rules of each machine.
class LotteryPanel : public UIPanelBase {
    PLATFORM_COMPONENT(LotteryPanel)
public:
    static constexpr int SINGLE_ANIMATIONS{12};
    static constexpr int TEN_ANIMATIONS{4};
    static inline const std::string SINGLE_ANIMATION_PREFIX{"play"};
    static inline const std::string TEN_ANIMATION_PREFIX{"purpleputton_play"};
    static constexpr int TICKETS_ADDED{50};
    static constexpr int COINS_ADDED{1000};
    // The store's decorations: what the tickets would have drawn.
    static constexpr int STORE_TAB{3};

    // --- set in the panel template ---------------------------------------------------------------
    platform::Ref<ScrollViewCenter> scrollViewCenter;
    platform::Ref<platform::Text> coinNum;
    platform::Ref<platform::Text> ticketNum;
    std::string idleAnimationName{"idle"};
    platform::Ref<platform::Button> btnCoinPlus;
    platform::Ref<platform::Button> btnTicketPlus;
    platform::Ref<platform::Button> btnStoreEntry;
    platform::Ref<platform::SkeletonAnimation> skeletonAnimation;
    platform::Ref<platform::SkeletonAnimation> eventSkeletonAnimation;
    platform::Ref<platform::Node> mask;
    platform::Ref<LotteryRulePanel> rulePanel;
    platform::Ref<platform::Node> machineContent;
    // One page per machine, the normal machine first; each event machine is its page.
    std::vector<platform::Ref<platform::Node>> machines;
    // Named "<anything>_<event id>".
    std::vector<platform::Ref<platform::Node>> eventMachines;
    std::vector<platform::Ref<platform::Text>> eventTime;
    platform::Ref<platform::Node> page;
    // One of each per machine page, in the order of `machines`.
    std::vector<platform::Ref<platform::Button>> blueButtons;
    std::vector<platform::Ref<platform::Button>> purpleButtons;
    std::vector<platform::Ref<platform::Button>> ruleButtons;
    // Debug builds only; a release build removes them.
    platform::Ref<platform::Button> btnAddTickets;
    platform::Ref<platform::Button> btnAddCoins;

    // --- state -----------------------------------------------------------------------------------
    std::vector<std::shared_ptr<DataAward>> awardList;
    platform::Ref<LotteryRewardListPanel> _rewardListPanel;
    int currentEventType{0};

    // --- operations ------------------------------------------------------------------------------
    // What the card-draw tab does: the panel shown through the panel manager, then its Show.
    static LotteryPanel* OpenTab();
    void Init() override;
    void Show();
    void UpdateMachines();
    void UpdateCoinAndTicket();

    void BlueButton(int eventType);
    void PurpleButton(int eventType);
    void ShowRulePanel(int eventType);
    void HideRulePanel();

    void OnClickCoinPlus();
    void OnClickTicketPlus();
    void OnClickStoreEntry();
    void OpenStorePanel();

    // False when nothing was drawn.
    bool GenRewardList(int count, int eventType);
    void OnLotteryAgain(int count);
    void ShowLotteryPanel();
    void OnButtonAnimComplete();

    void AddTickets();
    void AddCoins();

    // The event id in an event machine's name; 0 when the name carries none.
    static int EventIdOf(const std::string& machineName);
    // The machine a button of page `index` draws from: 0 for the normal machine.
    int EventTypeOfPage(size_t index) const;

    void VisitFields(platform::FieldVisitor& v) override;

protected:
    void OnCreated() override;
    void OnDestroy() override;

private:
    void Draw(int count, int eventType);
    void PlayMachineAnimation(int count, int eventType);
    void PlayIdle();
    void SetMask(bool on);

    bool m_inited{false};
    platform::SignalToken m_coinToken{};
};
