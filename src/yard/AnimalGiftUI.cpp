/*
 * Shows the gifts one yard animal can hand over and pays them out on a tap. Awake wires the
 * buttons and loads the box pictures, Init binds the node to an animal and places it, and
 * UpdateState decides from the yard and the animal's love which buttons are visible. Both tap
 * handlers let the yard grant the award first and then run UpdateState, so the buttons follow the
 * new state.
 */
#include "yard/AnimalGiftUI.h"

#include <charconv>

#include "data/ConfigManager.h"
#include "framework/ResourcesManager.h"
#include "platform/assets/FieldVisitor.h"
#include "platform/core/Node.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "profile/UserInfoManager.h"
#include "profile/ZorvicConst.h"
#include "profile/ZorvicStatisticsManager.h"
#include "yard/YardCell.h"
#include "yard/YardManager.h"

using namespace platform;

PLATFORM_REGISTER_COMPONENT(AnimalGiftUI);

void AnimalGiftUI::VisitFields(FieldVisitor& v) {
    Component::VisitFields(v);
    v.Field("playGift", playGift);
    v.Field("backGift", backGift);
    v.Field("love", love);
    v.Field("boxSprites", boxSpriteNames);
}

void AnimalGiftUI::Awake() {
    if (playGift) playGift->onClick.Connect(this, &AnimalGiftUI::PlayGift);
    if (backGift) backGift->onClick.Connect(this, &AnimalGiftUI::BackGift);
    for (const auto& name : boxSpriteNames) {
        auto slash = name.find('/');
        // A name without a slash still takes a slot as a null sprite, because UpdateBoxImage finds
        // a picture by its position and a skipped entry would shift the later ones.
        boxSprites.push_back(slash == std::string::npos ? nullptr
                                                        : ResourcesManager::GetSprite(
                                                              name.substr(0, slash), name.substr(slash + 1)));
    }
}

void AnimalGiftUI::Init(int id, Vec2 position) {
    auto* yard = YardManager::Instance();
    animalData = yard->GetPlayAnimal(id);
    config = ConfigManager::dataYardAnimals.Get(id);
    if (config) node()->SetName("AnimalGiftUI_" + config->name);
    Vec3 over = yard->GetAnimalToUIPosition(id);
    YardCell::PlaceOver(*node(), over);
    Vec2 at = node()->rectTransform().anchoredPosition();
    // The offset is added to wherever PlaceOver left the node, so the placing has to come first.
    node()->rectTransform().SetAnchoredPosition({at.x + position.x, at.y + position.y});
    UpdateState();
}

void AnimalGiftUI::UpdateState() {
    // All hidden first, so that leaving early for a missing animal or config row shows nothing.
    if (backGift) backGift->node()->SetActive(false);
    if (playGift) playGift->node()->SetActive(false);
    if (love) love->SetActive(false);
    if (!animalData || !config) return;
    auto* yard = YardManager::Instance();
    int id = config->id;
    if (yard->CanAnimalComeBack(id) && backGift) {
        UpdateBoxImage(backGift->node()->GetComponent<Image>(), yard->GetAnimalBackAward(id));
        backGift->node()->SetActive(true);
        YardCell::Shake(tweener, backGift->node(), true);
    }
    if (!yard->IsAnimalOut(id)) {
        animalData = yard->GetPlayAnimal(id);
        if (animalData && animalData->love >= YardManager::ANIMAL_LOVE_MAX && playGift)
            playGift->node()->SetActive(true);
    }
}

void AnimalGiftUI::UpdateBoxImage(Image* image, const std::string& boxId) {
    if (boxId.empty() || !image) return;
    gift = boxId;
    int number = 0;
    auto [end, error] = std::from_chars(boxId.data(), boxId.data() + boxId.size(), number);
    // The whole id must be a number: "10003" gives 3 and so boxSprites[2], while "10003x" or an
    // overflowing number gives 0 and the current picture stays.
    int n = error == std::errc{} && end == boxId.data() + boxId.size() ? number - BOX_ID_BASE : 0;
    if (n < 1 || n > static_cast<int>(boxSprites.size())) return;
    image->SetSprite(boxSprites[static_cast<size_t>(n - 1)]);
    image->SetNativeSize();
}

void AnimalGiftUI::BackGift() {
    if (!config) return;
    int id = config->id;
    YardManager::Instance()->ReceiveBackAward(id);
    UpdateState();
    ZorvicStatisticsManager::Instance().GameAnalytics(
        ZorvicConst::Event::PET_GIFT, {{ZorvicConst::Param::PET, id}, {ZorvicConst::Param::GIFT, gift}});
}

void AnimalGiftUI::PlayGift() {
    // Shown only at full love; a stale tap must not take the love without the gift.
    if (!config || !animalData || animalData->love < YardManager::ANIMAL_LOVE_MAX) return;
    int id = config->id;
    auto* yard = YardManager::Instance();
    // Read before the award is received, so that the report below names the box that was handed
    // over.
    std::string box = yard->GetAnimalPlayAward(id);
    yard->ReceivePlayAward(*animalData);
    // Cleared before UpdateState, which shows the button again while love is at the maximum.
    animalData->love = 0;
    UserInfoManager::Instance()->Save();
    UpdateState();
    YardCell::RefreshPanel();
    ZorvicStatisticsManager::Instance().GameAnalytics(
        ZorvicConst::Event::PET_INTERACTION_GIFT,
        {{ZorvicConst::Param::PET, id}, {ZorvicConst::Param::GIFT, box}});
}
