#pragma once

#include "data/KindType.h"
#include "platform/assets/ComponentRegistry.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace platform {
class Button;
class Image;
class Text;
}  // namespace platform

// A system kind the user does not have, listed below the kind manager's header with an add button.
class WithoutKindItem : public platform::Component {
    PLATFORM_COMPONENT(WithoutKindItem)
public:
    static constexpr float ICON_SCALE{0.6f};

    platform::Ref<platform::Text> kindText;
    platform::Ref<platform::Image> icon;
    platform::Ref<platform::Button> addButton;
    KindType kind{KindType::Expense};
    int id{0};

    void Init(int systemKindId, KindType kindType);
    void AddButtonClick();

    void VisitFields(platform::FieldVisitor& v) override;

protected:
    void Awake() override;
};
