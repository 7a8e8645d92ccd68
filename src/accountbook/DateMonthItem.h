#pragma once

#include "platform/assets/ComponentRegistry.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/SignalToken.h"

namespace platform {
class Button;
class Node;
class Text;
}  // namespace platform

// One month cell of the month picker; its mark follows the month chosen.
class DateMonthItem : public platform::Component {
    PLATFORM_COMPONENT(DateMonthItem)
public:
    platform::Ref<platform::Text> monthText;
    platform::Ref<platform::Node> select;
    platform::Ref<platform::Button> button;
    int month{0};

    void Init(int month);
    // Raises UIMessage::OnSelectMonth with this cell's month.
    void Select();

    void VisitFields(platform::FieldVisitor& v) override;

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void OnSelectMonth(int chosen);

    platform::SignalToken m_selectToken{};
};
