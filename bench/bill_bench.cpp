// The monthly bill of a large account book: a month of 2,000 charges in a store of 50,000, against a
// month of 20 charges in the same store, in the same run. "rows_ms" builds the month's rows, day
// headers and sums on a bill that has no rows yet (goal: under 30 ms for 2,000); "reshow_ms" shows
// the month again on the rows made before; "frame_ms" lays out and draws the screen after that, and
// "texts_drawn" counts the texts it painted: only the rows in sight are drawn, so "frame_per_small"
// stays near 1 however long the month is.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "accountbook/ChargeBillPanel.h"
#include "accountbook/ChargeManager.h"
#include "data/ConfigManager.h"
#include "data/Lang.h"
#include "data/Localization.h"
#include "framework/ResourcesManager.h"
#include "framework/UIManager.h"
#include "platform/assets/AssetCatalogue.h"
#include "platform/core/Clock.h"
#include "platform/core/Log.h"
#include "platform/core/Node.h"
#include "platform/core/Runtime.h"
#include "platform/render/Painter.h"
#include "platform/render/RenderSurface.h"
#include "platform/services/Application.h"
#include "platform/services/AtomicFile.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasRenderer.h"
#include "platform/ui/CanvasScaler.h"

namespace {

using namespace platform;
using Steady = std::chrono::steady_clock;
namespace fs = std::filesystem;

constexpr int kStoreCharges = 50'000;
constexpr int kBigMonth = 2'000;
constexpr int kSmallMonth = 20;

// Passes everything on to the real painter and counts the texts.
class CountingPainter : public Painter {
public:
    explicit CountingPainter(Painter& inner) : m_inner(inner) {}
    int texts{0};

    void SetTransform(const Affine2D& m) override { m_inner.SetTransform(m); }
    void DrawImage(const Texture2D& t, Rect src, Rect dst, Color tint, const Material* material) override {
        m_inner.DrawImage(t, src, dst, tint, material);
    }
    void FillRect(Rect dst, Color color) override { m_inner.FillRect(dst, color); }
    void DrawText(std::string_view text, const TextStyle& style, Rect box, Color color,
                  std::shared_ptr<void>& cache) override {
        ++texts;
        m_inner.DrawText(text, style, box, color, cache);
    }
    void DrawTriangles(const Texture2D* t, std::span<const Vertex> v, const Material* material) override {
        m_inner.DrawTriangles(t, v, material);
    }
    void PushClipRect(Rect local) override { m_inner.PushClipRect(local); }
    void PushClipPolygon(std::span<const Vec2> local) override { m_inner.PushClipPolygon(local); }
    void PushClipAlpha(const Texture2D& t, Rect src, Rect dst, bool inverted) override {
        m_inner.PushClipAlpha(t, src, dst, inverted);
    }
    void PushClipOutside(Rect local) override { m_inner.PushClipOutside(local); }
    void PopClip() override { m_inner.PopClip(); }
    void PushOpacity(float alpha) override { m_inner.PushOpacity(alpha); }
    void PopOpacity() override { m_inner.PopOpacity(); }

private:
    Painter& m_inner;
};

double Ms(Steady::time_point a, Steady::time_point b) {
    return std::chrono::duration<double, std::milli>(b - a).count();
}

double Median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v[v.size() / 2];
}

// The application's assets, configuration and panel manager over a canvas, and an account book of
// kStoreCharges charges: kBigMonth in December 2026, kSmallMonth in November, the rest spread over
// the years before.
class World {
public:
    World() {
        Log::SetConsoleMinimum(LogLevel::Error);
        fs::create_directories(m_data);
        Application::SetDataPath(m_data.string());
        Clock::Set(DateTime::Make(2026, 12, 27, 10, 0, 0));
        runtime.SetScreenSize({1080, 1920});
        Localization::Get().SetTableFolder(std::string(APP_ASSET_DIR) + "/lang");
        Lang::SetLangCode("en");
        runtime.Service<AssetCatalogue>().Configure(AssetRoots{});
        auto config = AtomicFile::Read(std::string(APP_ASSET_DIR) + "/config/config.json");
        ConfigManager::Instance().InitFromText(config.value_or("{}"));
        ResourcesManager* resources = ResourcesManager::Instance();
        resources->Init();
        resources->PreLoad();
        for (int i = 0; i < 2000 && resources->count < 100; ++i) runtime.Tick(1.0 / 60);

        Node* canvas = Node::New("Canvas");
        canvas->AddComponent<Canvas>();
        canvas->AddComponent<CanvasScaler>();
        for (const char* root : {"Main", "Always", "Pop", "Tutorial"})
            Node::New(root, canvas)->rectTransform().Stretch();
        UIManager::Instance()->Init();
        ChargeManager::Instance()->Init();
        FillStore();
    }
    ~World() {
        std::error_code ignored;
        fs::remove_all(m_data, ignored);
    }

    // A new bill panel, opened on a month without charges.
    ChargeBillPanel* FreshBill() {
        UIManager::Instance()->Dispose();
        runtime.Tick(1.0 / 60);  // the old panels go at the end of the frame
        Clock::Set(DateTime::Make(2026, 10, 15, 10, 0, 0));
        return UIManager::ShowPanel<ChargeBillPanel>();
    }
    static double Show(ChargeBillPanel* bill, DateTime month) {
        auto t0 = Steady::now();
        if (bill) bill->UpdateChargeItem(month);
        return Ms(t0, Steady::now());
    }
    // Lays out and draws the screen; the texts painted land in `texts`.
    double Frame(int& texts) {
        auto t0 = Steady::now();
        Canvas::ForceUpdateCanvases();
        m_surface.Clear({1, 1, 1, 1});
        {
            auto inner = m_surface.BeginPaint();
            CountingPainter painter(*inner);
            CanvasRenderer::Render(painter);
            texts = painter.texts;
        }
        return Ms(t0, Steady::now());
    }

    Runtime runtime;

private:
    void FillStore() {
        auto& store = *ChargeManager::userChargeData;
        store.ChargeDatas.clear();
        const char* kinds[] = {"abook_kind_food", "abook_kind_traffic", "abook_kind_shopping",
                               "abook_kind_fun"};
        const char* icons[] = {"Kind_Food", "Kind_Traffic", "Kind_Shopping", "Kind_Fun"};
        auto add = [&](DateTime date, int i) {
            auto charge = std::make_shared<ChargeItemData>();
            charge->kind = kinds[i % 4];
            charge->kindIcon = icons[i % 4];
            charge->kindIsSystem = true;
            charge->date = date;
            charge->expense = static_cast<float>(i % 97) + 0.5f;
            charge->note = "note " + std::to_string(i);
            charge->currency = 1;
            store.ChargeDatas.push_back(charge);
        };
        int others = kStoreCharges - kBigMonth - kSmallMonth;
        for (int i = 0; i < others; ++i) add(DateTime::Make(2010, 1, 1).AddMinutes(i * 160.0), i);
        for (int i = 0; i < kBigMonth; ++i) add(DateTime::Make(2026, 12, 1).AddMinutes(i * 22.0), i);
        for (int i = 0; i < kSmallMonth; ++i) add(DateTime::Make(2026, 11, 1).AddHours(i * 30.0), i);
    }

    fs::path m_data{fs::temp_directory_path() / ("bill_bench_" + std::to_string(::getpid()))};
    RenderSurface m_surface{1080, 1920};
};

World& TheWorld() {
    static World world;
    return world;
}

struct Figures {
    std::vector<double> rows, reshow, frame;
    int texts{0};

    void Add(World& world, DateTime month) {
        ChargeBillPanel* bill = world.FreshBill();
        rows.push_back(World::Show(bill, month));
        frame.push_back(world.Frame(texts));
        reshow.push_back(World::Show(bill, month));
    }
};

void BM_BillOfAMonthOf2000Charges(benchmark::State& state) {
    World& world = TheWorld();
    Figures big, small;
    for (auto _ : state) {
        small.Add(world, DateTime::Make(2026, 11, 1));
        big.Add(world, DateTime::Make(2026, 12, 1));
    }
    auto ratio = [](double a, double b) { return b > 0 ? a / b : 0; };
    state.counters["rows_ms"] = Median(big.rows);
    state.counters["reshow_ms"] = Median(big.reshow);
    state.counters["frame_ms"] = Median(big.frame);
    state.counters["texts_drawn"] = big.texts;
    state.counters["small_rows_ms"] = Median(small.rows);
    state.counters["small_texts_drawn"] = small.texts;
    state.counters["rows_per_small"] = ratio(Median(big.rows), Median(small.rows));
    state.counters["frame_per_small"] = ratio(Median(big.frame), Median(small.frame));
}

}  // namespace

BENCHMARK(BM_BillOfAMonthOf2000Charges)->Iterations(5)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
