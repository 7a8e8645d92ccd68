#pragma once

#include "economy/StoreItem.h"

// A yard thing (sold out once owned, shown only where an unlocked scene offers it) or a
// consumable with the count held, on the store's supplies tab.
class StoreSupplyItem : public StoreItem {
    PLATFORM_COMPONENT(StoreSupplyItem)
public:
    platform::Ref<platform::Node> _bgNew{};
    platform::Ref<platform::Node> _bgNormal{};
    platform::Ref<platform::Node> _bgSoldOut{};
    platform::Ref<platform::Image> _iconSoldOut{};
    platform::Ref<platform::Text> _txtOwn{};

    void InitWithData(const std::shared_ptr<DataStore>& row);
    void OnClickItem() override;
    // The last animal, in table order, that waits for this thing; 0 when none.
    static int GetAnimalByYardItem(int itemId);
    void VisitFields(platform::FieldVisitor& v) override;
};
