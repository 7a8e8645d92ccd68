/*
 * Checks the list that shows the cards of a draw: how it sorts them into sections, marks them,
 * reveals them one by one, pools their tiles and shares a picture of them. ShowWithData makes and
 * sorts the tiles at once but leaves them under a cache node, and the reveal then moves each into
 * its section. The control buttons appear when the reveal ends or is skipped, and closing sends
 * the tiles back to the cache for the next draw. The tests hand cards straight to the list, so no
 * tickets, pool or chance are involved.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "LotteryScreenFixture.h"
#include "economy/LotteryRewardItemBlock.h"
#include "economy/LotteryRewardItemSingle.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Text.h"
#include "profile/ShareManager.h"
#include "profile/SharePanel.h"

using platform::Node;
using platform::Rect;
using platform::RectInt;

namespace {

class LotteryRewardListPanelTest : public app::test::LotteryScreenFixture {
protected:
    // A card as the draw reports it: a copy of the award row with its refund.
    static std::shared_ptr<DataAward> Card(int id, int refund = 0) {
        // The copy matters: the refund is written into the card, and without it the shared award
        // table would carry it into later lookups.
        auto card = DataAward::DeepCopy(*ConfigManager::dataAwards.Get(id));
        card->refundNum = refund;
        return card;
    }
    // Finds the first tile with this id. A miss is reported as a failure, but a reference must
    // still be returned, so the first tile stands in and the list must not be empty.
    LotteryRewardItemBase& Tile(int id) {
        for (const auto& tile : List()->_itemList)
            if (tile->Id() == id) return *tile;
        ADD_FAILURE() << "no tile " << id;
        return *List()->_itemList.front();
    }
    // An unset reference counts as not shown, so a tile kind that lacks a part passes the same
    // check as one that hides it.
    static bool Shown(const platform::Ref<Node>& node) { return node && node->activeSelf(); }
    template <class T>
    static bool Shown(const platform::Ref<T>& c) {
        return c && c->node()->activeSelf();
    }
    static std::string TextOf(const platform::Ref<platform::Text>& text) {
        return text ? text->text() : "<none>";
    }
    // A tile still waiting for its turn hangs under the cache node, so those with another parent
    // have been revealed.
    int ShownTiles() const {
        int shown = 0;
        for (const auto& tile : List()->_itemList) shown += tile->node()->parent() != List()->_cache.get();
        return shown;
    }
};

TEST_F(LotteryRewardListPanelTest, TilesComeBySectionThenAwardId) {
    // A ten-draw's cards in draw order: two coin cards, a sticker, a tape, a template and more.
    List()->ShowWithData({Card(1301), Card(701), Card(602), Card(1), Card(201, 5), Card(2), Card(601),
                          Card(1001), Card(1201), Card(1101)});
    // The line card has no tile; section 1 (coins, tickets, frames, pens), 2 (stickers), 3, 4.
    EXPECT_EQ(TileIds(), (std::vector<int>{1, 2, 201, 1201, 601, 602, 701, 1001, 1301}));
    std::vector<int> groups;
    for (const auto& tile : List()->_itemList) groups.push_back(tile->GroupId());
    EXPECT_EQ(groups, (std::vector<int>{1, 1, 1, 1, 2, 2, 3, 4, 4}));
    EXPECT_TRUE(log.Contains(platform::LogLevel::Error, "生成LotteryItem失败: 1101 : line"));
    EXPECT_NE(dynamic_cast<LotteryRewardItemSingle*>(&Tile(701)), nullptr) << "a tape is a bar";
    EXPECT_NE(dynamic_cast<LotteryRewardItemBlock*>(&Tile(602)), nullptr);
    EXPECT_EQ(Tile(701).node()->name(), "[tape]_701");

    // Until now the tiles were sorted but still in the cache. They get their section as parent
    // during the reveal, so the parents can be checked only after it.
    RunReveal();
    EXPECT_EQ(Tile(1).node()->parent(), List()->_group1.get());
    EXPECT_EQ(Tile(602).node()->parent(), List()->_group2.get());
    EXPECT_EQ(Tile(701).node()->parent(), List()->_group3.get());
    EXPECT_EQ(Tile(1301).node()->parent(), List()->_group4.get());
    EXPECT_TRUE(Shown(List()->_controlNode));
    EXPECT_FALSE(Shown(List()->_btnSkip));
}

TEST_F(LotteryRewardListPanelTest, MarksSayNewOrRefundedAndCountsShowOnCoinsAndTickets) {
    auto coins = Card(1);
    // Changes this copy alone. The ticket card keeps the table's own count and shows x1.
    coins->itemNum = 35;
    // A refund of 15 marks card 602 as already owned, while 601 has none and counts as new. The
    // two marks exclude each other.
    List()->ShowWithData({coins, Card(2), Card(602, 15), Card(601)});
    RunReveal();
    auto& sticker = dynamic_cast<LotteryRewardItemBlock&>(Tile(602));
    // A refunded card is dimmed to 0.2, so the tile's final alpha depends on its card and is not
    // simply 1.
    EXPECT_FLOAT_EQ(sticker.Alpha(), 0.2f);
    EXPECT_TRUE(Shown(sticker._refundNode));
    EXPECT_EQ(TextOf(sticker._txtRefundNum), "x15");
    EXPECT_FALSE(Shown(sticker._newIcon));
    EXPECT_FALSE(Shown(sticker._tagImage));

    auto& fresh = Tile(601);
    EXPECT_FLOAT_EQ(fresh.Alpha(), 1.0f);
    EXPECT_TRUE(Shown(fresh._newIcon));
    EXPECT_FALSE(Shown(fresh._refundNode));
    EXPECT_EQ(TextOf(fresh._txtTagName), Lang::Tran("award_type_tag"));

    auto& coin = dynamic_cast<LotteryRewardItemBlock&>(Tile(1));
    auto& ticket = dynamic_cast<LotteryRewardItemBlock&>(Tile(2));
    // Both currency tiles use the small content with a number, where the sticker uses the middle
    // one. They show no new mark although they carry no refund either.
    for (auto* tile : {&coin, &ticket}) {
        EXPECT_FALSE(Shown(tile->_newIcon)) << "coins and tickets are never new";
        EXPECT_TRUE(Shown(tile->_contentSmall));
        EXPECT_FALSE(Shown(tile->_contentMid));
    }
    EXPECT_EQ(TextOf(coin._txtNum), "x35");
    EXPECT_EQ(TextOf(ticket._txtNum), "x1");
    EXPECT_TRUE(Shown(sticker._contentMid));
}

TEST_F(LotteryRewardListPanelTest, SkippingAfterThreeTilesShowsAllAtOnceWithTheControls) {
    std::vector<std::shared_ptr<DataAward>> cards;
    for (int id : {601, 602, 701, 201, 801, 901, 1001, 1301, 1, 2}) cards.push_back(Card(id));
    List()->ShowWithData(cards);
    Step(64);  // the list slides in
    ASSERT_TRUE(Shown(List()->_btnSkip));
    EXPECT_FALSE(Shown(List()->_controlNode));
    // 80 steps are 1.25 seconds. Tiles at 0, 0.5 and 1 second are out by then, and the fourth
    // would follow at 1.5.
    Step(64 + 16);  // three tiles, half a second apart
    EXPECT_EQ(ShownTiles(), 3);
    Tap(List()->_btnSkip);
    EXPECT_EQ(ShownTiles(), 10);
    EXPECT_TRUE(Shown(List()->_controlNode));
    EXPECT_FALSE(Shown(List()->_btnSkip));
    // Skipping can catch a tile in the middle of its fade, so each must be set to its final alpha
    // and not left where the fade stood.
    for (const auto& tile : List()->_itemList)
        EXPECT_FLOAT_EQ(tile->Alpha(), tile->_vo.IsRefund() ? 0.2f : 1.0f) << tile->Id();
    // A further second is long enough for two more turns of the reveal, had it gone on running
    // behind the skip.
    Step(64);
    EXPECT_EQ(ShownTiles(), 10) << "the stopped reveal does not come back";
    EXPECT_TRUE(List()->_scrollRect->enabled());
}

TEST_F(LotteryRewardListPanelTest, ClosingReturnsTheTilesToTheirPoolsForTheNextDraw) {
    List()->ShowWithData({Card(601), Card(701), Card(901)});
    RunReveal();
    // Plain pointers are enough to recognise the tiles later. They stay valid after the list is
    // emptied because closing moves the tiles to the pools and does not destroy them.
    std::vector<LotteryRewardItemBase*> first;
    for (const auto& tile : List()->_itemList) first.push_back(tile.get());
    Tap(List()->_btnOk);
    EXPECT_TRUE(List()->_itemList.empty());
    // There is one pool for each kind of tile: the sticker is a block, the tape a bar and 901 a
    // cover.
    EXPECT_EQ(List()->_cacheBlocks.size(), 1u);
    EXPECT_EQ(List()->_cacheBars.size(), 1u);
    EXPECT_EQ(List()->_cacheCovers.size(), 1u);
    for (auto* tile : first) EXPECT_EQ(tile->node()->parent(), List()->_cache.get());
    Step(10);
    EXPECT_FALSE(ListShown());

    // Again one block, one bar and one cover, which sort into the same order as before. That is
    // why the two lists of pointers can be compared place by place.
    List()->ShowWithData({Card(602), Card(701), Card(1001)});
    std::vector<LotteryRewardItemBase*> second;
    for (const auto& tile : List()->_itemList) second.push_back(tile.get());
    EXPECT_EQ(second, first) << "each kind's tile is reused";
}

TEST_F(LotteryRewardListPanelTest, SharingHandsTheCentredPictureAndTheLotteryMessageToTheSharePanel) {
    AddShippedPrefab("SharePanel");
    ShareManager::Instance()->Init();
    // The screen size fixes the size of the picture. It matches the first case of the rectangle
    // test below, 1026 by 1358.
    runtime->SetScreenSize({1080, 1920});
    List()->ShowWithData({Card(601), Card(701)});
    RunReveal();
    Tap(List()->_btnShare);
    // The tap hides the buttons and shrinks the list to 0.8 at once, but the picture is taken in a
    // later frame. Hence the state is checked here, before the steps, and again after them.
    EXPECT_FALSE(Shown(List()->_controlNode)) << "the picture is taken without the buttons";
    EXPECT_FLOAT_EQ(List()->_rewardListNode->rectTransform().localScale().x, 0.8f);
    Step(3);
    auto* share = UIManager::GetUIPanel<SharePanel>(true);
    ASSERT_NE(share, nullptr);
    ASSERT_NE(share->sharedTexture, nullptr);
    EXPECT_EQ(share->sharedTexture->width(), 1026);
    EXPECT_EQ(share->sharedTexture->height(), 1358);
    EXPECT_EQ(share->SharedMessage(), ShareManager::Instance()->GetLotteryMessage());
    EXPECT_FALSE(share->SharedMessage().empty());
    // Buttons, scale and position must all be put back after the capture, or the list would stay
    // small and could not be closed.
    EXPECT_TRUE(Shown(List()->_controlNode));
    EXPECT_FLOAT_EQ(List()->_rewardListNode->rectTransform().localScale().x, 1.0f);
    EXPECT_EQ(List()->_rewardListNode->rectTransform().anchoredPosition().y, 0);
}

// The width is 95% of the content's, 1080 giving 1026, and the height follows in a fixed
// proportion, 1358. Centring leaves 27 at the side and 281 below. On the wide screen the height
// would pass 2400, so it is cut to 1080 and y becomes 0. With the content at -100, x would be -73
// and is raised to 0 while the width stays.
TEST(LotteryShareRect, IsCentredAtThePagesProportionsAndKeptOnTheScreen) {
    struct Case {
        const char* name;
        Rect content;
        platform::Vec2 screen;
        RectInt expected;
    } cases[] = {
        {"a 1080 x 1920 phone", {0, 0, 1080, 1920}, {1080, 1920}, {27, 281, 1026, 1358}},
        {"a wide screen", {0, 0, 1920, 1080}, {1920, 1080}, {48, 0, 1824, 1080}},
        {"a canvas fitted by height", {656, 0, 607.5f, 1080}, {1920, 1080}, {671, 158, 577, 763}},
        {"content past the left edge", {-100, 0, 1080, 1920}, {1080, 1920}, {0, 281, 1026, 1358}},
    };
    for (const auto& c : cases) {
        auto rect = LotteryRewardListPanel::ShareRect(c.content, c.screen);
        // The result is optional, so it must be known to hold a rectangle before its fields are
        // read.
        ASSERT_TRUE(rect) << c.name;
        EXPECT_EQ(rect->x, c.expected.x) << c.name;
        EXPECT_EQ(rect->y, c.expected.y) << c.name;
        EXPECT_EQ(rect->width, c.expected.width) << c.name;
        EXPECT_EQ(rect->height, c.expected.height) << c.name;
    }
    // Content without any size gives no rectangle at all, not an empty one.
    EXPECT_FALSE(LotteryRewardListPanel::ShareRect({0, 0, 0, 0}, {1080, 1920}));
}

}  // namespace
