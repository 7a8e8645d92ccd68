/*
 * Draws a tape as two lines with the same two points on one canvas, and captures new tapes from
 * the pointer. `Create` arms the view, after which `Update` runs `Capture` each frame: a press
 * sets the start, dragging moves the end, and a release or leaving the canvas commits through
 * `SetRectPosition`. The commit stores the points, adds the record to the manager and readies the
 * next tape in the editor. `SetTape` shows a stored record instead and leaves capture off.
 */
#include "journal/TemplateTape.h"

#include <cmath>

#include "data/ConfigManager.h"
#include "framework/ColorUtil.h"
#include "framework/ResourcesManager.h"
#include "framework/UIManager.h"
#include "journal/LineEditorPanel.h"
#include "journal/NotepadManager.h"
#include "journal/NotepadTapeData.h"
#include "journal/StrokeCanvas.h"
#include "journal/TemplateEditorPanel.h"
#include "platform/core/Input.h"
#include "platform/core/Log.h"
#include "platform/core/Node.h"
#include "platform/core/Runtime.h"
#include "platform/lines/VectorLine.h"

using namespace platform;

PLATFORM_REGISTER_COMPONENT(TemplateTape);

namespace {

constexpr float kBackingMargin{20};
// The backing's tint after a commit: the colour is the record's, its opacity stays the record's.
constexpr float kBackingAlpha{0.4f};
constexpr const char* kBackingTexture{"Pic_White"};

// The atlas and image form the shared key, so tapes with the same picture ask for the same
// texture. An unknown style is logged and gives null.
TexturePtr TapePicture(int style) {
    auto row = ConfigManager::dataTapeItems.Get(style);
    if (!row) {
        Log::Warning("TemplateTape: no tape row " + std::to_string(style));
        return nullptr;
    }
    return StrokeCanvas::Shared("Tape/" + row->atlas + "/" + row->image,
                                [&] { return ResourcesManager::GetTapeTexture(row->atlas, row->image); });
}

TexturePtr Backing() {
    return StrokeCanvas::Shared(kBackingTexture,
                                [] { return ResourcesManager::GetTexture(kBackingTexture); });
}

}  // namespace

void TemplateTape::MakeRenderer() {
    Node* c = MakeCanvas();
    // The lines are made only if absent, so calling this again for another record reuses them and
    // just sets the textures. The backing comes first, as the picture lies over it.
    if (!background) background = StrokeCanvas::MakeLine(*c, "Background", LineJoin::Weld);
    if (!image) image = StrokeCanvas::MakeLine(*c, "DrawnLine", LineJoin::Weld);
    background->SetTexture(Backing());
    if (tapeData) {
        TexturePtr picture = TapePicture(tapeData->style);
        image->SetTexture(picture);
        // The scale is the picture's width over its height: 512 by 128 gives 4. The height test
        // keeps a missing or empty picture from causing a division by zero.
        if (picture && picture->height() > 0)
            image->SetTextureScale(static_cast<float>(picture->width()) /
                                   static_cast<float>(picture->height()));
    }
}

void TemplateTape::Recolour() {
    if (VectorLine* back = background.get(); back && tapeData)
        back->SetColor(StrokeCanvas::Colour(tapeData->color, tapeData->alpha));
}

void TemplateTape::Create(const std::shared_ptr<NotepadTapeData>& record) {
    tapeData = record;
    dataBase = record;
    if (!record) return;
    MakeRenderer();
    // A reused view may still hold the points of an earlier tape. `Capture` counts on starting
    // from empty lines, and the redraw takes the old strip off the screen.
    for (VectorLine* l : {background.get(), image.get()}) {
        l->points().clear();
        l->Draw();
    }
    image->SetColor(Color::White());
    LayFlat();
    SetTapeWidth(record->size);
    Recolour();
    // The armed state: `canCreate` lets `Update` capture, `endReached` false lets a press start
    // the strip, and `canDraw` stays false until that press.
    endReached = false;
    canCreate = true;
    canDraw = false;
    CancleSelect();
}

void TemplateTape::SetTape(const std::shared_ptr<NotepadTapeData>& record) {
    tapeData = record;
    dataBase = record;
    if (!record) return;
    MakeRenderer();
    SetTapeWidth(record->size);
    Recolour();
    // The picture's tint was the editor's: a stored tape shows its picture as it is.
    image->SetColor(Color::White());
    std::vector<Vec2> points;
    for (const auto& p : record->points) points.push_back({p.x, p.y});
    // The backing takes its copy first, because the next line moves the vector away and leaves its
    // contents unspecified.
    background->SetPoints(points);
    image->SetPoints(std::move(points));
    background->Draw();
    image->Draw();
    Place(*record);
    StrokeCanvas::Reset(background.get());
    StrokeCanvas::Reset(image.get());
    // The opposite of the armed state, so `Update` does not treat pointer input as drawing on a
    // stored tape.
    canCreate = false;
    endReached = true;
    CancleSelect();
}

void TemplateTape::CancleCreate() {
    canCreate = false;
    endReached = true;
}

void TemplateTape::Update() {
    TemplateBase::Update();
    if (canCreate && image && background) Capture();
}

void TemplateTape::MoveEnd(Vec2 at) {
    for (VectorLine* l : {background.get(), image.get()}) {
        // Point 1 exists only once a press has put in both ends.
        if (l->points().size() < 2) continue;
        l->points()[1] = at;
        l->Draw();
    }
}

void TemplateTape::Capture() {
    const Input& input = Runtime::Current().input();
    Vec2 at{};
    bool located = GetPoint(input.PrimaryPointerPosition(), at);
    // Leaving the canvas ends the strip as a release would, but with the end it already has: `at`
    // now lies outside and is not used.
    if (canDraw && !PointInCanvas()) {
        canDraw = false;
        SetRectPosition();
        return;
    }
    if (input.PrimaryPointerDown() && PointInCanvas() && !endReached) {
        if (!located) return;
        for (VectorLine* l : {background.get(), image.get()}) {
            l->points().push_back(at);
            // The second point is a placeholder that brings the line to the two points tested
            // below. It is not drawn in this branch; a later drag frame, or a release in this same
            // frame, replaces it through `MoveEnd`.
            if (l->points().size() == 1) l->points().push_back({0, 0});
        }
        canDraw = true;
    } else if (image->points().size() == 2 && !endReached && canDraw && located) {
        // The strip follows the pointer.
        MoveEnd(at);
        // The points are in page space while drawing, so the canvas has to stay at zero offset
        // until the commit.
        StrokeCanvas::Place(canvas.get(), {});
        StrokeCanvas::Reset(background.get());
        StrokeCanvas::Reset(image.get());
    }
    // A separate test rather than another `else`, so a press and release within one frame still
    // commit. The release position is applied first, as the pointer may have moved since the last
    // drag frame.
    if (input.PrimaryPointerUp() && image->points().size() == 2 && canDraw && !endReached) {
        if (located) MoveEnd(at);
        canDraw = false;
        SetRectPosition();
    }
}

void TemplateTape::SetRectPosition() {
    VectorLine* picture = image.get();
    // `canCreate` is cleared by the first commit, so a second call cannot add the same tape again.
    if (!canCreate || !tapeData || !picture || picture->points().size() < 2) return;
    Vec2 p0 = picture->points()[0], p1 = picture->points()[1];
    // From (100, 50) to (300, 90) with a `lineWidth` of 60, the element is 260 by 100 about (200,
    // 70). The absolute values make the drag direction irrelevant, and the margin keeps a level
    // strip from having no height.
    Settle({std::fabs(p1.x - p0.x) + lineWidth, std::fabs(p1.y - p0.y) + lineWidth},
           {(p0.x + p1.x) / 2, (p0.y + p1.y) / 2}, *tapeData, {p0, p1});
    canCreate = false;
    endReached = true;
    UpdateTransform(true);

    NotepadManager* manager = NotepadManager::Instance();
    manager->AddTape(tapeData);
    // The next tape is asked for without a config row. It is handed to the editor only while that
    // is active, so a closed page is not armed again.
    if (auto next = manager->CreateTape(static_cast<const DataTapeItem*>(nullptr))) {
        auto* editor = node()->GetComponentInParent<TemplateEditorPanel>();
        if (editor && editor->node()->activeInHierarchy()) {
            editor->CreateTape(next);
            editor->SetTapeBackgroundColor(StrokeCanvas::Colour(next->color, kBackingAlpha));
            editor->SetTapeColor({1, 1, 1, next->alpha});
            editor->SetTapeSize(next->size);
        }
        if (auto* panel = UIManager::GetUIPanel<LineEditorPanel>()) panel->Show(next, nullptr, nullptr);
    }
    manager->PushStack("tape_create");
}

void TemplateTape::SetSelect() {
    TemplateBase::SetSelect();
    // Passing `this` lets `ClearSelect` and `Delete` tell later whether the panel is still editing
    // this tape.
    if (auto* panel = UIManager::ShowPanel<LineEditorPanel>()) panel->Show(tapeData, nullptr, this);
}

void TemplateTape::ClearSelect() {
    TemplateBase::ClearSelect();
    // The line panel is shared with other strokes. If another one has taken it over in the
    // meantime, closing it here would end that one's editing.
    if (auto* panel = UIManager::GetUIPanel<LineEditorPanel>(); panel && panel->currentTape == this)
        panel->ClosePanel();
}

void TemplateTape::Delete() {
    TemplateBase::Delete();
    NotepadManager::Instance()->DeleteTape(tapeData);
    if (auto* panel = UIManager::GetUIPanel<LineEditorPanel>(); panel && panel->currentTape == this)
        panel->ClosePanel();
}

void TemplateTape::Copy() {
    if (!tapeData) return;
    auto copy = std::make_shared<NotepadTapeData>();
    StrokeCanvas::CopyStroke(*copy, *tapeData);
    NotepadManager* manager = NotepadManager::Instance();
    manager->AddTape(copy);
    if (auto* editor = node()->GetComponentInParent<TemplateEditorPanel>()) {
        // Ends the capture of a tape still waiting to be drawn before the copy is shown.
        editor->CancelCreateLine();
        editor->CopyTape(copy);
    }
    manager->PushStack("tape_copy");
}

void TemplateTape::Clear() {
    tapeData = nullptr;
    dataBase = nullptr;
    canCreate = false;
    canDraw = false;
    endReached = true;
    // The lines sit on the canvas and go with it. Their references are reset below so that
    // `MakeRenderer` builds new ones for the next record.
    DropCanvas();
    background = nullptr;
    image = nullptr;
}

void TemplateTape::SetTapeWidth(float width) {
    if (!image || !background) return;
    image->SetWidth(width);
    // A width of 40 gives a backing of 60, which shows 10 on each side of the picture.
    background->SetWidth(width + kBackingMargin);
    image->Draw();
    background->Draw();
}

void TemplateTape::SetTapeColor(const Color& color) {
    if (image) image->SetColor(color);
}

void TemplateTape::SetBackgroundColor(const Color& color) {
    if (!background || !tapeData) return;
    // Only the colour is stored. The alpha passed in, such as `kBackingAlpha` after a commit, is
    // not used: `Recolour` takes the opacity from the record.
    tapeData->color = ColorUtil::Color2RGB(color);
    Recolour();
}

void TemplateTape::SetBackgroundAlpha(float alpha) {
    if (!background || !tapeData) return;
    tapeData->alpha = alpha;
    Recolour();
}
