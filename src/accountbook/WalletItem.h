/*
 * A list row that is handed one shared wallet record through Init and refers to its icon, texts
 * and delete button by Ref.
 */
#pragma once

#include <memory>

#include "platform/assets/ComponentRegistry.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace platform {
class Button;
class Image;
class Text;
}  // namespace platform

// A declaration is enough here, because a shared_ptr member may name an incomplete type.
struct WalletData;

// One wallet of the wallet list, deleted after a question.
class WalletItem : public platform::Component {
    PLATFORM_COMPONENT(WalletItem)
public:
    platform::Ref<platform::Image> m_walletIcon;
    platform::Ref<platform::Text> m_walletName;
    platform::Ref<platform::Text> m_walletNum;
    platform::Ref<platform::Button> deleteButton;
    // Shared ownership, so a record held here outlives the panel's replacing its own list.
    std::shared_ptr<WalletData> walletData;

    void Init(std::shared_ptr<WalletData> data);
    void DeleteItem();

    void VisitFields(platform::FieldVisitor& v) override;

protected:
    void Awake() override;
};
