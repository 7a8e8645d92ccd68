// A page saved in the editor with a notebook of 2,000 pages (bench/LargeStores.h): the page read
// from a drawn 1080 × 1920 screen as the editor reads it (1015 × 1287, made opaque), then
// NotepadManager::SaveNote, which hands the notebook store and the thumbnail to the writer thread,
// as the application does. Medians: "capture_ms", "save_ms" (SaveNote), "total_ms" (both: the main
// thread's part), "on_disk_ms" (until the store and the thumbnail are written), and on their own,
// at once, "png_ms" (the thumbnail's encode) and "store_ms" (the store's write); "total_per_frame"
// is the total over a 60 Hz frame.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "BenchSupport.h"
#include "LargeStores.h"
#include "journal/NotepadManager.h"
#include "platform/core/Runtime.h"
#include "platform/render/ImageCodec.h"
#include "platform/render/Painter.h"
#include "platform/render/RenderSurface.h"
#include "platform/services/AtomicFile.h"

namespace {

using namespace platform;

constexpr int kWidth = 1080;
constexpr int kHeight = 1920;
// Where the editor's page lies on that screen.
constexpr RectInt kPage{32, 380, 1015, 1287};

// A page with a paper, photos (smooth, as photos are), stickers and texts.
void DrawPage(RenderSurface& surface, const std::vector<TexturePtr>& pictures) {
    surface.Clear({0.96f, 0.94f, 0.9f, 1});
    auto painter = surface.BeginPaint();
    painter->FillRect({32, 253, 1015, 1287}, {1, 0.98f, 0.92f, 1});
    for (int i = 0; i < 24; ++i) {
        float size = 90.0f + (i * 53) % 260;
        painter->SetTransform(Affine2D::Translation({120.0f + (i * 211) % 840, 320.0f + (i * 337) % 1180}) *
                              Affine2D::Rotation(i % 3 ? 0.0f : 9.0f + i));
        painter->DrawImage(*pictures[i % pictures.size()], {0, 0, 256, 256},
                           {-size / 2, -size / 2, size, size}, Color::White(), nullptr);
    }
    TextStyle style;
    style.fontSize = 44;
    std::vector<std::shared_ptr<void>> caches(12);
    for (int i = 0; i < 12; ++i) {
        painter->SetTransform(Affine2D::Translation({80.0f, 400.0f + i * 95}));
        painter->DrawText("A line written on the page, 今天的日记 " + std::to_string(i), style,
                          {0, 0, 900, 60}, {0.2f, 0.15f, 0.1f, 1}, caches[static_cast<size_t>(i)]);
    }
}

std::vector<TexturePtr> Pictures() {
    std::vector<TexturePtr> pictures;
    for (int k = 0; k < 6; ++k) {
        auto t = Texture2D::Create(256, 256);
        for (int y = 0; y < 256; ++y)
            for (int x = 0; x < 256; ++x)
                t->SetPixel32(x, y,
                              {uint8_t(x / 2 + k * 40), uint8_t((x + y) / 3), uint8_t(k * 40 + y / 2),
                               uint8_t(std::clamp(255 - std::abs(x - 128) - std::abs(y - 128), 0, 255))});
        t->Apply();
        pictures.push_back(t);
    }
    return pictures;
}

// What the editor does before the save: the page's pixels, made opaque.
TexturePtr Capture(RenderSurface& surface) {
    TexturePtr shot = surface.ReadPixels(kPage);
    for (size_t i = 3; i < shot->data().size(); i += 4) shot->data()[i] = 255;
    shot->Apply();
    return shot;
}

void BM_SavePage(benchmark::State& state) {
    bench::BenchFolder folder;
    Runtime runtime;
    bench::LargeStores::Notebook().Save();
    NotepadManager* manager = NotepadManager::Instance();
    manager->Init();
    manager->LoadData();
    NotepadManager::currentBook = NotepadManager::userBookDatas->BookDatas().front();
    auto page = NotepadManager::currentBook->userNotepadDatas[1000];

    RenderSurface surface(kWidth, kHeight);
    DrawPage(surface, Pictures());
    std::vector<double> capture, save, total, onDisk, png, store;
    for (auto _ : state) {
        AtomicFile::SetBackground(true);
        TexturePtr shot;
        double c = bench::Time([&] { shot = Capture(surface); });
        double s = bench::Time([&] { manager->SaveNote(page, "A day out", shot); });
        double flush = bench::Time([] { AtomicFile::Flush(); });
        capture.push_back(c);
        save.push_back(s);
        total.push_back(c + s);
        onDisk.push_back(c + s + flush);
        AtomicFile::SetBackground(false);
        png.push_back(bench::Time([&] { benchmark::DoNotOptimize(ImageCodec::EncodePng(*shot)); }));
        store.push_back(bench::Time([&] { NotepadManager::userBookDatas->Save(); }));
    }
    state.counters["capture_ms"] = bench::MedianMs(capture);
    state.counters["save_ms"] = bench::MedianMs(save);
    state.counters["total_ms"] = bench::MedianMs(total);
    state.counters["on_disk_ms"] = bench::MedianMs(onDisk);
    state.counters["png_ms"] = bench::MedianMs(png);
    state.counters["store_ms"] = bench::MedianMs(store);
    state.counters["total_per_frame"] = bench::MedianMs(total) / (1000.0 / 60);
    state.counters["pages"] = static_cast<double>(NotepadManager::currentBook->userNotepadDatas.size());
}
BENCHMARK(BM_SavePage)->Unit(benchmark::kMillisecond)->MinTime(3.0);

}  // namespace

BENCHMARK_MAIN();
