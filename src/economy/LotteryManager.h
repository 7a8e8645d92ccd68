#pragma once

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "data/DataAward.h"
#include "data/DataGacha.h"
#include "data/DataTimeEvent.h"
#include "framework/Singleton.h"

// The card draw's rules: the rarity roll, the weighted pool row, the refunds of cards the profile
// cannot take, and the ticket check with the purchase of missing tickets for coins.
class LotteryManager : public Singleton<LotteryManager> {
    PLATFORM_COMPONENT(LotteryManager)
public:
    using Cards = std::vector<std::shared_ptr<DataAward>>;
    using Rows = std::vector<std::shared_ptr<DataGacha>>;

    static constexpr int CoinPreTicket{100};
    static constexpr int TEN_DRAW{10};
    // Roll order and weights; they sum to 100.
    static constexpr std::array<std::pair<std::string_view, int>, 4> RARE_WEIGHTS{
        {{"SSR", 5}, {"SR", 10}, {"R", 35}, {"N", 50}}};
    // The tenth card of a ten-draw always comes from this pool.
    static constexpr std::string_view TENTH_RARE{"SR"};

    // The timed event the user holds, or null. The timed events live beside this subsystem, so
    // the composition root registers their answer here; unset, no event machine shows.
    std::function<std::shared_ptr<DataTimeEvent>()> userEventSource;

    void Init() {}

    // --- drawing ---------------------------------------------------------------------------------
    // Draws, grants and returns the cards in draw order; a card that cannot be drawn is skipped.
    Cards DrawOneCard(int eventType);
    // `num` is not used: a ten-draw is always ten.
    Cards DrawTenCards(int num, int eventType);
    Rows GetTenCard(int eventType);
    // Null, logged, when no row can be drawn (no rarity, an empty pool, weights adding up to 0).
    std::shared_ptr<DataGacha> GetOneCard(int eventType, std::string_view rare = {});
    // Empty, logged, when the roll names no rarity.
    std::string JudgeRare();
    // True when the row's award is granted as itself; false when it is refunded, `final` then
    // being the coin award to grant. `award` is the card to report; null (false) when the row
    // names no award.
    bool GetAwardFromGacha(const DataGacha& cacha, std::shared_ptr<DataAward>& award,
                           std::shared_ptr<DataAward>& final);

    // The rarity of a roll 0..99; empty outside.
    static std::string RareOfRoll(int roll);
    // The row a roll 0..(sum of weights − 1) lands on, in pool order; null outside.
    static std::shared_ptr<DataGacha> RowOfRoll(const Rows& pool, int roll);
    // Coins a refunded card of that rarity pays; 0 for a text that is no rarity.
    static int RefundOf(std::string_view rare);

    // --- paying ----------------------------------------------------------------------------------
    // Takes `num` tickets (1 or 10) and calls back true; with too few, offers the missing ones
    // for coins (and checks again once bought) or says the coins are short and calls back false.
    void CheckAndConsumeTicket(int num, std::function<void(bool)> callback);
    // False, with nothing changed, when the coins are short.
    bool ExchangeTicket(int num);
    // What the missing tickets of a draw of `num` cost: {missing, coins}; nullopt for a draw size
    // other than 1 or 10.
    std::optional<std::pair<int, int>> MissingTickets(int num) const;

    // The held timed event while it counts progress (its machine shows); null otherwise.
    std::shared_ptr<DataTimeEvent> RunningEvent() const;

private:
    Cards Draw(const Rows& rows);
    void ShowNotEnoughCoin(const std::function<void(bool)>& callback);

    // The award ids drawn so far in the draw under way.
    std::vector<int> _tempAwardList;
};
