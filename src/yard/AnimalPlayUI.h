/*
 * Declares the yard widget for playing with and washing one animal. Init has to run before the
 * rest is useful, because the queries and actions read the animalData it sets. UpdateState then
 * redraws from that data, and StartPlay, CR_Play and ShowLoveFill are the private steps behind
 * Play and PlayFast.
 */
#pragma once

#include <memory>

#include "data/DataYardAnimal.h"
#include "platform/assets/ComponentRegistry.h"
#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"
#include "platform/routine/Routine.h"
#include "profile/AnimalData.h"
#include "profile/InventoryItemData.h"

namespace platform {
class Button;
class Image;
class Text;
}  // namespace platform

// An animal's play and wash buttons with its love and the plays left today.
class AnimalPlayUI : public platform::Component {
    PLATFORM_COMPONENT(AnimalPlayUI)
public:
    // How long CR_Play leaves the hearts and the button showing before it refreshes the view.
    static constexpr float PLAY_SECONDS{3};

    // --- set in the item template ----------------------------------------------------------------
    platform::Ref<platform::Button> play{};
    platform::Ref<platform::Button> wash{};
    platform::Ref<platform::Node> playInfo{};
    platform::Ref<platform::Node> washInfo{};
    platform::Ref<platform::Text> playText{};
    // The hearts that rise at a play.
    platform::Ref<platform::Node> love{};
    platform::Ref<platform::Image> progressBar{};
    platform::Ref<platform::Node> progressNode{};
    platform::Ref<platform::Node> progressFullObject{};

    // --- state -----------------------------------------------------------------------------------
    std::shared_ptr<AnimalData> animalData{};
    std::shared_ptr<DataYardAnimal> config{};
    // Set once the full-bar pulse has completed; Init clears it.
    bool isProgressFullFinished{false};
    // This and totalLoveCount are overwritten in Init with YardManager's constants.
    int dailyPlayCount{10};
    int totalLoveCount{100};
    // Filled by Wash and read by AnimalWashOver, so Wash has to come first.
    std::shared_ptr<InventoryItemData> washItem{};

    void Init(int id, platform::Vec2 playPos, platform::Vec2 washPos);
    void UpdateState();
    bool IsUnlockAndWashed() const;
    bool CanPlay() const;
    bool ChancePlay() const;
    void Play();
    void PlayFast();
    void Wash();
    void AnimalWashOver(int animalId);

    void VisitFields(platform::FieldVisitor& v) override;

protected:
    void Awake() override;

private:
    void StartPlay(bool fastPlay);
    platform::Routine CR_Play(bool fastPlay);
    void ShowLoveFill();
};
