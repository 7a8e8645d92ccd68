#pragma once

#include <string>
#include <vector>

#include "LotteryFixture.h"
#include "economy/AwardPanel.h"
#include "economy/LotteryPanel.h"
#include "economy/LotteryRewardItemBase.h"
#include "economy/LotteryRewardListPanel.h"
#include "platform/core/Node.h"

namespace app::test {

// The card-draw tab from its shipped templates, shown as the tab bar shows it.
class LotteryScreenFixture : public LotteryFixture {
protected:
    void SetUp() override {
        LotteryFixture::SetUp();
        for (const char* name :
             {"LotteryPanel", "LotteryRewardListPanel", "LotteryRewardItemBlock", "LotteryRewardItemBar",
              "LotteryRewardItemCover", "LotteryRuleItem", "AwardPanel"})
            AddShippedPrefab(name);
        OpenTab();
    }

    void OpenTab() {
        screen = LotteryPanel::OpenTab();
        ASSERT_NE(screen, nullptr);
        Step(30);
    }

    platform::Node* Find(const std::string& path) const { return screen->node()->Find(path); }
    platform::Node* Machine(const std::string& page, const std::string& part) const {
        return Find("MachineView/Content/" + page + "/" + part);
    }
    LotteryRewardListPanel* List() const { return screen->_rewardListPanel.get(); }
    bool ListShown() const { return List() && List()->node()->activeInHierarchy(); }
    bool MaskOn() const { return screen->mask->activeSelf(); }
    static bool BoxShown() {
        auto* popup = UIManager::GetUIPanel<AwardPanel>(true);
        return popup != nullptr;
    }

    // Lets the machine animation and the list's reveal run to their end.
    void RunReveal(double seconds = 12) { Step(static_cast<int>(seconds * 64)); }

    // The award ids of the shown tiles, in display order.
    std::vector<int> TileIds() const {
        std::vector<int> ids;
        for (const auto& tile : List()->_itemList) ids.push_back(tile->Id());
        return ids;
    }

    LotteryPanel* screen{nullptr};
};

}  // namespace app::test
