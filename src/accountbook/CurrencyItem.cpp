/*
 * Fills one list row from a currency and turns a tap on it into the choice of that currency. Init
 * hands over the data, and until it has done so a tap does nothing. The mark is worked out in Init
 * alone, so it shows which currency was current when the row was filled; a later change shows
 * after the next Init.
 */
#include "accountbook/CurrencyItem.h"

#include "accountbook/ChargeMainPanel.h"
#include "accountbook/ChargeManager.h"
#include "accountbook/CurrencySelectPanel.h"
#include "data/Lang.h"
#include "framework/ResourcesManager.h"
#include "framework/UIManager.h"
#include "platform/assets/FieldVisitor.h"
#include "platform/core/Node.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

using namespace platform;

PLATFORM_REGISTER_COMPONENT(CurrencyItem);

void CurrencyItem::VisitFields(FieldVisitor& v) {
    Component::VisitFields(v);
    v.Field("m_select", m_select);
    v.Field("m_currencyName", m_currencyName);
    v.Field("m_currencyAbbr", m_currencyAbbr);
    v.Field("m_icon", m_icon);
    v.Field("button", button);
}

void CurrencyItem::Awake() {
    if (button) button->onClick.Connect(this, &CurrencyItem::SetCurrency);
}

void CurrencyItem::Init(std::shared_ptr<DataCurrency> data) {
    dataCurrency = std::move(data);
    if (!dataCurrency) return;
    if (m_currencyName) m_currencyName->SetText(Lang::Tran(dataCurrency->type));
    if (m_currencyAbbr) m_currencyAbbr->SetText(dataCurrency->abbr);
    if (Image* image = m_icon.get()) {
        // A currency without a sprite hides the icon's node, and a reused row shows it again once
        // a sprite is found.
        SpritePtr sprite = ResourcesManager::GetChargeSprite(dataCurrency->icon);
        image->SetSprite(sprite);
        image->node()->SetActive(sprite != nullptr);
    }
    auto current = ChargeManager::Instance()->GetCurrentCurrency();
    // Currencies are matched by id, so two objects for the same currency count as one; with no
    // current currency the row stays unmarked.
    if (Node* mark = m_select.get()) mark->SetActive(current && current->id == dataCurrency->id);
}

void CurrencyItem::SetCurrency() {
    if (!dataCurrency) return;
    // The new currency is set before the entry screen is told, so the symbol is refreshed after
    // the change.
    ChargeManager::Instance()->SetCurrency(dataCurrency->id);
    if (auto* screen = UIManager::GetUIPanel<ChargeMainPanel>(true)) screen->UpdateSymbol();
    UIManager::ClosePanel<CurrencySelectPanel>();
}
