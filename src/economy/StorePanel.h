#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "data/DataStore.h"
#include "framework/IStorePanel.h"
#include "framework/UIPanelBase.h"

namespace platform {
class Button;
class Text;
}  // namespace platform

class StoreAnimalItem;
class StoreItem;
class StoreScrollSpecial;
class StoreSpecialItem;
class StoreSupplyItem;
class StoreTap;

// The coin store over the current tab: animals, supplies (consumables before yard things) and
// decorations, bought through the award road and shown in the award popup.
class StorePanel : public UIPanelBase, public IStorePanel {
    PLATFORM_COMPONENT(StorePanel)
public:
    enum Tab { Animal = 0, Supply = 1, Special = 3 };
    static inline const std::string K_JUMP_CALL{"JumpToCurrencyPage"};
    static constexpr float JUMP_DELAY{0.4f};

    // --- set in the panel template, by tab index (2 is unused) ------------------------------------
    std::vector<platform::Ref<StoreTap>> _tapList{};
    std::vector<platform::Ref<platform::Node>> _scrollList{};
    std::vector<platform::Ref<platform::Node>> _contentNodeList{};
    platform::Ref<platform::Node> backgroud{};
    platform::Ref<platform::Node> backgroudAnimal{};
    platform::Ref<platform::Text> _coinNum{};
    platform::Ref<platform::Button> _btnClose{};
    platform::Ref<StoreScrollSpecial> scrollSpecial{};

    // --- state -----------------------------------------------------------------------------------
    std::vector<platform::Ref<StoreAnimalItem>> _itemAnimalList{};
    std::vector<platform::Ref<StoreSupplyItem>> _itemSupplyList{};
    std::vector<platform::Ref<StoreSpecialItem>> _itemSpecialList{};
    // Run after every purchase (the card draw's balances).
    std::function<void()> OnUpdateCoinAndTicket{};

    void Init() override;
    void OnOpened() override;
    void Show(int tab, int targetId) override;
    void Show(int tab) { Show(tab, 0); }
    void OnTapChange(int index, int targetId);
    void OnBuyItem(const std::shared_ptr<DataStore>& row);
    void OnPurchaseSuccess(const std::shared_ptr<DataStore>& row);
    void UpdateStoreSpecialItemsByType(const std::string& type);

    // The rows of a tab in the order it shows them.
    static std::vector<std::shared_ptr<DataStore>> TabRows(int tab);

    void VisitFields(platform::FieldVisitor& v) override;

protected:
    void OnCreated() override;
    void Update() override;

private:
    // Tile i shows row i of the tab, shown and given the buy action.
    template <class Tile, class Shows>
    void FillTab(const std::vector<platform::Ref<Tile>>& tiles, int tab, Shows show);
    void FillAnimals();
    void FillSupplies();
    void FillSpecials();
    // Sold-out tiles of a tab to its end, in tab order.
    template <class Tile>
    static void MoveSoldOutLast(const std::vector<platform::Ref<Tile>>& tiles);
    // Where the tile selling `targetId` sits among the shown tiles, in sibling order; 0 when none.
    int TargetIndex(int tab, int targetId) const;
    void UpdateCoin();
    void ShowNotEnoughCoin();

    bool m_closeBound{false};
};
