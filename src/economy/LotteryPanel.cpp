/*
 * Runs the card-draw tab from a button press to the list of won cards. A machine button goes
 * through Draw: LotteryManager takes the tickets, GenRewardList puts the cards into awardList, the
 * machine animation plays, and its end opens the reward list. Drawing again from that list takes
 * the same path without the machine animation. currentEventType remembers which machine was used
 * last, with 0 for the normal one. Init fetches the reward list panel, without which drawn cards
 * would be granted but not shown.
 */
#include "economy/LotteryPanel.h"

#include <charconv>

#include "data/FString.h"
#include "data/GameConfig.h"
#include "economy/LotteryManager.h"
#include "economy/LotteryRewardListPanel.h"
#include "economy/LotteryRulePanel.h"
#include "framework/CanvasAdapter.h"
#include "framework/ScrollViewCenter.h"
#include "framework/TimeUtil.h"
#include "framework/UIManager.h"
#include "platform/assets/FieldVisitor.h"
#include "platform/core/Bind.h"
#include "platform/core/Log.h"
#include "platform/core/Node.h"
#include "platform/core/Random.h"
#include "platform/ui/Button.h"
#include "platform/ui/SkeletonAnimation.h"
#include "platform/ui/Text.h"
#include "profile/AchievementProgress.h"
#include "profile/UserInfoManager.h"
#include "profile/ZorvicConst.h"
#include "profile/ZorvicStatisticsManager.h"

using namespace platform;

PLATFORM_REGISTER_COMPONENT(LotteryPanel);

namespace {

float CanvasWidth() {
    // Without a canvas adapter the pages are laid out for a width of 1080.
    return CanvasAdapter::Instance ? CanvasAdapter::Instance->currentWidth : 1080.0f;
}

void SetWidth(Node* node, float width) {
    if (!node) return;
    auto& rect = node->rectTransform();
    rect.SetSizeDelta({width, rect.sizeDelta().y});
}

}  // namespace

void LotteryPanel::VisitFields(FieldVisitor& v) {
    UIPanelBase::VisitFields(v);
    v.Field("scrollViewCenter", scrollViewCenter);
    v.Field("coinNum", coinNum);
    v.Field("ticketNum", ticketNum);
    v.Field("idleAnimationName", idleAnimationName);
    v.Field("btnCoinPlus", btnCoinPlus);
    v.Field("btnTicketPlus", btnTicketPlus);
    v.Field("btnStoreEntry", btnStoreEntry);
    v.Field("skeletonAnimation", skeletonAnimation);
    v.Field("eventSkeletonAnimation", eventSkeletonAnimation);
    v.Field("mask", mask);
    v.Field("rulePanel", rulePanel);
    v.Field("machineContent", machineContent);
    v.Field("machines", machines);
    v.Field("eventMachines", eventMachines);
    v.Field("eventTime", eventTime);
    v.Field("page", page);
    v.Field("blueButtons", blueButtons);
    v.Field("purpleButtons", purpleButtons);
    v.Field("ruleButtons", ruleButtons);
    v.Field("btnAddTickets", btnAddTickets);
    v.Field("btnAddCoins", btnAddCoins);
}

void LotteryPanel::OnCreated() {
    UIPanelBase::OnCreated();
    for (size_t i = 0; i < machines.size(); ++i) {
        // One helper serves the three button lists, taking the handler as a member pointer. A list
        // may be shorter than machines or have gaps; such a page then gets no action for that
        // button.
        auto bind = [this, i](const std::vector<Ref<Button>>& buttons, void (LotteryPanel::*action)(int)) {
            if (i >= buttons.size() || !buttons[i]) return;
            // The event type is looked up at the click, from the machine's name at that time. The
            // index is captured by value because the loop moves on.
            buttons[i]->onClick.Connect(this, [this, i, action] { (this->*action)(EventTypeOfPage(i)); });
        };
        bind(blueButtons, &LotteryPanel::BlueButton);
        bind(purpleButtons, &LotteryPanel::PurpleButton);
        bind(ruleButtons, &LotteryPanel::ShowRulePanel);
    }
    if (rulePanel && rulePanel->closeButton)
        rulePanel->closeButton->onClick.Connect(this, &LotteryPanel::HideRulePanel);
    // The shortcuts to free tickets and coins are for developers only.
    bool debug = GameConfig::IsDebugMode();
    for (auto [button, action] : {std::pair{btnAddTickets, &LotteryPanel::AddTickets},
                                  std::pair{btnAddCoins, &LotteryPanel::AddCoins}}) {
        if (!button) continue;
        if (debug)
            button->onClick.Connect(this, action);
        else
            button->node()->DestroyImmediate();
    }
}

void LotteryPanel::OnDestroy() {
    // The signal belongs to UIManager and not to this panel, so the connection made in Init has to
    // be undone here.
    UIManager::OnCoinAndTicketUpdate.Disconnect(m_coinToken);
    UIPanelBase::OnDestroy();
}

// --- showing -------------------------------------------------------------------------------------

LotteryPanel* LotteryPanel::OpenTab() {
    LotteryPanel* panel = UIManager::ShowPanel<LotteryPanel>();
    if (panel) panel->Show();
    return panel;
}

// Prepared for repeated calls: the layout, the mask and the carousel are reset each time, while
// the part after the m_inited check runs once. Connecting the buttons again would make one click
// act twice.
void LotteryPanel::Init() {
    awardList.clear();
    HideRulePanel();
    SetMask(false);
    float width = CanvasWidth();
    for (const auto& machine : machines) SetWidth(machine.get(), width);
    // The pages lie side by side, each one canvas wide, so 3 machines at 1080 need 3240.
    // UpdateMachines later fits this to the pages shown.
    SetWidth(machineContent.get(), width * static_cast<float>(machines.size()));
    if (ScrollViewCenter* carousel = scrollViewCenter.get()) {
        carousel->Init();
        carousel->SetChildIndex(0);
    }
    if (m_inited) return;
    m_inited = true;
    if (btnCoinPlus) btnCoinPlus->onClick.Connect(this, &LotteryPanel::OnClickCoinPlus);
    if (btnTicketPlus) btnTicketPlus->onClick.Connect(this, &LotteryPanel::OnClickTicketPlus);
    if (btnStoreEntry) btnStoreEntry->onClick.Connect(this, &LotteryPanel::OnClickStoreEntry);
    m_coinToken = UIManager::OnCoinAndTicketUpdate.Connect(this, &LotteryPanel::UpdateCoinAndTicket);
    // Shown and closed at once, to get hold of the panel and give it its draw-again handler ahead
    // of the first draw.
    if (auto* list = UIManager::ShowPanel<LotteryRewardListPanel>()) {
        _rewardListPanel = list;
        list->OnLotteryAgain = Bind(this, &LotteryPanel::OnLotteryAgain);
        list->ClosePanel();
    }
}

// Also called after a draw and after a ticket purchase. It restarts the idle animation and lifts
// the mask, so a machine animation has to be started after it, not before.
void LotteryPanel::Show() {
    UpdateMachines();
    UpdateCoinAndTicket();
    PlayIdle();
    SetMask(false);
}

void LotteryPanel::UpdateCoinAndTicket() {
    UserInfoManager* profile = UserInfoManager::Instance();
    if (coinNum) coinNum->SetText(std::to_string(profile->UserCoin()));
    if (ticketNum) ticketNum->SetText(std::to_string(profile->UserTickets()));
}

int LotteryPanel::EventIdOf(const std::string& machineName) {
    // The id is the text between the first and the second underscore, or up to the end without a
    // second one: "machine_12" and "machine_12_b" both give 12.
    size_t split = machineName.find('_');
    if (split == std::string::npos) return 0;
    std::string_view part(machineName);
    part = part.substr(split + 1);
    part = part.substr(0, part.find('_'));
    int id = 0;
    auto [end, error] = std::from_chars(part.data(), part.data() + part.size(), id);
    // The whole part has to be a number that fits an int. "machine_12x" stops at the x and gives
    // 0, as do an empty part and a value too large.
    return error == std::errc{} && end == part.data() + part.size() ? id : 0;
}

int LotteryPanel::EventTypeOfPage(size_t index) const {
    // Page 0 is the normal machine, so page 2 belongs to eventMachines[1]. A missing entry gives 0
    // as well, which makes its buttons draw from the normal machine.
    if (index == 0 || index > eventMachines.size() || !eventMachines[index - 1]) return 0;
    return EventIdOf(eventMachines[index - 1]->name());
}

void LotteryPanel::UpdateMachines() {
    auto event = LotteryManager::Instance()->RunningEvent();
    // Starts at 1 for the normal machine, which this method does not hide.
    int shownPages = 1;
    for (size_t i = 0; i < eventMachines.size(); ++i) {
        Node* machine = eventMachines[i].get();
        if (!machine) continue;
        // With no running event the machines are all hidden; otherwise those whose name carries
        // its id stay.
        bool shown = event && EventIdOf(machine->name()) == event->id;
        machine->SetActive(shown);
        if (!shown) continue;
        ++shownPages;
        if (i < eventTime.size() && eventTime[i]) {
            std::string pattern = TimeUtil::ShortDatePattern();
            auto from = event->StartTime();
            auto to = event->EndTime();
            // Either date may be absent; its side of the dash then stays blank.
            eventTime[i]->SetText((from ? TimeUtil::FormatDateTime(*from, pattern) : std::string{}) + " - " +
                                  (to ? TimeUtil::FormatDateTime(*to, pattern) : std::string{}));
        }
    }
    if (page) page->SetActive(shownPages > 1);
    // Hidden pages take no room: the normal machine and one event machine at 1080 make 2160. The
    // carousel is set up again after this, on the pages as they now stand.
    SetWidth(machineContent.get(), CanvasWidth() * static_cast<float>(shownPages));
    if (ScrollViewCenter* carousel = scrollViewCenter.get()) carousel->Init();
}

void LotteryPanel::PlayIdle() {
    // Idle loops on track 0, the track the draw animations use, so the one replaces the other.
    // Machines without skeleton data are passed over.
    for (const auto& machine : {skeletonAnimation, eventSkeletonAnimation})
        if (machine && machine->skeletonData()) machine->SetAnimation(0, idleAnimationName, true);
}

void LotteryPanel::SetMask(bool on) {
    if (mask) mask->SetActive(on);
}

// --- the rules -----------------------------------------------------------------------------------

void LotteryPanel::ShowRulePanel(int eventType) {
    if (!rulePanel) return;
    rulePanel->node()->SetActive(true);
    rulePanel->UpdateData(eventType);
}

void LotteryPanel::HideRulePanel() {
    if (rulePanel) rulePanel->node()->SetActive(false);
}

// --- drawing -------------------------------------------------------------------------------------

void LotteryPanel::BlueButton(int eventType) {
    // Kept for OnLotteryAgain, which is told only the number of cards and not the machine.
    currentEventType = eventType;
    Draw(1, eventType);
}

void LotteryPanel::PurpleButton(int eventType) {
    currentEventType = eventType;
    // Covers the panel during the ticket check already. It is lifted when the payment fails or
    // nothing is drawn, and by Show when missing tickets are bought.
    SetMask(true);
    Draw(LotteryManager::TEN_DRAW, eventType);
}

void LotteryPanel::Draw(int count, int eventType) {
    LotteryManager::Instance()->CheckAndConsumeTicket(count, Bind(this, [this, count, eventType](bool paid) {
                                                          // GenRewardList runs only once the tickets are
                                                          // taken, since it draws and grants right away. By
                                                          // the time the animation starts the cards already
                                                          // belong to the player.
                                                          if (paid && GenRewardList(count, eventType)) {
                                                              Show();
                                                              PlayMachineAnimation(count, eventType);
                                                              return;
                                                          }
                                                          SetMask(false);
                                                      }));
}

bool LotteryPanel::GenRewardList(int count, int eventType) {
    LotteryManager* manager = LotteryManager::Instance();
    std::vector<std::shared_ptr<DataAward>> cards;
    if (count < 2) {
        cards = manager->DrawOneCard(eventType);
        ZorvicStatisticsManager::Instance().GameAnalytics(ZorvicConst::Event::GACHA_ONE);
    } else {
        cards = manager->DrawTenCards(count, eventType);
        ZorvicStatisticsManager::Instance().GameAnalytics(ZorvicConst::Event::GACHA_TEN);
    }
    // Cards that could not be drawn were paid for: their tickets go back.
    int paid = count < 2 ? 1 : LotteryManager::TEN_DRAW;
    // If a ten-draw brings back 8 cards, 2 tickets are returned; if it brings none, all ten are,
    // and the caller is told that there is nothing to show.
    int missing = paid - static_cast<int>(cards.size());
    if (missing > 0) UserInfoManager::Instance()->AddTicket(missing);
    if (cards.empty()) return false;
    awardList = std::move(cards);
    // Counts the cards drawn, not the tickets paid, so returned tickets make no progress.
    AchievementProgress::UpdateAchievement(AchievementType::gacha, static_cast<int>(awardList.size()));
    return true;
}

void LotteryPanel::PlayMachineAnimation(int count, int eventType) {
    SkeletonAnimation* machine = eventType != 0 ? eventSkeletonAnimation.get() : skeletonAnimation.get();
    // The upper bound of Range is left out of the roll, hence the + 1: a single draw plays one of
    // play1 to play12, a ten-draw one of the four long ones.
    std::string name = count < 2
                           ? SINGLE_ANIMATION_PREFIX + std::to_string(Random::Range(1, SINGLE_ANIMATIONS + 1))
                           : TEN_ANIMATION_PREFIX + std::to_string(Random::Range(1, TEN_ANIMATIONS + 1));
    SetMask(true);
    auto entry = machine ? machine->SetAnimation(0, name, false) : nullptr;
    // Without a machine or a track entry no completion would come: the mask would stay on and the
    // cards unseen. The end of the animation is therefore run at once.
    if (!entry) {
        OnButtonAnimComplete();
        return;
    }
    // The mask set above stays on until this fires, so no second draw can start from the covered
    // buttons while the machine plays.
    entry->onComplete = Bind(this, &LotteryPanel::OnButtonAnimComplete);
}

void LotteryPanel::OnButtonAnimComplete() {
    ShowLotteryPanel();
    SetMask(false);
}

void LotteryPanel::ShowLotteryPanel() {
    Log::Info(FString::Format("awardList: {0}", awardList.size()));
    // The list opens when the award animation calls back, and it reads awardList at that moment.
    // The member therefore has to keep this draw's cards until then.
    UIManager::ShowAwardAnim(Bind(this, [this] {
        if (LotteryRewardListPanel* list = _rewardListPanel.get()) list->ShowWithData(awardList);
    }));
    PlayIdle();
}

void LotteryPanel::OnLotteryAgain(int count) {
    // An event machine draws again only while its event still runs.
    auto event = LotteryManager::Instance()->RunningEvent();
    // If event 12 has ended or another one has taken its place, the next draw falls back to the
    // normal machine, and later repeats stay there.
    if (currentEventType != 0 && (!event || event->id != currentEventType)) currentEventType = 0;
    // A local copy, so that the draw uses the machine chosen now even if currentEventType changes
    // while the coin question is open.
    int eventType = currentEventType;
    LotteryManager::Instance()->CheckAndConsumeTicket(count, Bind(this, [this, count, eventType](bool paid) {
                                                          if (!paid || !GenRewardList(count, eventType))
                                                              return;
                                                          // Repaints the balances first, then goes straight to
                                                          // the award animation, since the player is repeating
                                                          // from the reward list.
                                                          Show();
                                                          ShowLotteryPanel();
                                                      }));
}

// --- balances and the store ----------------------------------------------------------------------

void LotteryPanel::OnClickCoinPlus() {
    OpenStorePanel();
}

void LotteryPanel::OnClickTicketPlus() {
    OpenStorePanel();
}

void LotteryPanel::OnClickStoreEntry() {
    OpenStorePanel();
}

void LotteryPanel::OpenStorePanel() {
    // The returned store is to get UpdateCoinAndTicket as its OnUpdateCoinAndTicket (the store
    // panel is not built yet), so that its purchases refresh the balances here.
    UIManager::StoreShow(STORE_TAB, 0);
}

void LotteryPanel::AddTickets() {
    UserInfoManager::Instance()->AddTicket(TICKETS_ADDED);
    // Brings the new ticket balance onto the screen, as the Show in AddCoins does for the coins.
    Show();
}

void LotteryPanel::AddCoins() {
    UserInfoManager::Instance()->AddCoin(COINS_ADDED);
    Show();
}
