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

struct ChargeItemData;

// One charge of the monthly bill: its kind, icon, note and signed amount in its own currency,
// with a delete button in the edit mode.
class ChargeBillItem : public platform::Component {
    PLATFORM_COMPONENT(ChargeBillItem)
public:
    static constexpr float ICON_SCALE{0.5f};

    platform::Ref<platform::Image> icon;
    platform::Ref<platform::Text> kind;
    platform::Ref<platform::Text> num;
    platform::Ref<platform::Text> note;
    platform::Ref<platform::Button> delBtn;
    std::shared_ptr<ChargeItemData> chargeData;

    void Init(std::shared_ptr<ChargeItemData> data, bool showDel);
    void ShowDelBtn(bool show);
    // Deletes the charge at once, without asking, and shows the bill's month again.
    void DelBtn();

    void VisitFields(platform::FieldVisitor& v) override;

protected:
    void Awake() override;
};
