#pragma once

#include "platform/assets/ComponentRegistry.h"
#include "platform/core/Component.h"
#include "platform/core/DateTime.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"
#include "platform/core/SignalToken.h"

namespace platform {
class Button;
class Node;
class Text;
}  // namespace platform

// One day cell of the date picker: a day of the month shown (tappable) or a day of the months
// around it (grey, not tappable).
class AccountDateItem : public platform::Component {
    PLATFORM_COMPONENT(AccountDateItem)
public:
    platform::Ref<platform::Text> dayText;
    platform::Ref<platform::Node> select;
    platform::Ref<platform::Button> button;
    platform::DateTime time{};
    platform::Color dayColor{0.36f, 0.25f, 0.22f, 1};
    platform::Color disableColor{0.74f, 0.70f, 0.68f, 1};

    void Init(platform::DateTime date);
    void SetDisable(int day);
    // Raises UIMessage::OnSelectDate with this cell's date.
    void Select();
    bool disabled() const { return m_disabled; }

    void VisitFields(platform::FieldVisitor& v) override;

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void OnSelectDate(platform::DateTime date);
    void ShowMark(bool shown);

    bool m_disabled{true};
    platform::SignalToken m_selectToken{};
};
