#pragma once

#include <memory>
#include <string>
#include <vector>

#include "framework/UIPanelBase.h"
#include "platform/core/SignalToken.h"
#include "platform/render/Sprite.h"
#include "platform/routine/Routine.h"

namespace platform {
class Button;
class Image;
class Node;
class Slider;
class Text;
}  // namespace platform

class BookData;
class NotepadTextData;
class TextColorItem;
class UIButtonHold;

// Styles a text element: its font, size, colour, opacity and alignment, on sub-pages above a bar.
class TextEditorPanel : public UIPanelBase {
    PLATFORM_COMPONENT(TextEditorPanel)
public:
    // The sub-page to open.
    enum class TextEditorBtn { Font = 0, Color = 1, Format = 2, Default = 3 };
    enum class TextFormat { Left = 0, Middle = 1, Right = 2 };
    static constexpr float MIN_SIZE{20};
    static constexpr float MAX_SIZE{200};
    // While + or − is held, the size steps this often.
    static constexpr float HOLD_STEP_SECONDS{0.1f};

    // --- set in the panel template ---------------------------------------------------------------
    platform::Ref<platform::Node> bg{};
    platform::Ref<platform::Node> fontPanel{};
    platform::Ref<platform::Node> colorPanel{};
    platform::Ref<platform::Node> formatPanel{};
    platform::Ref<platform::Text> fontSizeText{};
    platform::Ref<platform::Node> colorContent{};
    platform::Ref<platform::Slider> colorSlider{};
    platform::Ref<platform::Text> alphaText{};
    platform::Ref<platform::Button> formatButton{};
    // Pictures of the three alignments, by TextFormat, named "atlas/sprite" in the template.
    std::vector<std::string> formatSpriteNames{};
    std::vector<std::string> formatPressSpriteNames{};
    std::vector<platform::SpritePtr> formatSprites{};
    std::vector<platform::SpritePtr> formatPressSprites{};
    // The popup's three buttons.
    std::vector<platform::Ref<platform::Button>> formatButtons{};
    platform::Ref<UIButtonHold> formatHoldButton{};
    platform::Ref<UIButtonHold> sizeSmallHoldButton{};
    platform::Ref<UIButtonHold> sizeBigHoldButton{};
    platform::Ref<platform::Button> fontTabButton{};
    platform::Ref<platform::Button> colorTabButton{};
    platform::Ref<platform::Button> inputButton{};
    platform::Ref<platform::Button> colorPickButton{};
    platform::Ref<platform::Button> closeButton{};
    platform::Ref<platform::Button> closeFormatButton{};
    // The font buttons and the font names they pass, in the same order.
    std::vector<platform::Ref<platform::Button>> fontButtons{};
    std::vector<std::string> fontNames{};

    // --- state -----------------------------------------------------------------------------------
    std::vector<platform::Ref<TextColorItem>> itemList{};
    std::shared_ptr<NotepadTextData> textData{};

    void Show(const std::shared_ptr<NotepadTextData>& record, TextEditorBtn page);
    void ShowFont();
    void ShowColor();
    void ShowInput();
    void ShowColorPickPanel();
    void AddFontSize();
    void CutdownFontSize();
    void ChangeFormat();
    void FirstFormat();
    void SecondFormat();
    void CloseFormatPopup();
    void SetFont(const std::string& fontName);
    // An alignment without a picture is ignored: the button and the record stay as they are.
    void SetFormat(int format);
    int CurrentFormat() const;
    // What the popup's first and second buttons offer for the current alignment.
    static TextFormat FirstChoice(TextFormat current);
    static TextFormat SecondChoice(TextFormat current);

    void AddListener() override;
    void RemoveListener() override;
    void OnClosePanel() override;

    void VisitFields(platform::FieldVisitor& v) override;

protected:
    void OnCreated() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void ShowSubPage(platform::Node* page);
    void ShowSize();
    void StepSize(float by);
    void OpenFormatPopup();
    void UpdateFormatPopup();
    void OnSliderChanged(float value);
    void OnSaveNote(std::shared_ptr<BookData> book);
    platform::Routine CR_HoldSize(float by, UIButtonHold* hold);

    platform::SignalToken m_saveToken{};
    platform::SignalToken m_holdTokens[4]{};
};
