#pragma once

#include <vector>

#include "framework/UIPanelBase.h"
#include "platform/core/SignalToken.h"

namespace platform {
class Button;
class Node;
class Text;
}  // namespace platform

class DateMonthItem;

// The bill's month picker: a year with its twelve month cells; choosing a month shows it on the
// bill and closes.
class DateMonthPanel : public UIPanelBase {
    PLATFORM_COMPONENT(DateMonthPanel)
public:
    // --- set in the panel template ---------------------------------------------------------------
    platform::Ref<platform::Text> yearText;
    platform::Ref<platform::Node> content;
    platform::Ref<platform::Button> nextButton;
    platform::Ref<platform::Button> preButton;
    platform::Ref<platform::Button> closeButton;

    // --- state -----------------------------------------------------------------------------------
    // The month cells under `content`, in child order.
    std::vector<platform::Ref<DateMonthItem>> dateList;
    int nowYear{0};

    // --- operations ------------------------------------------------------------------------------
    void Init() override;
    void AddListener() override;
    void RemoveListener() override;
    void UpdateMonth();
    void OnSelectMonth(int month);
    void NextYear();
    void PreYear();

    void VisitFields(platform::FieldVisitor& v) override;

protected:
    void OnCreated() override;

private:
    platform::SignalToken m_selectToken{};
};
