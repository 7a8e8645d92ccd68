/*
 * Builds the sample screen in one pass under a canvas and a stretched main node. Place creates and
 * positions a node, then AddImage or AddText puts one component on it. The tap count is kept only
 * in the preferences: the first label text and the click listener both read it from there.
 */
#include "sample/SampleScene.h"

#include <string>

#include "platform/assets/AssetCatalogue.h"
#include "platform/core/Node.h"
#include "platform/core/Ref.h"
#include "platform/core/Runtime.h"
#include "platform/services/Preferences.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/Image.h"
#include "platform/ui/ScreenRenderer.h"
#include "platform/ui/Text.h"

using namespace platform;

namespace {

constexpr const char* kTapsKey = "sample.taps";

Node* Place(const char* name, Node* parent, Vec2 position, Vec2 size) {
    Node* node = Node::New(name, parent);
    node->rectTransform().SetAnchoredPosition(position);
    node->rectTransform().SetSizeDelta(size);
    return node;
}

Image* AddImage(Node* node, AssetCatalogue& catalogue, const char* sprite,
                Image::Type type = Image::Type::Simple) {
    auto* image = node->AddComponent<Image>();
    image->SetSprite(catalogue.LoadSprite(sprite));
    image->SetType(type);
    return image;
}

Text* AddText(Node* node, std::string text, float size, Color color,
              TextAnchor alignment = TextAnchor::MiddleCenter) {
    auto* label = node->AddComponent<Text>();
    label->SetText(std::move(text));
    label->SetFontSize(size);
    label->SetColor(color);
    label->SetAlignment(alignment);
    // Text takes no part in raycasts, so a label lying over a button does not catch the tap meant
    // for it.
    label->SetRaycastTarget(false);
    return label;
}

std::string TappedLabel(int taps) {
    return "Thanks! 谢谢 ありがとう 🎉 ×" + std::to_string(taps);
}

}  // namespace

bool SampleScene::Build(Runtime& runtime) {
    auto& catalogue = runtime.Service<AssetCatalogue>();
    // The fonts are loaded before the first text component is created.
    catalogue.LoadLabel("font");
    runtime.Service<ScreenRenderer>().SetClearColor(Color::FromBytes(255, 243, 224));

    const Color ink = Color::FromBytes(78, 52, 46);
    Node* canvas = Node::New("Canvas");
    canvas->AddComponent<Canvas>();
    canvas->AddComponent<CanvasScaler>();
    Node* main = Node::New("Main", canvas);
    main->rectTransform().Stretch();

    AddImage(Place("Panel", main, {0, 120}, {940, 1280}), catalogue, "sample/panel", Image::Type::Sliced)
        ->SetRaycastTarget(false);
    Text* title = AddText(Place("Title", main, {0, 640}, {880, 110}), "Paw Journal 🐾", 80, ink);
    title->SetFontStyle(FontStyle::Bold);
    AddText(Place("English", main, {0, 460}, {860, 100}), "A little journal for you and your pet 🐶", 44, ink);
    AddText(Place("Chinese", main, {0, 340}, {860, 100}), "今天也要开心哦，记录每一天 ✏️",
            48, ink);
    AddText(Place("Japanese", main, {0, 220}, {860, 100}), "きょうも いい日になりますように 🌸", 48, ink);

    const char* icons[] = {"sample/icon_coin", "sample/icon_paw", "sample/icon_heart", "sample/label_ok"};
    // Icon positions are 180 apart and icons are 144 wide, which leaves gaps of 36. Read as
    // centres, the third icon ends at 40 + 72 = 112 and the wider fourth picture starts at 270 -
    // 120 = 150.
    const float iconX[] = {-320, -140, 40, 270};
    for (int i = 0; i < 4; ++i) {
        Vec2 size = i == 3 ? Vec2{240, 96} : Vec2{144, 144};
        Node* icon = Place(("Icon" + std::to_string(i)).c_str(), main, {iconX[i], 0}, size);
        AddImage(icon, catalogue, icons[i])->SetRaycastTarget(false);
    }

    // The names Canvas, Main, Button and Label spell out kButtonPath and kLabelPath, so renaming
    // or moving one of these nodes means changing those constants too.
    Node* buttonNode = Place("Button", main, {0, -300}, {720, 180});
    // Unlike the panel and the icons, this image does not have its raycast target switched off: it
    // is the surface that receives the tap.
    AddImage(buttonNode, catalogue, "sample/button", Image::Type::Sliced);
    Node* labelNode = Place("Label", buttonNode, {}, {690, 150});
    // A count of 0, also the default when nothing is stored, selects the invitation text instead
    // of the thanks.
    int taps = Preferences::Get().GetInt(kTapsKey, 0);
    Ref<Text> label =
        AddText(labelNode, taps ? TappedLabel(taps) : "Tap me · 点我 · タップ", 46, Color::White());
    // The count is read again on each tap, so it continues from the stored value: a stored 4
    // becomes 5, is saved and then shown. The label is held by Ref and tested, so the tap still
    // counts when the label is gone.
    buttonNode->AddComponent<Button>()->onClick.AddListener([label] {
        Preferences& prefs = Preferences::Get();
        int count = prefs.GetInt(kTapsKey, 0) + 1;
        prefs.SetInt(kTapsKey, count);
        prefs.Save();
        if (label) label->SetText(TappedLabel(count));
    });
    return true;
}
