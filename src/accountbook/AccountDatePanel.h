#pragma once

#include <vector>

#include "framework/UIPanelBase.h"
#include "platform/core/DateTime.h"
#include "platform/core/SignalToken.h"

namespace platform {
class Button;
class Node;
class Text;
}  // namespace platform

class AccountDateItem;

// The date picker of the entry screen: one month of day cells, weeks beginning on Monday, with the
// days of the months around it greyed out. Choosing a day dates the pending entry and closes.
class AccountDatePanel : public UIPanelBase {
    PLATFORM_COMPONENT(AccountDatePanel)
public:
    platform::Ref<platform::Node> content;
    platform::Ref<platform::Text> dayText;
    platform::Ref<platform::Button> nextButton;
    platform::Ref<platform::Button> preButton;
    platform::Ref<platform::Button> closeButton;
    std::vector<platform::Ref<AccountDateItem>> dayList;
    int year{0};
    int month{0};

    void AddListener() override;
    void RemoveListener() override;
    void Show();
    void UpdateDays(int year, int month);
    void NextMonth();
    void PreMonth();
    void OnSelectDate(platform::DateTime date);

    void VisitFields(platform::FieldVisitor& v) override;

protected:
    void OnCreated() override;

private:
    platform::SignalToken m_selectToken{};
};
