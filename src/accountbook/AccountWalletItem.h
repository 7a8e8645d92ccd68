#pragma once

#include <memory>

#include "platform/assets/ComponentRegistry.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace platform {
class Image;
class Text;
}  // namespace platform

struct WalletData;

// One wallet on the bill's assets tab: its type icon, name and amount.
class AccountWalletItem : public platform::Component {
    PLATFORM_COMPONENT(AccountWalletItem)
public:
    platform::Ref<platform::Image> icon;
    platform::Ref<platform::Text> nameText;
    platform::Ref<platform::Text> num;

    void Init(const std::shared_ptr<WalletData>& data);

    // What a wallet row shows, here and in the wallet list.
    static void Show(platform::Image* icon, platform::Text* name, platform::Text* num,
                     const WalletData& data);
    // The type's picture at its native size; an image is left as it was for a type without one.
    static void ShowWalletIcon(platform::Image* icon, int type);

    void VisitFields(platform::FieldVisitor& v) override;
};
