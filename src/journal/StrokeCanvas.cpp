/*
 * Builds the canvas and lines that strokes are drawn on, and holds helpers for their colours,
 * textures and copies. MakeCanvas comes first and MakeLine adds lines of the same size under it;
 * Place then shifts the canvas, while Reset puts a line back at the canvas's origin. The only
 * state kept here is a texture cache of weak references, so a texture lives just as long as
 * someone else holds it.
 */
#include "journal/StrokeCanvas.h"

#include <map>
#include <memory>

#include "data/GameConfig.h"
#include "framework/ColorUtil.h"
#include "journal/NotepadLineDataBase.h"
#include "journal/TemplateBase.h"
#include "platform/core/Node.h"
#include "platform/core/Runtime.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransformUtility.h"

using namespace platform;

namespace {

// The transparent comparator lets Shared search with a string_view without building a string
// first.
std::map<std::string, std::weak_ptr<Texture2D>, std::less<>>& Textures() {
    static std::map<std::string, std::weak_ptr<Texture2D>, std::less<>> textures;
    return textures;
}

// The variable exists only so that its initialiser registers the reset at start-up, which is why
// it may go unused.
[[maybe_unused]] const bool kTexturesReset = Runtime::AddReset([] { Textures().clear(); });

}  // namespace

Node* StrokeCanvas::MakeCanvas(Node& element, Component* owner, std::function<void()> onClick) {
    Node* canvas = Node::New("LineCanvas", &element);
    canvas->SetAsFirstSibling();
    RectTransform& rect = canvas->rectTransform();
    rect.SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    // The centred pivot and anchors make (0, 0) the middle of the canvas, so its points run from
    // -500 to 500 across.
    rect.SetPivot({0.5f, 0.5f});
    rect.SetSizeDelta({Width, Height});
    rect.SetAnchoredPosition({0, 0});
    canvas->AddComponent<Button>()->onClick.Connect(owner, std::move(onClick));
    return canvas;
}

VectorLine* StrokeCanvas::MakeLine(Node& canvas, const std::string& name, LineJoin joins) {
    Node* node = Node::New(name, &canvas);
    RectTransform& rect = node->rectTransform();
    rect.SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    rect.SetSizeDelta({Width, Height});
    auto* line = node->AddComponent<VectorLine>();
    line->SetJoins(joins);
    Reset(line);
    return line;
}

void StrokeCanvas::Place(Node* canvas, Vec2 position) {
    if (canvas) canvas->rectTransform().SetLocalPosition({position.x, position.y, 0});
}

void StrokeCanvas::Reset(VectorLine* line) {
    if (!line) return;
    RectTransform& rect = line->rectTransform();
    rect.SetLocalScale({1, 1, 1});
    rect.SetLocalPosition({0, 0, 0});
}

Color StrokeCanvas::Colour(const std::optional<std::string>& color, float alpha) {
    return ColorUtil::RGBA2Color(color.value_or(std::string(GameConfig::DEFAULT_COLOR)), alpha);
}

TexturePtr StrokeCanvas::Shared(std::string_view key, const std::function<TexturePtr()>& load) {
    auto& textures = Textures();
    auto it = textures.find(key);
    // An entry whose texture has expired counts as a miss: it is loaded again and the entry
    // overwritten.
    if (it != textures.end())
        if (TexturePtr held = it->second.lock()) return held;
    TexturePtr made = load();
    // A failed load is not stored, so the next call with this key tries again.
    if (made) textures[std::string(key)] = made;
    return made;
}

bool StrokeCanvas::LocalPoint(const Node* rect, Vec2 screen, Vec2& local) {
    // A null rect gives false and leaves `local` untouched.
    return rect &&
           RectTransformUtility::ScreenPointToLocalPointInRectangle(rect->rectTransform(), screen, local);
}

// Fields are copied one by one, so a new field that affects drawing must be added here too.
void StrokeCanvas::CopyStroke(NotepadLineDataBase& copy, const NotepadLineDataBase& source) {
    copy.alpha = source.alpha;
    copy.color = source.color;
    copy.height = source.height;
    copy.kind = source.kind;
    copy.initialPoint = source.initialPoint;
    copy.layer = source.layer;
    copy.localRotation = source.localRotation;
    copy.localScale = source.localScale;
    copy.points = source.points;
    copy.rotation = source.rotation;
    copy.size = source.size;
    copy.style = source.style;
    copy.width = source.width;
    // Only the position is offset; the points stay as in the source. A stroke at (100, 200) is
    // copied to (150, 150).
    copy.position = {source.position.x + TemplateBase::COPY_OFFSET,
                     source.position.y - TemplateBase::COPY_OFFSET};
}
