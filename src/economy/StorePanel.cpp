#include "economy/StorePanel.h"

#include <algorithm>

#include "data/ConfigManager.h"
#include "data/DataAwards.h"
#include "data/Lang.h"
#include "economy/StoreAnimalItem.h"
#include "economy/StoreScrollSpecial.h"
#include "economy/StoreSpecialItem.h"
#include "economy/StoreSupplyItem.h"
#include "economy/StoreTap.h"
#include "framework/MessageBox.h"
#include "framework/ResourcesManager.h"
#include "framework/UIManager.h"
#include "platform/assets/FieldVisitor.h"
#include "platform/core/Log.h"
#include "platform/core/Node.h"
#include "platform/ui/Button.h"
#include "platform/ui/GridLayoutGroup.h"
#include "platform/ui/LayoutRebuilder.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Text.h"
#include "profile/UserInfoManager.h"

using namespace platform;

PLATFORM_REGISTER_COMPONENT(StorePanel);

namespace {

constexpr int kAnimalType = 4;
constexpr int kThingType = 5;
constexpr int kConsumableType = 6;
constexpr int kSpecialType = 7;

template <class Tile>
void MakeTiles(std::vector<Ref<Tile>>& tiles, size_t count, Node* content) {
    if (!tiles.empty() || count == 0) return;
    if (!ResourcesManager::GetPrefabAsset<Tile>()) {
        Log::Warning(std::string("StorePanel: no item template ") + std::string(Tile::ClassName()));
        return;
    }
    for (size_t i = 0; i < count; ++i) {
        auto* tile = ResourcesManager::Instantiate<Tile>(content);
        if (!tile) break;
        tile->node()->SetActive(false);
        tiles.emplace_back(tile);
    }
}

template <class Tile>
Node* ContentOf(const std::vector<Ref<Tile>>& tiles) {
    return tiles.empty() || !tiles.front() ? nullptr : tiles.front()->node()->parent();
}

Node* ContentNode(const std::vector<Ref<Node>>& list, int tab) {
    return tab >= 0 && tab < static_cast<int>(list.size()) ? list[static_cast<size_t>(tab)].get() : nullptr;
}

}  // namespace

void StorePanel::VisitFields(FieldVisitor& v) {
    UIPanelBase::VisitFields(v);
    v.Field("_tapList", _tapList);
    v.Field("_scrollList", _scrollList);
    v.Field("_contentNodeList", _contentNodeList);
    v.Field("backgroud", backgroud);
    v.Field("backgroudAnimal", backgroudAnimal);
    v.Field("_coinNum", _coinNum);
    v.Field("_btnClose", _btnClose);
    v.Field("scrollSpecial", scrollSpecial);
}

void StorePanel::OnCreated() {
    UIPanelBase::OnCreated();
    for (size_t i = 0; i < _tapList.size(); ++i) {
        if (!_tapList[i] || !_tapList[i]->button) continue;
        int index = static_cast<int>(i);
        _tapList[i]->button->onClick.Connect(this, [this, index] { Show(index); });
    }
}

void StorePanel::Update() {
    node()->SetAsLastSibling();
}

std::vector<std::shared_ptr<DataStore>> StorePanel::TabRows(int tab) {
    std::vector<std::shared_ptr<DataStore>> rows;
    for (const auto& row : ConfigManager::dataStores.datas) {
        bool in = tab == Animal    ? row->type == kAnimalType
                  : tab == Supply  ? row->type == kThingType || row->type == kConsumableType
                  : tab == Special ? row->type == kSpecialType
                                   : false;
        if (in) rows.push_back(row);
    }
    if (tab == Supply)
        std::stable_sort(rows.begin(), rows.end(),
                         [](const auto& a, const auto& b) { return a->type > b->type; });
    return rows;
}

void StorePanel::Init() {
    if (!m_closeBound && _btnClose) {
        _btnClose->onClick.Connect(this, &StorePanel::ClosePanel);
        m_closeBound = true;
    }
    MakeTiles(_itemAnimalList, TabRows(Animal).size(), ContentNode(_contentNodeList, Animal));
    MakeTiles(_itemSupplyList, TabRows(Supply).size(), ContentNode(_contentNodeList, Supply));
    bool hadSpecials = !_itemSpecialList.empty();
    MakeTiles(_itemSpecialList, TabRows(Special).size(), ContentNode(_contentNodeList, Special));
    if (!hadSpecials && !_itemSpecialList.empty() && scrollSpecial)
        scrollSpecial->onTapChange.Connect(this, &StorePanel::UpdateStoreSpecialItemsByType);
}

template <class Tile, class Shows>
void StorePanel::FillTab(const std::vector<Ref<Tile>>& tiles, int tab, Shows show) {
    auto rows = TabRows(tab);
    for (size_t i = 0; i < tiles.size() && i < rows.size(); ++i) {
        Tile* tile = tiles[i].get();
        if (!tile) continue;
        tile->node()->SetActive(true);
        tile->node()->SetName(std::string(Tile::ClassName()) + "_" + std::to_string(rows[i]->id));
        tile->OnBuyHandle = [this](std::shared_ptr<DataStore> row) { OnBuyItem(row); };
        show(*tile, rows[i]);
    }
}

void StorePanel::FillAnimals() {
    FillTab(_itemAnimalList, Animal, [](StoreAnimalItem& tile, const auto& row) { tile.InitWithData(row); });
}

void StorePanel::FillSupplies() {
    FillTab(_itemSupplyList, Supply, [](StoreSupplyItem& tile, const auto& row) { tile.InitWithData(row); });
}

void StorePanel::FillSpecials() {
    FillTab(_itemSpecialList, Special, [](StoreSpecialItem& tile, const auto& row) {
        tile.config = row;
        tile.UpdateData();
    });
}

template <class Tile>
void StorePanel::MoveSoldOutLast(const std::vector<Ref<Tile>>& tiles) {
    for (const auto& tile : tiles)
        if (tile && tile->isSoldOut) tile->node()->SetAsLastSibling();
}

void StorePanel::OnOpened() {
    FillAnimals();
    FillSupplies();
    FillSpecials();
    MoveSoldOutLast(_itemAnimalList);
    MoveSoldOutLast(_itemSupplyList);
    MoveSoldOutLast(_itemSpecialList);
    UpdateCoin();
}

void StorePanel::Show(int tab, int targetId) {
    OnTapChange(tab, targetId);
}

int StorePanel::TargetIndex(int tab, int targetId) const {
    Node* content = nullptr;
    if (tab == Animal) content = ContentOf(_itemAnimalList);
    if (tab == Supply) content = ContentOf(_itemSupplyList);
    if (!content) return 0;
    // Hidden tiles take no cell and sold-out ones were moved last: count what the grid shows.
    int shown = 0;
    for (const auto& child : content->children()) {
        if (!child->activeSelf()) continue;
        auto* tile = child->GetComponent<StoreItem>();
        auto award = tile && tile->config ? StoreItem::AwardOf(*tile->config) : nullptr;
        // The yard points at a thing: an inventory item of the same number is another offer.
        bool offers = award && (tab != Supply || tile->config->type == kThingType);
        if (offers && award->itemID == targetId) return shown;
        ++shown;
    }
    return 0;
}

void StorePanel::OnTapChange(int index, int targetId) {
    for (size_t i = 0; i < _tapList.size(); ++i)
        if (_tapList[i]) _tapList[i]->SetStatus(static_cast<int>(i) == index);
    for (size_t i = 0; i < _scrollList.size(); ++i)
        if (_scrollList[i]) _scrollList[i]->SetActive(static_cast<int>(i) == index);
    if (backgroud) backgroud->SetActive(index != Animal);
    if (backgroudAnimal) backgroudAnimal->SetActive(index == Animal);
    Node* content = ContentNode(_contentNodeList, index);
    if (!content) return;
    if (auto* scroll = index < static_cast<int>(_scrollList.size()) && _scrollList[static_cast<size_t>(index)]
                           ? _scrollList[static_cast<size_t>(index)]->GetComponent<ScrollRect>()
                           : nullptr)
        scroll->StopMovement();
    if (targetId <= 0) {
        content->rectTransform().SetAnchoredPosition({0, 0});
        return;
    }
    // A tab shown for the first time has not been measured: its scroll view would pull the content
    // back to the top.
    LayoutRebuilder::ForceRebuild(*content);
    int at = TargetIndex(index, targetId);
    auto* grid = content->GetComponent<GridLayoutGroup>();
    float rowHeight = grid ? grid->cellSize().y + grid->spacing().y : 0;
    content->rectTransform().SetAnchoredPosition({0, rowHeight * static_cast<float>(at / 2)});
}

void StorePanel::OnBuyItem(const std::shared_ptr<DataStore>& row) {
    if (!row) return;
    // Bought since the tile was drawn (another tab, the card draw): not twice.
    if (StoreItem::IsOwned(*row)) {
        Log::Warning("StorePanel: offer " + std::to_string(row->id) + " is owned already");
        return;
    }
    auto* profile = UserInfoManager::Instance();
    if (profile->UserCoin() < row->price || !profile->ConsumeCoin(row->price)) {
        ShowNotEnoughCoin();
        return;
    }
    OnPurchaseSuccess(row);
}

void StorePanel::ShowNotEnoughCoin() {
    UIManager::ClosePanel<MessageBox>();
    Invoke(K_JUMP_CALL, JUMP_DELAY, [] {
        UIManager::ShowMessage(MessageBoxStyle::OneButton, Lang::Tran("tip_not_enough_coin"),
                               Lang::Tran("alert_not_enough_coin"));
    });
}

void StorePanel::OnPurchaseSuccess(const std::shared_ptr<DataStore>& row) {
    auto* profile = UserInfoManager::Instance();
    if (!row->award.empty()) {
        auto awards = ConfigManager::dataAwards.GetDataAwards(row->award);
        profile->AddReward(awards);
        UIManager::ShowAward(awards, 0);
        if (row->type == kThingType || row->type == kConsumableType) FillSupplies();
        if (row->type == kAnimalType) FillAnimals();
    } else if (row->coin > 0) {
        profile->AddCoin(row->coin);
        UIManager::UpdateCoinAndTicket();
        UIManager::ShowAward(ConfigManager::dataAwards.Get(DataAward::kCoinId), row->coin);
    }
    UpdateCoin();
    if (OnUpdateCoinAndTicket) OnUpdateCoinAndTicket();
}

void StorePanel::UpdateStoreSpecialItemsByType(const std::string& type) {
    static const std::string kNamed[] = {"template", "tag", "tape", "noteCover", "chargeCover"};
    for (const auto& tile : _itemSpecialList) {
        if (!tile || !tile->config) continue;
        bool named = std::find(std::begin(kNamed), std::end(kNamed), tile->awardType) != std::end(kNamed);
        bool shown =
            type.empty() || (type == StoreScrollSpecial::K_OTHERS ? !named : tile->awardType == type);
        tile->node()->SetActive(shown);
    }
}

void StorePanel::UpdateCoin() {
    if (_coinNum) _coinNum->SetText(std::to_string(UserInfoManager::Instance()->UserCoin()));
}
