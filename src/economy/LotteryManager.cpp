/*
 * Turns paid tickets into granted cards. CheckAndConsumeTicket takes the tickets, or sells the
 * missing ones for coins first, and answers through its callback. The draw methods do not check
 * payment themselves, so that answer has to come before them. A draw picks pool rows by rarity and
 * weight, turns them into awards or coin refunds, and hands the grants to the profile together.
 */
#include "economy/LotteryManager.h"

#include <algorithm>
#include <limits>

#include "data/ConfigManager.h"
#include "data/FString.h"
#include "data/Lang.h"
#include "economy/LotteryPanel.h"
#include "framework/MessageBox.h"
#include "framework/UIManager.h"
#include "platform/core/Bind.h"
#include "platform/core/Clock.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "profile/UserInfoManager.h"

using namespace platform;

PLATFORM_REGISTER_COMPONENT(LotteryManager);

namespace {

// Has to equal the sum of RARE_WEIGHTS: a larger range would give rolls without a rarity, a
// smaller one would cut into the last entries.
constexpr int kRollRange{100};
// Random::Range draws ints: a pool heavier than this cannot be rolled over.
constexpr long long kMaxWeightSum{std::numeric_limits<int>::max()};

}  // namespace

// --- drawing -------------------------------------------------------------------------------------

std::string LotteryManager::RareOfRoll(int roll) {
    int sum = 0;
    for (const auto& [rare, weight] : RARE_WEIGHTS) {
        // Running sums split the rolls into bands: 0-4 is SSR, 5-14 SR, 15-49 R and 50-99 N. A
        // roll of 12 fails against 5 but passes against 15, so it gives SR.
        sum += weight;
        if (roll >= 0 && roll < sum) return std::string(rare);
    }
    return {};
}

std::string LotteryManager::JudgeRare() {
    std::string rare = RareOfRoll(Random::Range(0, kRollRange));
    if (rare.empty()) Log::Error("JudgeRare Is Error");
    return rare;
}

int LotteryManager::RefundOf(std::string_view rare) {
    if (rare == "N") return 5;
    if (rare == "R") return 10;
    if (rare == "SR") return 15;
    if (rare == "SSR") return 20;
    return 0;
}

std::shared_ptr<DataGacha> LotteryManager::RowOfRoll(const Rows& pool, int roll) {
    if (roll < 0) return nullptr;
    long long sum = 0;
    for (const auto& row : pool) {
        // Skipped rows take no share of the range, matching the total GetOneCard rolls over. With
        // weights 3, 0 and 2, rolls 0-2 give the first row and 3-4 the third.
        if (!row || row->weight <= 0) continue;
        sum += row->weight;
        if (roll < sum) return row;
    }
    return nullptr;
}

std::shared_ptr<DataGacha> LotteryManager::GetOneCard(int eventType, std::string_view rare) {
    std::string rarity = rare.empty() ? JudgeRare() : std::string(rare);
    if (rarity.empty()) return nullptr;
    Rows pool = ConfigManager::dataGachas.GetGachasByRare(eventType, rarity);
    // Wider than int so that adding up the weights cannot overflow before the check against
    // kMaxWeightSum, which in turn keeps the cast to int below exact.
    long long total = 0;
    for (const auto& row : pool)
        if (row->weight > 0) total += row->weight;
    // Rolling over an empty range would always land on nothing: say why instead.
    if (total <= 0 || total > kMaxWeightSum) {
        Log::Error(
            FString::Format("LotteryManager: the {0} pool of machine {1} has no row to draw ({2} rows)",
                            rarity, eventType, pool.size()));
        return nullptr;
    }
    return RowOfRoll(pool, Random::Range(0, static_cast<int>(total)));
}

LotteryManager::Rows LotteryManager::GetTenCard(int eventType) {
    Rows rows;
    rows.reserve(TEN_DRAW);
    // Nine cards roll their own rarity. A null from GetOneCard stays in the list, and Draw drops
    // it.
    for (int i = 0; i < TEN_DRAW - 1; ++i) rows.push_back(GetOneCard(eventType));
    rows.push_back(GetOneCard(eventType, TENTH_RARE));
    return rows;
}

bool LotteryManager::GetAwardFromGacha(const DataGacha& cacha, std::shared_ptr<DataAward>& award,
                                       std::shared_ptr<DataAward>& final) {
    award = nullptr;
    final = nullptr;
    auto row = ConfigManager::dataAwards.Get(cacha.awardID);
    if (!row) {
        Log::Error(FString::Format("LotteryManager: pool row {0} names award {1}, which no row has", cacha.id,
                                   cacha.awardID));
        return false;
    }
    // Grants reach the profile only at the end of Draw, so CanGetAward cannot know about an
    // earlier card of the same draw. This list covers the gap: a second copy within one draw is
    // refunded whatever the profile would answer.
    bool repeat = std::find(_tempAwardList.begin(), _tempAwardList.end(), row->id) != _tempAwardList.end();
    if (!repeat) _tempAwardList.push_back(row->id);
    // The reported card is a copy because refundNum is written on it; on the shared config row the
    // refund would carry over into later draws.
    award = DataAward::DeepCopy(*row);
    if (!repeat && UserInfoManager::Instance()->CanGetAward(*row)) {
        award->refundNum = 0;
        // The grant is the config row itself, not a copy, so it must not be changed from here on.
        final = row;
        return true;
    }
    int refund = RefundOf(cacha.rare);
    award->refundNum = refund;
    auto coin = ConfigManager::dataAwards.Get(DataAward::kCoinId);
    if (coin) {
        final = DataAward::DeepCopy(*coin);
    } else {
        // Without its row the refund would be lost: pay it as a plain coin award.
        Log::Error("LotteryManager: the coin award row is missing; the refund is paid as plain coins");
        final = std::make_shared<DataAward>();
        final->id = DataAward::kCoinId;
        final->type = "coin";
    }
    final->itemNum = refund;
    return false;
}

LotteryManager::Cards LotteryManager::Draw(const Rows& rows) {
    // GetAwardFromGacha is public and fills this list too. Leftovers from a call outside a draw
    // would count as repeats here.
    _tempAwardList.clear();
    _tempAwardList.reserve(TEN_DRAW);
    Cards cards;
    Cards grants;
    for (const auto& row : rows) {
        if (!row) continue;
        std::shared_ptr<DataAward> award;
        std::shared_ptr<DataAward> final;
        GetAwardFromGacha(*row, award, final);
        // The returned bool is not needed: a refunded card has both pointers set and is reported
        // like a granted one.
        if (!award || !final) continue;
        cards.push_back(award);
        grants.push_back(final);
    }
    if (!grants.empty()) UserInfoManager::Instance()->AddReward(grants);
    _tempAwardList.clear();
    return cards;
}

LotteryManager::Cards LotteryManager::DrawOneCard(int eventType) {
    return Draw({GetOneCard(eventType)});
}

LotteryManager::Cards LotteryManager::DrawTenCards(int, int eventType) {
    return Draw(GetTenCard(eventType));
}

// --- paying --------------------------------------------------------------------------------------

std::optional<std::pair<int, int>> LotteryManager::MissingTickets(int num) const {
    // Meant to be asked once the ticket check has failed. With 3 tickets held, a ten-draw misses
    // 7, which cost 700 coins; a single draw then has no ticket at all, so 1 is missing.
    int missing = 0;
    if (num == TEN_DRAW)
        missing = TEN_DRAW - UserInfoManager::Instance()->UserTickets();
    else if (num == 1)
        missing = 1;
    else
        return std::nullopt;
    return std::pair{missing, missing * CoinPreTicket};
}

void LotteryManager::CheckAndConsumeTicket(int num, std::function<void(bool)> callback) {
    UserInfoManager* profile = UserInfoManager::Instance();
    if (num > 0 && profile->UserTickets() >= num && profile->ConsumTicket(num)) {
        if (callback) callback(true);
        return;
    }
    auto missing = MissingTickets(num);
    if (!missing) return;
    // Named copies, not a structured binding: a lambda below captures them.
    int tickets = missing->first;
    int cost = missing->second;
    if (profile->UserCoin() < cost) {
        ShowNotEnoughCoin(callback);
        return;
    }
    UIManager::ShowMessage(MessageBoxStyle::Confirm, Lang::Tran("tip_notice"),
                           Lang::Tran("alert_coin_trade_ticket", cost, tickets),
                           Bind(this,
                                [this, num, tickets, callback] {
                                    // The balance may have changed while the question was open.
                                    if (!ExchangeTicket(tickets)) {
                                        ShowNotEnoughCoin(callback);
                                        return;
                                    }
                                    if (auto* panel = UIManager::GetUIPanel<LotteryPanel>()) panel->Show();
                                    // Starts over instead of reporting success, so that tickets
                                    // are taken in one place. With 7 bought on top of 3, the first
                                    // branch now takes all ten.
                                    CheckAndConsumeTicket(num, callback);
                                }),
                           [callback] {
                               if (callback) callback(false);
                           });
}

void LotteryManager::ShowNotEnoughCoin(const std::function<void(bool)>& callback) {
    UIManager::ShowMessage(MessageBoxStyle::OneButton, Lang::Tran("tip_notice"),
                           Lang::Tran("alert_not_enough_coin"), [callback] {
                               if (callback) callback(false);
                           });
}

bool LotteryManager::ExchangeTicket(int num) {
    // The upper bound keeps the price within int: at 100 coins a ticket, 21474836 is the largest
    // number accepted.
    if (num <= 0 || num > std::numeric_limits<int>::max() / CoinPreTicket) return false;
    UserInfoManager* profile = UserInfoManager::Instance();
    // Coins go first, so a refusal leaves the tickets untouched.
    if (!profile->ConsumeCoin(num * CoinPreTicket)) return false;
    profile->AddTicket(num);
    return true;
}

std::shared_ptr<DataTimeEvent> LotteryManager::RunningEvent() const {
    auto event = userEventSource ? userEventSource() : nullptr;
    return event && event->IsCounting(Clock::Now()) ? event : nullptr;
}
