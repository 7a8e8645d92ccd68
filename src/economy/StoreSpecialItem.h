#pragma once

#include <string>

#include "economy/StoreItem.h"

// A journal or account-book decoration on the store's last tab, drawn as the picker it belongs to
// draws it.
class StoreSpecialItem : public StoreItem {
    PLATFORM_COMPONENT(StoreSpecialItem)
public:
    // --- set in the item template: one picture per way of drawing -----------------------------------
    platform::Ref<platform::Image> _iconCover{};
    platform::Ref<platform::Image> _iconTag{};
    platform::Ref<platform::Image> _iconAccountCover{};
    platform::Ref<platform::Image> _iconBackground{};
    platform::Ref<platform::Image> _iconTape{};

    // The award's type text, which the filters read.
    std::string awardType{};

    // After `config` is set; again after a purchase, so the tile shows sold out at once.
    void UpdateData();
    void SetIcon(const DataAward& award);
    void OnClickItem() override;
    static std::string GetTypeLangName(const std::string& type);
    void VisitFields(platform::FieldVisitor& v) override;
};
