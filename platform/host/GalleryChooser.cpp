/*
 * Builds a full-screen grid of thumbnails from nodes and reports the picture tapped. Install hands
 * the gallery a callback that leads to Show, which keeps the pending answer in m_answer and the
 * screen in m_root. A tap or the close button leads to Answer, which takes the screen down and
 * then calls the pending answer once, with an empty path for a cancel.
 */
#include "platform/host/GalleryChooser.h"

#include <algorithm>
#include <memory>

#include "platform/core/Node.h"
#include "platform/core/Runtime.h"
#include "platform/services/FolderGallery.h"
#include "platform/services/Gallery.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/ContentSizeFitter.h"
#include "platform/ui/GridLayoutGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Mask.h"
#include "platform/ui/RawImage.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Text.h"

namespace platform {
namespace {

// Above every canvas of the application.
constexpr int kSortingOrder{30000};

// A picture no larger than `side` on its longer side, sampled bilinearly.
TexturePtr Thumbnail(const Texture2D& picture, int side) {
    // Capping the scale at 1 means small pictures are not enlarged. A 960x480 picture at side 240
    // has scale 0.25 and becomes 240x120. At 2400x5 the height comes to 0.5, cut to 0, so the
    // lower bound of 1 keeps the texture valid.
    float scale = std::min(1.0f, static_cast<float>(side) / std::max(picture.width(), picture.height()));
    int w = std::max(1, static_cast<int>(picture.width() * scale));
    int h = std::max(1, static_cast<int>(picture.height() * scale));
    auto small = Texture2D::Create(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            small->SetPixel(x, y, picture.GetPixelBilinear((x + 0.5f) / w, (y + 0.5f) / h));
    small->Apply();
    return small;
}

Node* Place(const char* name, Node* parent, Vec2 anchorMin, Vec2 anchorMax, Vec2 position, Vec2 size) {
    Node* node = Node::New(name, parent);
    RectTransform& rect = node->rectTransform();
    rect.SetAnchors(anchorMin, anchorMax);
    rect.SetAnchoredPosition(position);
    rect.SetSizeDelta(size);
    return node;
}

}  // namespace

void GalleryChooser::Install(Runtime& runtime, FolderGallery& gallery) {
    // The callback shares ownership, so the chooser lives as long as the gallery holds it. The
    // buttons capture a plain this and depend on that.
    auto chooser = std::make_shared<GalleryChooser>(runtime);
    gallery.SetChooser([chooser](std::vector<std::string> files, GalleryBackend::Answer answer) {
        chooser->Show(std::move(files), std::move(answer));
    });
}

void GalleryChooser::Show(std::vector<std::string> files, GalleryBackend::Answer answer) {
    // A pick left open (its screen gone with a scene) is cancelled first.
    if (m_answer) Answer("");
    // Stored only after the old pick has been cancelled, since Answer clears m_answer.
    m_answer = std::move(answer);
    Node* root = Node::New("GalleryChooser");
    m_root = root;
    root->AddComponent<Canvas>()->SetSortingOrder(kSortingOrder);
    root->AddComponent<CanvasScaler>();
    Node* back = Place("Back", root, {0, 0}, {1, 1}, {}, {});
    back->AddComponent<Image>()->SetColor({0.08f, 0.08f, 0.1f, 0.96f});

    Node* close = Place("Close", root, {1, 1}, {1, 1}, {-90, -90}, {120, 120});
    close->AddComponent<Image>()->SetColor({1, 1, 1, 0.15f});
    Node* cross = Place("Label", close, {0, 0}, {1, 1}, {}, {});
    auto* label = cross->AddComponent<Text>();
    label->SetText("\u2715");
    label->SetFontSize(64);
    label->SetColor(Color::White());
    label->SetAlignment(TextAnchor::MiddleCenter);
    // Keeps the label from catching the pointer ahead of the button beneath it.
    label->SetRaycastTarget(false);
    close->AddComponent<Button>()->onClick.Connect([this] { Answer(""); });

    Node* list = Place("List", root, {0, 0}, {1, 1}, {0, -90}, {-40, -220});
    list->AddComponent<Image>()->SetColor(Color::Clear());
    list->AddComponent<Mask>();
    auto* scroll = list->AddComponent<ScrollRect>();
    scroll->SetHorizontal(false);
    Node* content = Place("Content", list, {0, 1}, {1, 1}, {}, {});
    content->rectTransform().SetPivot({0.5f, 1});
    auto* grid = content->AddComponent<GridLayoutGroup>();
    grid->SetCellSize({static_cast<float>(THUMBNAIL_SIZE), static_cast<float>(THUMBNAIL_SIZE)});
    grid->SetSpacing({24, 24});
    grid->SetConstraint(GridLayoutGroup::Constraint::FixedColumnCount);
    // Four cells of 240 with three gaps of 24 take 1032 units across.
    grid->SetConstraintCount(4);
    grid->SetChildAlignment(TextAnchor::UpperCenter);
    grid->SetPadding({0, 0, 24, 24});
    content->AddComponent<ContentSizeFitter>()->SetVerticalFit(ContentSizeFitter::FitMode::PreferredSize);
    scroll->SetContent(content);

    // Cut before loading, so a file that fails to load is not made up for by a later one.
    if (files.size() > MAX_PICTURES) files.resize(MAX_PICTURES);
    int index = 0;
    for (const std::string& file : files) {
        TexturePtr picture = Gallery::LoadImage(file);
        if (!picture) continue;
        // The index advances only for loaded pictures, so names stay consecutive: if the second of
        // three files fails, the cells are Picture0 and Picture1.
        Node* cell = Node::New("Picture" + std::to_string(index++), content);
        auto* image = cell->AddComponent<RawImage>();
        image->SetTexture(Thumbnail(*picture, THUMBNAIL_SIZE));
        // The path is captured by value because the list of files is gone by the time of a tap.
        cell->AddComponent<Button>()->onClick.Connect([this, file] { Answer(file); });
    }
}

// The path is taken by value because the caller's copy may belong to a button on the screen
// destroyed here.
void GalleryChooser::Answer(std::string path) {
    if (Node* root = m_root.get()) root->Destroy();
    m_root = nullptr;
    // The state is cleared before the call, so the callback may open another pick at once without
    // Show cancelling the finished one or this method wiping the new one.
    auto answer = std::move(m_answer);
    m_answer = nullptr;
    if (answer) answer(std::move(path));
}

}  // namespace platform
