/*
 * Computes a colour from two pointer positions and applies it to a text or a line record. A click
 * on the hue bar sets currentHue, which forces the square to be painted again; a click on the
 * square sets clickPoint. Mixed combines the two whenever the preview or AddColor needs the
 * result. The Show methods set one kind of target and clear the other, because the swatch rows are
 * bound by whether textData is set.
 */
#include "journal/ColorPickPanel.h"

#include <algorithm>
#include <cmath>

#include "journal/ColorPickClick.h"
#include "journal/NotepadManager.h"
#include "journal/PickerList.h"
#include "journal/TemplateLine.h"
#include "journal/TemplateTape.h"
#include "journal/TextColorItem.h"
#include "platform/assets/FieldVisitor.h"
#include "platform/core/Node.h"
#include "platform/render/Texture2D.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"

using namespace platform;

PLATFORM_REGISTER_COMPONENT(ColorPickPanel);

const std::array<Color, 6> ColorPickPanel::colors{Color{1, 0, 0, 1}, Color{0, 0, 1, 1}, Color{0, 0, 1, 1},
                                                  Color{0, 1, 0, 1}, Color{0, 1, 0, 1}, Color{1, 0, 0, 1}};

namespace {

// Returns a reference so that GetHue can write the channel in place; any index other than 0 or 1
// means blue.
float& Channel(Color& colour, int channel) {
    return channel == 0 ? colour.r : channel == 1 ? colour.g : colour.b;
}

SpritePtr Picture(int width, int height, const auto& colourAt) {
    auto texture = Texture2D::Create(width, height);
    for (int r = 0; r < height; ++r)
        for (int i = 0; i < width; ++i) texture->SetPixel(i, r, colourAt(i, r));
    texture->Apply();
    return Sprite::Whole(texture);
}

}  // namespace

void ColorPickPanel::VisitFields(FieldVisitor& v) {
    UIPanelBase::VisitFields(v);
    v.Field("Saturation", Saturation);
    v.Field("Hue", Hue);
    v.Field("Paint", Paint);
    v.Field("Point_Stauration", Point_Stauration);
    v.Field("Point_Hue", Point_Hue);
    v.Field("content", content);
    v.Field("hueClick", hueClick);
    v.Field("saturationClick", saturationClick);
    v.Field("addButton", addButton);
    v.Field("closeButton", closeButton);
}

void ColorPickPanel::OnCreated() {
    UIPanelBase::OnCreated();
    if (hueClick) hueClick->Click.Connect(this, &ColorPickPanel::OnHueClick);
    if (saturationClick) saturationClick->Click.Connect(this, &ColorPickPanel::OnStaurationClick);
    if (addButton) addButton->onClick.Connect(this, &ColorPickPanel::AddColor);
    if (closeButton) closeButton->onClick.Connect(this, &ColorPickPanel::ClosePanel);
}

Color ColorPickPanel::GetHue(float y) {
    y = std::clamp(y, 0.0f, 1.0f);
    // At y = 1 the division gives about 6, so the index is held at 5, the last sixth.
    int a = std::min(5, static_cast<int>(std::floor(y / c)));
    Color colour = colors[a];
    float t = (y - c * a) / c;
    // Even sixths raise their channel and odd ones lower it, so neighbouring sixths meet in the
    // same colour. For y = 0.25, a is 1 and t is 0.5: the base is blue and red becomes 0.5, giving
    // (0.5, 0, 1), between magenta and blue.
    Channel(colour, hues[a]) = a % 2 == 0 ? t : 1 - t;
    return colour;
}

Color ColorPickPanel::GetSaturation(const Color& hue, float x, float y) {
    // Each channel is first drawn towards white by 1 - x, then darkened by y. Pure red at x = 0.5,
    // y = 0.5 gives (0.5, 0.25, 0.25).
    auto mix = [&](float h) { return (h + (1 - x) * (1 - h)) * (1 - y); };
    return {mix(hue.r), mix(hue.g), mix(hue.b), 1};
}

void ColorPickPanel::UpdateHue() {
    // Row 0 gets y = 1, the bottom end of the bar, and row 49 gets 0.02, close to the top.
    Hue_Sprite = Picture(HUE_SIZE, HUE_SIZE,
                         [](int, int r) { return GetHue(static_cast<float>(HUE_SIZE - r) / HUE_SIZE); });
    if (Image* image = Hue.get()) image->SetSprite(Hue_Sprite);
}

void ColorPickPanel::UpdateStauration() {
    // Uses the same formula as Mixed, so the picture matches the colour picked from it. It depends
    // on currentHue and has to be rebuilt whenever that changes.
    Saturation_Sprite = Picture(sWidth, sHeight, [this](int i, int r) {
        return GetSaturation(currentHue, static_cast<float>(i) / sWidth,
                             static_cast<float>(sHeight - r) / sHeight);
    });
    if (Image* image = Saturation.get()) image->SetSprite(Saturation_Sprite);
}

// Clicks are measured in the size the square has on screen, which may differ from its picture; the
// picture's size serves only when there is no image.
Vec2 ColorPickPanel::SquareSize() const {
    const Image* square = Saturation.get();
    if (!square) return {static_cast<float>(sWidth), static_cast<float>(sHeight)};
    auto rect = square->rectTransform().rect();
    return {rect.width, rect.height};
}

Color ColorPickPanel::Mixed() const {
    Vec2 size = SquareSize();
    // Avoids dividing by zero for a square that has no size.
    if (size.x <= 0 || size.y <= 0) return currentHue;
    // Moves the point from centre-based to 0..1 coordinates and turns y over, since the marker's y
    // grows upwards while GetSaturation darkens downwards. The centre point (0, 0) gives x = 0.5
    // and y = 0.5.
    return GetSaturation(currentHue, (clickPoint.x + size.x / 2) / size.x,
                         1 - (clickPoint.y + size.y / 2) / size.y);
}

void ColorPickPanel::UpdateColor() {
    if (Image* paint = Paint.get()) paint->SetColor(Mixed());
}

void ColorPickPanel::OnHueClick(ColorPickClick* click) {
    if (!click || !Hue) return;
    float height = Hue->rectTransform().rect().height;
    if (height <= 0) return;
    float y = std::clamp(click->ClickPoint.y, -height / 2, height / 2);
    if (Node* marker = Point_Hue.get()) marker->rectTransform().SetAnchoredPosition({0, y});
    // Takes the bar's local origin to be its centre. In a bar 300 high, y = 75 gives 1 - 225 / 300
    // = 0.25.
    currentHue = GetHue(1 - (height / 2 + y) / height);
    UpdateStauration();
    UpdateColor();
}

void ColorPickPanel::OnStaurationClick(ColorPickClick* click) {
    if (!click) return;
    Vec2 size = SquareSize();
    // A drag can run past the edge, so the point is held inside the square, which keeps Mixed
    // within its 0..1 range.
    clickPoint = {std::clamp(click->ClickPoint.x, -size.x / 2, size.x / 2),
                  std::clamp(click->ClickPoint.y, -size.y / 2, size.y / 2)};
    if (Node* marker = Point_Stauration.get()) marker->rectTransform().SetAnchoredPosition(clickPoint);
    UpdateColor();
}

void ColorPickPanel::ShowLineColor(const std::shared_ptr<NotepadLineDataBase>& record, TemplateLine* line,
                                   TemplateTape* tape) {
    textData = nullptr;
    lineData = record;
    currentLine = line;
    currentTape = tape;
    UpdateScrollview();
    UpdateStauration();
    UpdateHue();
    UpdateColor();
}

void ColorPickPanel::ShowTextColor(const std::shared_ptr<NotepadTextData>& record) {
    textData = record;
    lineData = nullptr;
    currentLine = nullptr;
    currentTape = nullptr;
    UpdateScrollview();
    UpdateStauration();
    UpdateHue();
    UpdateColor();
}

void ColorPickPanel::UpdateScrollview() {
    PickerList::Show(content.get(), itemList, NotepadManager::Instance()->GetCustomColor(),
                     [this](TextColorItem& row, const Color& colour) {
                         if (textData)
                             row.Init(textData, colour);
                         else
                             row.Init(lineData, colour, currentLine.get(), currentTape.get());
                     });
}

void ColorPickPanel::AddColor() {
    Color mixed = Mixed();
    // The colour is stored before the list is refilled, so its new swatch appears at once.
    NotepadManager::Instance()->AddCustomColor(mixed);
    TextColorItem::ApplyColor(textData, lineData, currentLine.get(), currentTape.get(), mixed);
    UpdateScrollview();
}

void ColorPickPanel::OnClosePanel() {
    // Lets go of the edited record and its page elements; currentHue and clickPoint are left
    // alone.
    textData = nullptr;
    lineData = nullptr;
    currentLine = nullptr;
    currentTape = nullptr;
}
