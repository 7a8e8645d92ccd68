#pragma once

#include <memory>
#include <string>
#include <vector>

#include "data/ConfigFixture.h"
#include "data/ConfigManager.h"
#include "data/Lang.h"
#include "economy/LotteryManager.h"
#include "framework/MessageBox.h"
#include "profile/RecordedReports.h"
#include "profile/UserInfoManager.h"
#include "support/PanelFixture.h"
#include "yard/AchievementManager.h"

namespace app::test {

// Awards of every kind the draw meets: coins (1), tickets (2), stickers 601-602, a tape 701, a
// frame 201, a shape 801, an inventory item 1401, a cover 901, a background 1001, a template 1301
// and a pen 1201. Nothing is owned by a new profile.
inline const char* const kLotteryAwards = R"([
    {"id": 1, "type": "coin", "itemNum": 100, "icon": "Icon_Coin"},
    {"id": 2, "type": "ticket", "itemNum": 1, "icon": "Icon_Coupons"},
    {"id": 601, "type": "tag", "itemID": 1, "icon": "StickerN_1"},
    {"id": 602, "type": "tag", "itemID": 2, "icon": "StickerSR_6"},
    {"id": 701, "type": "tape", "itemID": 1, "icon": "TapeN_1"},
    {"id": 201, "type": "photoFrame", "itemID": 1, "icon": "PhotoFrameN_1"},
    {"id": 801, "type": "Shape", "itemID": 1, "icon": "Shape_Circle"},
    {"id": 1401, "type": "inventory", "itemID": 1, "itemNum": 3, "icon": "Icon_Soap"},
    {"id": 901, "type": "noteCover", "itemID": 1, "icon": "BookCoverN_1"},
    {"id": 1001, "type": "noteBG", "itemID": 1, "icon": "NoteBgN_1"},
    {"id": 1301, "type": "template", "itemID": 1, "icon": "TemplateN_1"},
    {"id": 1201, "type": "pen", "itemID": 1, "icon": "ColorBrushN_1_UI"},
    {"id": 1101, "type": "line", "itemID": 1, "icon": "BrushN_1_UI"}])";
inline const char* const kLotteryTags = R"([
    {"id": 1, "image": "StickerN_1", "atlas": "Sticker_Cute"},
    {"id": 2, "image": "StickerSR_6", "atlas": "Sticker_Cute"}])";
inline const char* const kLotteryTapes = R"([{"id": 1, "image": "TapeN_1", "atlas": "Notepad_Tape"}])";

// One pool row per rarity of the normal machine, each handing out `award`.
inline std::string PoolOf(int award) {
    std::string rows = "[";
    int id = 1;
    for (const char* rare : {"N", "R", "SR", "SSR"}) {
        if (id > 1) rows += ",";
        rows += "{\"id\":" + std::to_string(id++) + ",\"rare\":\"" + rare +
                "\",\"weight\":1,\"awardID\":" + std::to_string(award) + "}";
    }
    return rows + "]";
}

// The panel manager with the message box over a card-draw configuration, a new profile in
// "en", and every progress report and analytics event recorded.
class LotteryFixture : public PanelFixture {
protected:
    void SetUp() override {
        PanelFixture::SetUp();
        AddShippedPrefab("MessageBox");
        Lang::SetLangCode("en");
        UsePool(PoolOf(601));
        RecordAnalyticsAndProgress(analytics, [this](AchievementManager::AchievementType type, int value) {
            reports.emplace_back(type, value);
        });
        Profile().LoadData();
    }

    // Loads the configuration with `gachas` as the pool table.
    void UsePool(const std::string& gachas, const std::string& awards = kLotteryAwards) {
        ASSERT_TRUE(ConfigManager::Instance().InitFromText(
            config_test::Document({{"DataAward", awards},
                                   {"DataGacha", gachas},
                                   {"DataTagItem", kLotteryTags},
                                   {"DataTapeItem", kLotteryTapes},
                                   {"DataTimeEvent", kLotteryEvents}})));
    }
    // Sets the balances exactly.
    void Balance(int coins, int tickets) {
        UserInfoManager& p = Profile();
        p.ConsumeCoin(p.UserCoin());
        p.ConsumTicket(p.UserTickets());
        p.AddCoin(coins);
        p.AddTicket(tickets);
    }

    static UserInfoManager& Profile() { return *UserInfoManager::Instance(); }
    static LotteryManager& Lottery() { return *LotteryManager::Instance(); }
    MessageBox* Box() { return UIManager::GetUIPanel<MessageBox>(true); }
    int Recorded(const std::string& event) const {
        int n = 0;
        for (const auto& e : analytics->events) n += e.name == event;
        return n;
    }

    // Event 1 runs on the fixture's clock day (its machine is the template's); event 2 is over.
    static constexpr const char* kLotteryEvents = R"([
        {"id": 1, "startTime": "2026-12-20 00:00:00", "endTime": "2027-02-01 00:00:00",
         "closeTime": "2027-02-08 00:00:00"},
        {"id": 2, "startTime": "2026-01-01 00:00:00", "endTime": "2026-02-01 00:00:00",
         "closeTime": "2026-02-08 00:00:00"}])";

    std::shared_ptr<RecordingPlatformAnalytics::State> analytics{
        std::make_shared<RecordingPlatformAnalytics::State>()};
    std::vector<std::pair<AchievementManager::AchievementType, int>> reports;

    // The card-draw reports only.
    std::vector<int> GachaReports() const {
        std::vector<int> values;
        for (const auto& [type, value] : reports)
            if (type == AchievementManager::AchievementType::gacha) values.push_back(value);
        return values;
    }
};

}  // namespace app::test
