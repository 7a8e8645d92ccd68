#pragma once

#include <memory>

#include "data/DataCurrency.h"
#include "platform/assets/ComponentRegistry.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace platform {
class Button;
class Image;
class Node;
class Text;
}  // namespace platform

// One currency of the currency list: its icon, name and code, marked when it is current.
class CurrencyItem : public platform::Component {
    PLATFORM_COMPONENT(CurrencyItem)
public:
    platform::Ref<platform::Node> m_select;
    platform::Ref<platform::Text> m_currencyName;
    platform::Ref<platform::Text> m_currencyAbbr;
    platform::Ref<platform::Image> m_icon;
    platform::Ref<platform::Button> button;
    std::shared_ptr<DataCurrency> dataCurrency;

    void Init(std::shared_ptr<DataCurrency> data);
    // Makes it current: the entry screen's symbol follows and the list closes. Stored charges keep
    // their own currency.
    void SetCurrency();

    void VisitFields(platform::FieldVisitor& v) override;

protected:
    void Awake() override;
};
