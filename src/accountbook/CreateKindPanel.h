#pragma once

#include <vector>

#include "data/CreateKindType.h"
#include "framework/UIPanelBase.h"
#include "platform/core/SignalToken.h"

namespace platform {
class Button;
class InputField;
class Node;
class Text;
}  // namespace platform

class CreateKindItem;

// The kind creator: a name and an icon from the four groups make a custom kind of the direction
// shown, which comes first.
class CreateKindPanel : public UIPanelBase {
    PLATFORM_COMPONENT(CreateKindPanel)
public:
    // --- set in the panel template ---------------------------------------------------------------
    platform::Ref<platform::InputField> m_inputText;
    platform::Ref<platform::Button> m_complete;
    platform::Ref<platform::Node> food_content;
    platform::Ref<platform::Node> life_content;
    platform::Ref<platform::Node> fun_content;
    platform::Ref<platform::Node> other_content;
    platform::Ref<platform::Text> titleText;
    platform::Ref<platform::Button> closeButton;

    // --- state -----------------------------------------------------------------------------------
    int icon{0};
    bool selectIcon{false};
    std::vector<platform::Ref<CreateKindItem>> foodItemList;
    std::vector<platform::Ref<CreateKindItem>> lifeItemList;
    std::vector<platform::Ref<CreateKindItem>> funItemList;
    std::vector<platform::Ref<CreateKindItem>> otherItemList;

    // --- operations ------------------------------------------------------------------------------
    void Init() override;
    void AddListener() override;
    void RemoveListener() override;
    void UpdateKinds();
    void OnSelectKindIcon(int iconID);
    void OnEndEdit();
    // Checks the name and the icon again: a tap may come before the field's edit has ended.
    void CompleteBtn();

    void VisitFields(platform::FieldVisitor& v) override;

protected:
    void OnCreated() override;

private:
    bool CanComplete() const;
    // The complete button takes taps, and looks it, only when it may.
    void SetCompleteEnabled(bool enabled);
    void FillGroup(platform::Node* group, std::vector<platform::Ref<CreateKindItem>>& cells,
                   CreateKindType kind);

    platform::SignalToken m_selectIconToken{};
};
