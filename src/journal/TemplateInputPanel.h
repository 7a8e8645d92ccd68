#pragma once

#include <memory>
#include <optional>
#include <string_view>

#include "framework/UIPanelBase.h"

namespace platform {
class Button;
class InputField;
class Text;
}  // namespace platform

class NotepadTextData;

// Types the words of a new or an existing text element and steps its size; the text editor
// takes over for its font, colour and alignment.
class TemplateInputPanel : public UIPanelBase {
    PLATFORM_COMPONENT(TemplateInputPanel)
public:
    static constexpr float defaultSize{40};
    static constexpr int MIN_SIZE{20};
    static constexpr int MAX_SIZE{200};

    // --- set in the panel template ---------------------------------------------------------------
    platform::Ref<platform::InputField> inputField{};
    platform::Ref<platform::Text> sizeText{};
    platform::Ref<platform::Button> completeButton{};
    platform::Ref<platform::Button> fontButton{};
    platform::Ref<platform::Button> colorButton{};
    platform::Ref<platform::Button> clearButton{};
    platform::Ref<platform::Button> addSizeButton{};
    platform::Ref<platform::Button> cutSizeButton{};
    platform::Ref<platform::Button> closeButton{};

    // --- state -----------------------------------------------------------------------------------
    std::shared_ptr<NotepadTextData> notepadTextData{};
    // The record is new and not yet on the page.
    bool isCreate{false};

    // A new text from the editor's text button.
    void Create();
    void Show(const std::shared_ptr<NotepadTextData>& record);
    void CompleteBtn();
    void ShowFont();
    void ShowColor();
    void ClearText();
    void AddSize();
    void CutdownSize();
    // A size shown as text, read as a whole number ("40.5" is 40); nothing for no number.
    static std::optional<int> ReadSize(std::string_view text);

    void VisitFields(platform::FieldVisitor& v) override;

protected:
    void OnCreated() override;

private:
    // The words are there: the record takes them, and a new one joins the page.
    bool Check();
    void Continue(int page);
    void StepSize(int by);
};
