/*
 * Runs the store panel against the shipped config and prefabs: which offers each tab shows and in
 * what order, how filters and scroll targets work, and what a purchase changes. Profile changes
 * come before the store opens where they must affect the order, because owned tiles are moved last
 * at opening. A purchase goes from the tile's button through a price question to the profile, and
 * then back to the tile and the coin label. Offer ids, and the ids of the things those offers
 * grant, are separate numbers throughout.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "economy/AwardPanel.h"
#include "economy/StoreAnimalItem.h"
#include "economy/StorePanel.h"
#include "economy/StoreScrollSpecial.h"
#include "economy/StoreSpecialItem.h"
#include "economy/StoreSupplyItem.h"
#include "framework/MessageBox.h"
#include "platform/ui/Button.h"
#include "platform/ui/GridLayoutGroup.h"
#include "platform/ui/Text.h"
#include "yard/YardFixture.h"

using namespace platform;

namespace app::test {
namespace {

// The shipped store: scene 1 offers the dog with its fence and the swing; scenes 2 and 3 the rest.
class StorePanelTest : public YardFixture {
protected:
    // The ids expected below come from this shipped file, so editing its offers can change the
    // results here. The file must exist, as the read result is dereferenced at once.
    std::string Config() override {
        return *AtomicFile::Read(std::string(APP_ASSET_DIR) + "/config/config.json");
    }
    void SetUp() override {
        YardFixture::SetUp();
        for (const char* name :
             {"StorePanel", "StoreAnimalItem", "StoreSupplyItem", "StoreSpecialItem", "MessageBox"})
            AddShippedPrefab(name);
    }
    // The target is the id of a thing, not of an offer, and 0 asks for none. Layout has to run
    // before Show, because scrolling to a row relies on laid-out tiles. Callers get a null pointer
    // back if the panel didn't open.
    StorePanel* Open(int tab, int target = 0) {
        auto* store = UIManager::ShowPanel<StorePanel>();
        EXPECT_NE(store, nullptr);
        Step(2);  // laid out
        if (store) store->Show(tab, target);
        return store;
    }
    // The names of the shown tiles' offers, in the order the grid lays them.
    template <class Tile>
    static std::vector<int> ShownOffers(const std::vector<Ref<Tile>>& tiles) {
        // Reads the children of the tiles' parent rather than the list itself, since moving a
        // sold-out tile last changes the sibling order that the grid follows. Hidden tiles are
        // skipped, and an empty list gives an empty result.
        std::vector<int> ids;
        if (tiles.empty()) return ids;
        for (const auto& child : tiles.front()->node()->parent()->children())
            if (child->activeSelf()) ids.push_back(child->template GetComponent<StoreItem>()->config->id);
        return ids;
    }
    template <class Tile>
    static Tile* TileOf(const std::vector<Ref<Tile>>& tiles, int offer) {
        // Finds hidden tiles too, so a result doesn't prove that the tile is on screen. Tiles
        // without a config are passed over, and null means that no tile has the offer.
        for (const auto& tile : tiles)
            if (tile->config && tile->config->id == offer) return tile.get();
        return nullptr;
    }
    static float RowHeight(Node* content) {
        auto* grid = content->GetComponent<GridLayoutGroup>();
        // The distance from one row's top to the next: a cell plus one gap.
        return grid->cellSize().y + grid->spacing().y;
    }
    // Taps the tile's buy button and confirms the price.
    void Buy(StoreItem* tile) {
        ASSERT_NE(tile, nullptr);
        Step(2);
        Tap(tile->_btnBuy);
        Step(30);
        auto* box = UIManager::GetUIPanel<MessageBox>();
        ASSERT_NE(box, nullptr);
        Tap(box->confirmBuyButton);
        Step(2);
    }
};

TEST_F(StorePanelTest, EachTabShowsWhatItsScenesOfferWithOwnedTilesLastAtOpen) {
    // Thing 2 is sold by offer 6. Owning it before opening puts 6 behind the swing's offer 7.
    Profile().AddYardThing(2);  // the fence: sold out
    auto* store = Open(StorePanel::Supply);
    // Consumables first, then the yard things scene 1 offers; the owned fence moved last.
    EXPECT_EQ(ShownOffers(store->_itemSupplyList), (std::vector<int>{12, 13, 14, 7, 6}));
    auto* fence = TileOf(store->_itemSupplyList, 6);
    EXPECT_TRUE(fence->isSoldOut);
    EXPECT_FALSE(fence->_btnBuy->node()->activeSelf());
    EXPECT_EQ(TileOf(store->_itemSupplyList, 12)->_txtOwn->text(), Lang::Tran("store_own_count", 0));
    EXPECT_EQ(ShownOffers(store->_itemAnimalList), (std::vector<int>{1}));  // the dog only

    // A scene unlocked shows its offers at the next opening.
    Profile().UnlockYard(2);
    store->ClosePanel();
    store = Open(StorePanel::Animal);
    EXPECT_EQ(ShownOffers(store->_itemAnimalList), (std::vector<int>{1, 2, 3}));
}

TEST_F(StorePanelTest, TheDecorationFiltersShowTheirKinds) {
    auto* store = Open(StorePanel::Special);
    struct Case {
        int filter;
        std::vector<int> offers;
    };
    // Filters 0 and 9 both give the full list. With 9 as the last row, the loop leaves every
    // decoration visible, which the purchase of offer 15 below relies on.
    const Case cases[] = {
        {0, {15, 16, 17, 18, 19, 20, 21, 22}},
        {1, {22}},          // templates
        {2, {15}},          // stickers
        {5, {18}},          // account-book covers
        {6, {19, 20, 21}},  // the others: page background, photo frame, shape
        {9, {15, 16, 17, 18, 19, 20, 21, 22}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.filter);
        store->scrollSpecial->OnTapChange(c.filter);
        EXPECT_EQ(ShownOffers(store->_itemSpecialList), c.offers);
    }
    Profile().AddCoin(1000);
    Buy(TileOf(store->_itemSpecialList, 15));
    // Offer 15 grants tag 5, so the profile is asked for the tag's id and not the offer's.
    EXPECT_TRUE(Profile().GetUserInfo().HasTag(5));
    EXPECT_TRUE(TileOf(store->_itemSpecialList, 15)->isSoldOut);  // at once, in place
}

TEST_F(StorePanelTest, ATargetScrollsToItsRowCountingOnlyTheShownTilesInOrder) {
    Profile().AddYardThing(2);  // the fence goes last
    struct Case {
        const char* name;
        int tab, target, rows;
    };
    // With the fence last the order is 12, 13, 14, 7, 6, in two columns. The swing has index 3,
    // and 3 / 2 gives row 1; the fence has index 4 and lands in row 2. A target without a tile
    // leaves the list at the top.
    const Case cases[] = {
        {"the swing after three consumables", StorePanel::Supply, 3, 1},
        {"the fence, moved last", StorePanel::Supply, 2, 2},
        {"a thing no tile sells", StorePanel::Supply, 99, 0},
        {"the dog", StorePanel::Animal, 2, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto* store = Open(c.tab, c.target);
        // The content nodes are indexed by tab number, so their order must match the tab
        // constants.
        Node* content = store->_contentNodeList[static_cast<size_t>(c.tab)].get();
        EXPECT_FLOAT_EQ(content->rectTransform().anchoredPosition().y, RowHeight(content) * c.rows);
        store->ClosePanel();
    }
}

TEST_F(StorePanelTest, APurchaseTakesThePriceAndGrantsOnlyWithEnoughCoins) {
    auto* store = Open(StorePanel::Animal);
    auto* dog = TileOf(store->_itemAnimalList, 1);
    // Leaves the balance one coin short of the price whatever it was before, to test the exact
    // limit.
    Profile().AddCoin(dog->config->price - 1 - Profile().UserCoin());
    Buy(dog);
    Step(40);  // the not-enough message comes 0.4 s later
    EXPECT_EQ(Profile().UserCoin(), dog->config->price - 1);
    EXPECT_FALSE(Profile().GetUserInfo().HasAnimal(2));
    auto* box = UIManager::GetUIPanel<MessageBox>();
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->titleText->text(), Lang::Tran("tip_not_enough_coin"));
    box->ClosePanel();
    Step(30);

    // The balance now equals the price, which must be enough, and the purchase brings it to 0.
    Profile().AddCoin(1);
    Buy(dog);
    EXPECT_EQ(Profile().UserCoin(), 0);
    // Offer 1 sells animal 2; the two ids differ.
    EXPECT_TRUE(Profile().GetUserInfo().HasAnimal(2));
    EXPECT_TRUE(dog->isSoldOut);
    EXPECT_NE(UIManager::GetUIPanel<AwardPanel>(), nullptr);
    EXPECT_EQ(store->_coinNum->text(), "0");

    // A sold-out tile offers nothing, and a stale buy is refused at buy time.
    UIManager::GetUIPanel<AwardPanel>()->Close();
    Step(30);
    Tap(dog->_btnIcon);
    Step(30);
    EXPECT_EQ(UIManager::GetUIPanel<MessageBox>(), nullptr);
    Profile().AddCoin(1000);
    // Calls the purchase directly, past the sold-out tile. There are coins enough, so only
    // ownership can refuse it, and the balance stays at 1000.
    store->OnBuyItem(dog->config);
    EXPECT_EQ(Profile().UserCoin(), 1000);
}

TEST_F(StorePanelTest, AConsumableShowsTheCountHeldAfterItsPurchase) {
    auto* store = Open(StorePanel::Supply);
    Profile().AddCoin(500);
    auto* soap = TileOf(store->_itemSupplyList, 12);
    Buy(soap);
    // Offer 12 fills inventory item 1. The granted amount is read from the profile rather than
    // written here, so the label is compared with what is really held.
    auto granted = Profile().GetInventoryItem(1)->count;
    EXPECT_GT(granted, 0);
    EXPECT_EQ(soap->_txtOwn->text(), Lang::Tran("store_own_count", granted));
    EXPECT_FALSE(soap->isSoldOut);
}

}  // namespace
}  // namespace app::test
