#pragma once

#include <string>
#include <vector>

#include "framework/UIPanelBase.h"

namespace platform {
class Button;
class Image;
class InputField;
class Node;
class Text;
}  // namespace platform

// Makes a wallet for the current book: a type picked from the grid, then a name (the type's name
// when none is typed) and an amount.
class CreateWalletPanel : public UIPanelBase {
    PLATFORM_COMPONENT(CreateWalletPanel)
public:
    // --- set in the panel template ---------------------------------------------------------------
    platform::Ref<platform::Node> SelectPanel;
    platform::Ref<platform::Node> EditorPanel;
    platform::Ref<platform::Text> editorTitle;
    platform::Ref<platform::Image> editorImage;
    platform::Ref<platform::InputField> numInput;
    // One localization key per wallet type index.
    std::vector<std::string> typeList;
    platform::Ref<platform::InputField> nameInput;
    platform::Ref<platform::Text> namePlaceHold;
    // Type button i picks type i.
    std::vector<platform::Ref<platform::Button>> typeButtons;
    platform::Ref<platform::Button> backButton;
    platform::Ref<platform::Button> saveButton;

    // --- state -----------------------------------------------------------------------------------
    int icon{0};

    // --- operations ------------------------------------------------------------------------------
    void Init() override;
    void ShowSelectPanel();
    void ShowEditorPanel();
    // An index without a type leaves the grid as it is.
    void SetType(int index);
    void BackBtn();
    // Nothing is stored without a name or with an amount that does not read as a finite number.
    void SaveBtn();

    void VisitFields(platform::FieldVisitor& v) override;

protected:
    void OnCreated() override;
};
