#pragma once

#include <array>
#include <memory>
#include <vector>

#include "framework/UIPanelBase.h"
#include "platform/core/Math.h"
#include "platform/render/Sprite.h"

namespace platform {
class Button;
class Image;
class Node;
}  // namespace platform

class ColorPickClick;
class NotepadLineDataBase;
class NotepadTextData;
class TemplateLine;
class TemplateTape;
class TextColorItem;

// Mixes a custom colour on a hue bar and a saturation-and-brightness square, both pictures made
// here; the colours added are kept in the notebook store and listed as swatches.
class ColorPickPanel : public UIPanelBase {
    PLATFORM_COMPONENT(ColorPickPanel)
public:
    // The channel that varies in each sixth of the bar (0 red, 1 green, 2 blue) and its base colour.
    static constexpr std::array<int, 6> hues{2, 0, 1, 2, 0, 1};
    static const std::array<platform::Color, 6> colors;
    static constexpr float c{1.0f / 6.0f};
    static constexpr int HUE_SIZE{50};

    // --- set in the panel template ---------------------------------------------------------------
    platform::Ref<platform::Image> Saturation{};
    platform::Ref<platform::Image> Hue{};
    platform::Ref<platform::Image> Paint{};
    platform::Ref<platform::Node> Point_Stauration{};
    platform::Ref<platform::Node> Point_Hue{};
    platform::Ref<platform::Node> content{};
    platform::Ref<ColorPickClick> hueClick{};
    platform::Ref<ColorPickClick> saturationClick{};
    platform::Ref<platform::Button> addButton{};
    platform::Ref<platform::Button> closeButton{};

    // --- state -----------------------------------------------------------------------------------
    std::vector<platform::Ref<TextColorItem>> itemList{};
    platform::SpritePtr Saturation_Sprite{};
    platform::SpritePtr Hue_Sprite{};
    platform::Color currentHue{1, 0, 0, 1};
    // In the square, from its centre; the centre at first.
    platform::Vec2 clickPoint{};
    int sWidth{200};
    int sHeight{200};
    std::shared_ptr<NotepadTextData> textData{};
    std::shared_ptr<NotepadLineDataBase> lineData{};
    platform::Ref<TemplateLine> currentLine{};
    platform::Ref<TemplateTape> currentTape{};

    // The hue and the point in the square carry over from the last use.
    void ShowLineColor(const std::shared_ptr<NotepadLineDataBase>& record, TemplateLine* line,
                       TemplateTape* tape);
    void ShowTextColor(const std::shared_ptr<NotepadTextData>& record);
    void OnHueClick(ColorPickClick* click);
    void OnStaurationClick(ColorPickClick* click);
    // Adds the mixed colour to the custom colours and applies it.
    void AddColor();
    // The mixed colour.
    platform::Color Mixed() const;

    // y from 0 (top) to 1 (bottom): red, magenta, blue, cyan, green, yellow and red again.
    static platform::Color GetHue(float y);
    // x = 0 is white, x = 1 the pure hue; y = 1 is black.
    static platform::Color GetSaturation(const platform::Color& hue, float x, float y);

    void UpdateHue();
    void UpdateStauration();
    void UpdateColor();
    void UpdateScrollview();
    void OnClosePanel() override;

    void VisitFields(platform::FieldVisitor& v) override;

protected:
    void OnCreated() override;

private:
    platform::Vec2 SquareSize() const;
};
