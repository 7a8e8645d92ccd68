/*
 * Writes a wallet's icon, name and amount into the widgets of a row. Init uses this component's
 * own widgets, while the static functions take theirs as arguments and so serve other rows too. A
 * null widget is skipped, and null data leaves the row unchanged.
 */
#include "accountbook/AccountWalletItem.h"

#include "accountbook/ChargeManager.h"
#include "accountbook/MoneyText.h"
#include "accountbook/WalletData.h"
#include "framework/ResourcesManager.h"
#include "platform/assets/FieldVisitor.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

using namespace platform;

PLATFORM_REGISTER_COMPONENT(AccountWalletItem);

void AccountWalletItem::VisitFields(FieldVisitor& v) {
    Component::VisitFields(v);
    v.Field("icon", icon);
    v.Field("nameText", nameText);
    v.Field("num", num);
}

void AccountWalletItem::Init(const std::shared_ptr<WalletData>& data) {
    if (data) Show(icon.get(), nameText.get(), num.get(), *data);
}

void AccountWalletItem::Show(Image* icon, Text* name, Text* num, const WalletData& data) {
    ShowWalletIcon(icon, data.icon);
    if (name) name->SetText(data.name);
    // The symbol is the current one from ChargeManager; the wallet supplies only the number.
    if (num) num->SetText(MoneyText::Plain(ChargeManager::Instance()->CurrentSymbol(), data.num));
}

void AccountWalletItem::ShowWalletIcon(Image* icon, int type) {
    if (!icon) return;
    if (SpritePtr sprite = ResourcesManager::GetWalletSprite(type)) {
        icon->SetSprite(sprite);
        icon->SetNativeSize();
    }
}
