#pragma once

#include <string>

#include "economy/StoreItem.h"

// An animal on the store's first tab: sold out once adopted, shown only where an unlocked scene
// offers it.
class StoreAnimalItem : public StoreItem {
    PLATFORM_COMPONENT(StoreAnimalItem)
public:
    platform::Ref<platform::Text> _txtPriceGrey{};
    platform::Ref<platform::Node> _btnGrey{};
    platform::Ref<platform::Node> _bgNew{};
    platform::Ref<platform::Node> _bgNormal{};

    std::string animalName{};
    std::string yardItemName{};

    void InitWithData(const std::shared_ptr<DataStore>& row);
    void OnClickItem() override;
    void VisitFields(platform::FieldVisitor& v) override;
};
