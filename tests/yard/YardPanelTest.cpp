/*
 * Checks the yard screen's cells and the washing screen against a built scene 1. SetUp registers
 * the prefabs, starts the yard and builds the scene before a panel opens. Tests then change the
 * profile or the yard directly, refresh the panel or cell, and read which of its parts are active.
 * Playing and washing take time, so their results are read after enough frames have been stepped.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "YardFixture.h"
#include "framework/MessageBox.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/SkeletonAnimation.h"
#include "platform/ui/Text.h"
#include "yard/AnimalGiftUI.h"
#include "yard/AnimalPlayUI.h"
#include "yard/AnimalWashingUI.h"
#include "yard/YardAnimalUI.h"
#include "yard/YardPanel.h"
#include "yard/YardThingUI.h"

using namespace platform;

namespace app::test {
namespace {

// The yard screen over the test yard: scene 1 with the dog house (owned), the fence, the cat
// (owned, dirty) and the dog, which waits for the fence.
class YardPanelTest : public YardFixture {
protected:
    void SetUp() override {
        YardFixture::SetUp();
        for (const char* name : {"YardPanel", "YardThingUI", "YardAnimalUI", "AnimalPlayUI", "AnimalGiftUI",
                                 "YardPage", "MessageBox", "AnimalWashingUI"})
            AddShippedPrefab(name);
        Start();
        Build();
    }
    YardPanel* Show() {
        auto* panel = UIManager::ShowPanel<YardPanel>();
        Step(2);
        return panel;
    }
    // Hidden cells are passed over because they keep the config of the animal they last showed.
    // Null therefore means that no visible cell has this id, even if a hidden one still carries
    // it.
    template <class Cell>
    static Cell* CellOf(const std::vector<Ref<Cell>>& cells, int id) {
        for (const auto& cell : cells)
            if (cell && cell->node()->activeSelf() && cell->config && cell->config->id == id)
                return cell.get();
        return nullptr;
    }
    // Reads the part's own active flag and not its parents', and counts an absent part as hidden.
    template <class T>
    static bool Shown(const Ref<T>& part) {
        return part && part->node()->activeSelf();
    }
    static bool Shown(const Ref<Node>& part) { return part && part->activeSelf(); }
};

TEST_F(YardPanelTest, TheCellsFollowWhatTheUserOwnsAndHowTheAnimalIs) {
    auto* panel = Show();
    struct State {
        bool lock, unlock;
    };
    // Looks the cell up afresh on each call, since a refresh may change the list. A placed thing
    // and a missing cell both give two false flags, so a true flag also proves that the cell is
    // visible.
    auto thing = [&](int id) {
        auto* cell = CellOf(panel->thingList, id);
        return cell ? State{Shown(cell->lockImage), Shown(cell->unlockImage)} : State{};
    };
    EXPECT_FALSE(thing(1).lock || thing(1).unlock);    // placed
    EXPECT_TRUE(thing(2).lock);                        // not owned
    EXPECT_EQ(CellOf(panel->animalList, 2), nullptr);  // the dog waits for the fence
    // This pointer is used across the UpdateYard calls below, which works only while a refresh
    // reuses the existing cells.
    auto* cat = CellOf(panel->playList, 1);
    ASSERT_NE(cat, nullptr);
    EXPECT_TRUE(Shown(cat->wash));  // dirty
    EXPECT_FALSE(Shown(cat->play));

    Profile().AddYardThing(2);
    panel->UpdateYard();
    EXPECT_TRUE(thing(2).unlock);  // owned, not placed
    // No UpdateYard follows, so Unlock itself has to refresh both lists: placing the fence meets
    // the dog's condition and brings up its cell.
    CellOf(panel->thingList, 2)->Unlock();
    EXPECT_FALSE(thing(2).lock || thing(2).unlock);
    ASSERT_NE(CellOf(panel->animalList, 2), nullptr);
    EXPECT_TRUE(Shown(CellOf(panel->animalList, 2)->lockImage));  // not adopted

    Animal(1)->Wash();
    panel->UpdateYard();
    EXPECT_FALSE(Shown(cat->wash));
    EXPECT_TRUE(Shown(cat->play));
    Animal(1)->SetLoveCount(100);  // full love: the love box instead of play
    panel->UpdateYard();
    EXPECT_FALSE(Shown(cat->play));
    EXPECT_TRUE(Shown(CellOf(panel->giftList, 1)->playGift));
    // Love goes back to zero first, so that play is hidden below because the cat is out and not
    // because its love is full.
    Animal(1)->SetLoveCount(0);
    Yard().AddOutAnimal(*ConfigManager::dataYardAnimals.Get(1), Clock::Now());
    panel->UpdateYard();
    EXPECT_TRUE(Shown(CellOf(panel->animalList, 1)->outImage));
    EXPECT_FALSE(Shown(cat->play));
}

TEST_F(YardPanelTest, PlayCountsDownTheDayAndStopsAtTen) {
    Animal(1)->Wash();
    auto* panel = Show();
    auto* cat = CellOf(panel->playList, 1);
    ASSERT_NE(cat, nullptr);
    // With nine of the ten daily plays used, the text must offer 10 - 9 = 1 more.
    Animal(1)->playCount = 9;
    cat->UpdateState();
    EXPECT_NE(cat->playText->text().find(Lang::Tran("yard_interactive", 1)), std::string::npos);
    cat->Play();
    EXPECT_EQ(Animal(1)->playCount, 10);
    EXPECT_EQ(Animal(1)->love, 1);
    // At 64 steps a second this is about 3.9 seconds, enough for the play to end and the text to
    // be updated.
    Step(250);  // the play's three seconds
    EXPECT_NE(cat->playText->text().find(Lang::Tran("yard_interactive", 0)), std::string::npos);
    EXPECT_TRUE(Shown(cat->play));  // still shown, but a tap does nothing
    cat->Play();
    EXPECT_EQ(Animal(1)->playCount, 10);
    EXPECT_FALSE(cat->ChancePlay());
}

TEST_F(YardPanelTest, FastPlayShowsOnceUnlockedWhileSomeAnimalCanStillPlay) {
    Animal(1)->Wash();
    auto* panel = Show();
    EXPECT_FALSE(Shown(panel->playButton));                      // one clean animal: locked
    // The stored flag is enough to show the button, although a single clean animal could not
    // unlock it.
    Preferences::Get().SetInt(YardManager::K_PET_FAST_PLAY, 1);  // unlocked on an earlier day
    panel->UpdateYard();
    ASSERT_TRUE(Shown(panel->playButton));
    // One call uses up all the plays left today: the count goes from 0 to 10 and love rises by one
    // for each.
    panel->PlayFast();
    EXPECT_EQ(Animal(1)->playCount, 10);
    EXPECT_EQ(Animal(1)->love, 10);
    Step(250);
    EXPECT_FALSE(Shown(panel->playButton));  // nobody can play any more today
}

TEST_F(YardPanelTest, FiveCleanAnimalsUnlockFastPlayCountingHiddenCells) {
    auto* panel = Show();
    // Four cells join the cat's own to make five. The check counts cells and not different
    // animals, so all of them can show animal 1 and a single wash makes five clean.
    for (int i = 0; i < 4; ++i)
        panel->playList.emplace_back(ResourcesManager::Instantiate<AnimalPlayUI>(panel->lockContent.get()));
    Animal(1)->Wash();
    for (auto& cell : panel->playList) {
        cell->Init(1, {}, {});
        cell->node()->SetActive(false);  // a hidden cell keeps its last animal
    }
    EXPECT_TRUE(panel->CheckPlayFastOpen());
    EXPECT_EQ(Preferences::Get().GetInt(YardManager::K_PET_FAST_PLAY, 0), 1);
    // Makes all five cells dirty at once. The flag was just seen at 1, so the false below comes
    // from the animals' state and not from a lost unlock.
    Animal(1)->clean = 0;
    EXPECT_FALSE(panel->CheckPlayFastOpen());
}

TEST_F(YardPanelTest, TheWashAppliesOnceWhenTheScreenEndsOrClosesEarly) {
    Profile().AddReward(1401);  // soap
    struct Case {
        const char* name;
        int animal;
        float closeAfter;  // 0: let it run
    };
    const Case cases[] = {
        {"the whole bath", 1, 0},
        {"closed early", 1, 1.0f},
        {"no scene animal", 3, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Collecting the ids checks the number of callbacks as well as the animal they name.
        std::vector<int> washed;
        auto* screen = UIManager::ShowPanel<AnimalWashingUI>();
        ASSERT_NE(screen, nullptr);
        screen->Init(c.animal, [&](int id) { washed.push_back(id); });
        // The screen clones the animal from the built scene. The rabbit belongs to scene 2, so it
        // has no clone here, yet its wash must still be reported.
        EXPECT_EQ(screen->animalAnimationClone != nullptr, c.animal == 1);
        if (c.closeAfter > 0) {
            Step(static_cast<int>(c.closeAfter * 64));
            screen->ClosePanel();
        }
        // Runs on for seven seconds even after an early close, so a second callback from the
        // unfinished bath would be caught.
        Step(64 * 7);
        EXPECT_EQ(washed, std::vector<int>{c.animal});
    }
}

TEST_F(YardPanelTest, ABoxPictureComesFromItsNumber) {
    auto* panel = Show();
    auto* gift = panel->giftList.front().get();
    auto* image = gift->backGift->node()->GetComponent<Image>();
    ASSERT_GE(gift->boxSprites.size(), 3u);
    gift->UpdateBoxImage(image, "10003");
    EXPECT_EQ(image->sprite(), gift->boxSprites[2]);
    // None of these has a picture: 9999 lies below the first box, "box" is not a number and 10009
    // is past the last one. The picture set for 10003, at index 10003 - 10001 = 2, must stay.
    for (const char* id : {"9999", "box", "10009"}) {
        gift->UpdateBoxImage(image, id);
        EXPECT_EQ(image->sprite(), gift->boxSprites[2]) << id;
    }
}

}  // namespace
}  // namespace app::test
