#pragma once

#include <functional>
#include <memory>
#include <string>

#include "data/DataAward.h"
#include "data/DataStore.h"
#include "platform/assets/ComponentRegistry.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace platform {
class Button;
class Image;
class Text;
}  // namespace platform

// What every store tile shares: its offer, whether it is sold out, the store's buy action, the
// price labels, the picture and the buy buttons. A sold-out tile's buttons do nothing.
class StoreItem : public platform::Component {
    PLATFORM_COMPONENT(StoreItem)
public:
    static constexpr float PICTURE_HEIGHT{250};

    // --- set in the item template ----------------------------------------------------------------
    platform::Ref<platform::Button> _btnIcon{};
    platform::Ref<platform::Image> _icon{};
    platform::Ref<platform::Text> _txtTitle{};
    platform::Ref<platform::Text> _txtPrice{};
    platform::Ref<platform::Button> _btnBuy{};
    platform::Ref<platform::Node> _soldOut{};

    // --- state -----------------------------------------------------------------------------------
    std::shared_ptr<DataStore> config{};
    bool isSoldOut{false};
    std::function<void(std::shared_ptr<DataStore>)> OnBuyHandle{};

    // The confirmation before buying; nothing while sold out.
    virtual void OnClickItem() {}

    // The award the offer grants: the first id of its list.
    static std::shared_ptr<DataAward> AwardOf(const DataStore& row);
    // Whether the profile already has what the offer grants; consumables never.
    static bool IsOwned(const DataStore& row);

    void VisitFields(platform::FieldVisitor& v) override;

protected:
    void Awake() override;
    // The Confirm box with the price on its buy button; confirming runs the buy action.
    void AskToBuy(const std::string& title, const std::string& text, std::function<void()> after = {});
    // At its native size, lowered by half of what it falls short of the picture height.
    static void PlacePicture(platform::Image* picture);
    // Lowered by half of what it falls short of the picture height.
    static void LowerPicture(platform::Image* picture);
    void SetPrice(const platform::Ref<platform::Text>& label) const;

private:
    void OnTap();
};
