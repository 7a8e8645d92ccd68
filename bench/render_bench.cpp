// Frame cost of a busy screen: 100 images (half of them turned) and 30 texts on a 1080 × 1920
// frame, against copying that frame once. The ratio is the figure to watch; absolute times depend
// on the machine and on what else it is doing. Every run draws the same frames: a fixed number of
// them, and the moving scene goes round the same loop of positions, so it never drifts off screen.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstring>
#include <string>
#include <vector>

#include "FrameTiming.h"
#include "platform/core/Node.h"
#include "platform/core/Runtime.h"
#include "platform/render/Painter.h"
#include "platform/render/RenderSurface.h"
#include "platform/render/Sprite.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/Image.h"
#include "platform/ui/ScreenRenderer.h"
#include "platform/ui/Text.h"

namespace {

using namespace platform;
using bench::TimeFrames;

constexpr int kWidth = 1080;
constexpr int kHeight = 1920;
// Frames timed a benchmark, and the loop the moving scene goes round (a few pixels each way).
constexpr int kFrames = 600;
constexpr int kMotionLoop = 120;

struct Scene {
    std::vector<TexturePtr> textures;
    std::vector<std::shared_ptr<void>> textCaches = std::vector<std::shared_ptr<void>>(30);
    std::vector<std::string> texts;

    Scene() {
        // Sticker-sized art with soft alpha edges, like the decorations on a page.
        for (int k = 0; k < 10; ++k) {
            auto t = Texture2D::Create(256, 256);
            for (int y = 0; y < 256; ++y)
                for (int x = 0; x < 256; ++x) {
                    int dx = x - 128, dy = y - 128;
                    int edge = std::clamp(255 - (dx * dx + dy * dy - 100 * 100) / 40, 0, 255);
                    t->SetPixel32(x, y, {uint8_t(x + k * 20), uint8_t(y), uint8_t(k * 25), uint8_t(edge)});
                }
            t->Apply();
            textures.push_back(t);
        }
        const char* words[] = {"Morning walk", "今天的心情",        "お散歩の日",   "Coins +120",
                               "签到第 7 天",  "Household account", "Dinner 45.50", "ペットの庭"};
        for (int i = 0; i < 30; ++i) texts.push_back(std::string(words[i % 8]) + " " + std::to_string(i));
    }

    // `motion` moves and turns every image a little, so that nothing drawn before can be reused.
    void Draw(Painter& p, float motion) {
        for (int i = 0; i < 100; ++i) {
            float x = 90.0f + (i * 211) % 900 + motion * 0.37f,
                  y = 120.0f + (i * 337) % 1700 + motion * 0.21f;
            float size = 64.0f + (i * 37) % 96;
            float angle = i % 2 ? 7.0f + (i * 29) % 160 + motion * 0.3f : 0.0f;
            p.SetTransform(Affine2D::Translation({x, y}) * Affine2D::Rotation(angle));
            p.DrawImage(*textures[i % textures.size()], {0, 0, 256, 256}, {-size / 2, -size / 2, size, size},
                        Color::White(), nullptr);
        }
        TextStyle style;
        style.fontSize = 40;
        for (int i = 0; i < 30; ++i) {
            p.SetTransform(Affine2D::Translation({60.0f + (i % 2) * 420, 60.0f + i * 60}));
            p.DrawText(texts[i], style, {0, 0, 560, 56}, {0.15f, 0.1f, 0.1f, 1}, textCaches[i]);
        }
    }
};

// threads: 1 = a single pass, 0 = the shared band pool.
void Frame(benchmark::State& state, int threads, bool moving) {
    Scene scene;
    RenderSurface surface(kWidth, kHeight);
    surface.SetThreadCount(threads);
    float motion = 0;
    auto drawFrame = [&] {
        if (moving) motion = motion + 1 < kMotionLoop ? motion + 1 : 0;
        surface.Clear({0.96f, 0.94f, 0.9f, 1});
        auto painter = surface.BeginPaint();
        scene.Draw(*painter, motion);
    };
    // The first frames of a screen convert its textures and lay out its texts.
    drawFrame();
    drawFrame();
    TimeFrames(state, drawFrame, surface);
}

// A screen redrawn because something small changed: the images stand where they stood.
void BM_StillFrame(benchmark::State& state) {
    Frame(state, 0, false);
}
void BM_StillFrameSinglePass(benchmark::State& state) {
    Frame(state, 1, false);
}
// Every image on the move at once, as in a transition.
void BM_MovingFrame(benchmark::State& state) {
    Frame(state, 0, true);
}
void BM_MovingFrameSinglePass(benchmark::State& state) {
    Frame(state, 1, true);
}

// The same screen as a node tree drawn by the screen renderer, one image changing colour a frame.
// `changing` false: frames in which nothing changed, which are not drawn at all.
void Screen(benchmark::State& state, bool changing) {
    Runtime runtime;
    runtime.SetScreenSize({kWidth, kHeight});
    runtime.SetRenderWanted(true);
    Node* root = Node::New("Canvas");
    root->AddComponent<Canvas>();
    root->AddComponent<CanvasScaler>();
    Scene scene;
    std::vector<Image*> images;
    for (int i = 0; i < 100; ++i) {
        Node* n = Node::New("Image", root);
        float size = 64.0f + (i * 37) % 96;
        n->rectTransform().SetAnchoredPosition({(i * 211) % 900 - 450.0f, (i * 337) % 1700 - 840.0f});
        n->rectTransform().SetSizeDelta({size, size});
        if (i % 2) n->rectTransform().SetLocalRotationZ(7.0f + (i * 29) % 160);
        auto* image = n->AddComponent<Image>();
        image->SetSprite(Sprite::Whole(scene.textures[i % scene.textures.size()]));
        images.push_back(image);
    }
    for (int i = 0; i < 30; ++i) {
        Node* n = Node::New("Text", root);
        n->rectTransform().SetAnchoredPosition({(i % 2) * 420 - 200.0f, i * 60 - 900.0f});
        n->rectTransform().SetSizeDelta({560, 56});
        auto* text = n->AddComponent<Text>();
        text->SetFontSize(40);
        text->SetText(scene.texts[i]);
    }
    ScreenRenderer& screen = ScreenRenderer::current();
    for (int i = 0; i < 3; ++i) runtime.Tick(1.0 / 60);
    int frame = 0, drawsBefore = screen.drawCount();
    TimeFrames(
        state,
        [&] {
            if (changing) images[0]->SetColor(++frame % 2 ? Color{1, 0.9f, 0.9f, 1} : Color::White());
            runtime.Tick(1.0 / 60);
        },
        screen.frame());
    state.counters["draws"] = screen.drawCount() - drawsBefore;
}

void BM_ScreenChanging(benchmark::State& state) {
    Screen(state, true);
}
void BM_ScreenUnchanged(benchmark::State& state) {
    Screen(state, false);
}

}  // namespace

BENCHMARK(BM_StillFrame)->Unit(benchmark::kMillisecond)->Iterations(kFrames);
BENCHMARK(BM_StillFrameSinglePass)->Unit(benchmark::kMillisecond)->Iterations(kFrames);
BENCHMARK(BM_MovingFrame)->Unit(benchmark::kMillisecond)->Iterations(kFrames);
BENCHMARK(BM_MovingFrameSinglePass)->Unit(benchmark::kMillisecond)->Iterations(kFrames);
// An unchanged screen costs a frame tick and no drawing ("draws" stays 0): compare its
// frame_per_copy with the changing one's.
BENCHMARK(BM_ScreenChanging)->Unit(benchmark::kMillisecond)->Iterations(kFrames);
BENCHMARK(BM_ScreenUnchanged)->Unit(benchmark::kMillisecond)->Iterations(kFrames);

BENCHMARK_MAIN();
