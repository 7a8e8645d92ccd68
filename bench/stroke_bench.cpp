// Drawing strokes as the page editor does: one 500-point four-stamp brush stroke, and a page of 50
// strokes on a 1080 × 1920 screen, each the first time (new geometry, nothing cached) and again
// (a redraw with the strokes unchanged). Times are against copying the frame once, measured in the
// same run; the goal is a page of 50 strokes redrawn in under 8 ms on this machine.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstring>
#include <vector>

#include "FrameTiming.h"
#include "platform/core/Node.h"
#include "platform/core/Runtime.h"
#include "platform/lines/VectorLine.h"
#include "platform/render/RenderSurface.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/Image.h"
#include "platform/ui/ScreenRenderer.h"

namespace {

using namespace platform;
using bench::TimeFrames;

constexpr int kWidth = 1080;
constexpr int kHeight = 1920;

// A 2 × 2 sheet of soft round stamps, white so the stroke's colour tints it.
TexturePtr BrushSheet() {
    auto t = Texture2D::Create(256, 256);
    for (int y = 0; y < 256; ++y)
        for (int x = 0; x < 256; ++x) {
            int dx = x % 128 - 64, dy = y % 128 - 64;
            int a = std::clamp(255 - (dx * dx + dy * dy) / 12, 0, 255);
            t->SetPixel32(x, y, {255, 255, 255, uint8_t(a)});
        }
    t->Apply();
    return t;
}

// A wavy stroke of `count` points one step apart, as the capture samples them.
std::vector<Vec2> Wave(int count, float step, Vec2 from, float phase) {
    std::vector<Vec2> points;
    for (int i = 0; i < count; ++i) {
        float x = from.x + std::fmod(i * step, 900.0f);
        float y = from.y + 60 * std::sin(i * 0.15f + phase) + std::floor(i * step / 900.0f) * 120;
        points.push_back({x, y});
    }
    return points;
}

// The screen: a plain page and `strokes` brush strokes over it.
struct Page {
    Runtime runtime;
    TexturePtr sheet = BrushSheet();
    Image* paper{nullptr};
    std::vector<VectorLine*> lines;
    Node* root{nullptr};

    Page(int strokes, int points) {
        runtime.SetScreenSize({kWidth, kHeight});
        runtime.SetRenderWanted(true);
        root = Node::New("Canvas");
        root->AddComponent<Canvas>();
        root->AddComponent<CanvasScaler>();
        Node* page = Node::New("Page", root);
        page->rectTransform().Stretch();
        paper = page->AddComponent<Image>();
        for (int i = 0; i < strokes; ++i) lines.push_back(AddLine(points, i));
        for (int i = 0; i < 3; ++i) runtime.Tick(1.0 / 60);
    }
    VectorLine* AddLine(int points, int i) {
        Node* n = Node::New("Stroke", root);
        n->rectTransform().SetAnchoredPosition({-450.0f, -900.0f + (i % 25) * 70.0f});
        auto* line = n->AddComponent<VectorLine>();
        line->SetTexture(sheet);
        line->SetFourStamp(true);
        line->SetWidth(40);
        line->SetColor({0.2f + (i % 5) * 0.15f, 0.4f, 0.7f, 1});
        line->SetPoints(Wave(points, 30, {0, 0}, i * 0.7f));
        line->Draw();
        return line;
    }
};

// One 500-point stroke: `fresh` builds its geometry anew each frame (a stroke being drawn and
// committed), else only the paper under it changes.
void OneStroke(benchmark::State& state, bool fresh) {
    Page page(1, 500);
    int frame = 0;
    TimeFrames(
        state,
        [&] {
            ++frame;
            if (fresh) {
                page.lines[0]->SetPoints(Wave(500, 30, {0, 0}, frame * 0.01f));
                page.lines[0]->Draw();
            } else {
                page.paper->SetColor(frame % 2 ? Color{1, 0.99f, 0.98f, 1} : Color::White());
            }
            page.runtime.Tick(1.0 / 60);
        },
        ScreenRenderer::current().frame());
}

// A page of 50 strokes of 100 points: `fresh` moves every stroke (nothing drawn before can be
// reused, as when the page opens), else only the paper changes (a redraw over standing strokes).
void FiftyStrokes(benchmark::State& state, bool fresh) {
    Page page(50, 100);
    int frame = 0;
    TimeFrames(
        state,
        [&] {
            ++frame;
            if (fresh) {
                for (VectorLine* line : page.lines) {
                    Vec3 at = line->rectTransform().localPosition();
                    line->rectTransform().SetLocalPosition({at.x + (frame % 2 ? 0.5f : -0.5f), at.y, 0});
                }
            } else {
                page.paper->SetColor(frame % 2 ? Color{1, 0.99f, 0.98f, 1} : Color::White());
            }
            page.runtime.Tick(1.0 / 60);
        },
        ScreenRenderer::current().frame());
}

void BM_Stroke500FirstDraw(benchmark::State& state) {
    OneStroke(state, true);
}
void BM_Stroke500Cached(benchmark::State& state) {
    OneStroke(state, false);
}
void BM_Page50StrokesFirstDraw(benchmark::State& state) {
    FiftyStrokes(state, true);
}
void BM_Page50StrokesCached(benchmark::State& state) {
    FiftyStrokes(state, false);
}

}  // namespace

BENCHMARK(BM_Stroke500FirstDraw)->Unit(benchmark::kMillisecond)->MinTime(1.0);
BENCHMARK(BM_Stroke500Cached)->Unit(benchmark::kMillisecond)->MinTime(1.0);
BENCHMARK(BM_Page50StrokesFirstDraw)->Unit(benchmark::kMillisecond)->MinTime(1.0);
// The goal: frame_ms under 8.
BENCHMARK(BM_Page50StrokesCached)->Unit(benchmark::kMillisecond)->MinTime(1.0);

BENCHMARK_MAIN();
