#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "data/Lang.h"
#include "data/Localization.h"
#include "platform/assets/AssetCatalogue.h"
#include "platform/core/Clock.h"
#include "platform/core/Log.h"
#include "platform/core/Node.h"
#include "platform/core/Random.h"
#include "platform/core/Runtime.h"
#include "platform/render/ImageCodec.h"
#include "platform/services/Application.h"
#include "platform/services/TempFolder.h"

namespace app::test {

// A headless run of the application's code: its own runtime, a temporary data folder, a fixed
// clock, a seeded random source, a recording log and (optionally) a temporary asset folder.
class AppFixture : public ::testing::Test {
protected:
    void SetUp() override {
        platform::Application::SetDataPath(data.path());
        platform::Clock::Set(platform::DateTime::Make(2026, 12, 27, 10, 0, 0));
        platform::Random::InitState(1234);
        StartRuntime();
    }
    void TearDown() override {
        runtime.reset();
        platform::Clock::UseSystem();
    }

    // A new runtime (the previous one ends first, and the application's state with it), with the
    // translations a start-up names.
    void StartRuntime() {
        runtime.reset();
        runtime = std::make_unique<platform::Runtime>();
        Localization::Get().SetTableFolder(std::string(APP_ASSET_DIR) + "/lang");
        Localization::Get().SetStoreFile(data.File("lang.txt"));
    }

    // Writes an asset folder with `catalogue` (JSON text) and points the catalogue at it.
    void UseAssets(const std::string& catalogue) {
        assets.Put("catalogue.json", catalogue);
        platform::AssetRoots roots;
        roots.assets = assets.path();
        roots.generated = assets.path() + "/generated";
        runtime->Service<platform::AssetCatalogue>().Configure(roots);
    }
    // A small PNG in the asset folder.
    void PutPng(const std::string& name, int width = 4, int height = 4) {
        auto texture = platform::Texture2D::Create(width, height);
        texture->Fill({200, 100, 50, 255});
        std::filesystem::create_directories(std::filesystem::path(assets.File(name)).parent_path());
        platform::ImageCodec::WritePng(*texture, assets.File(name));
    }

    void Step(int frames = 1, double dt = 1.0 / 64) {
        for (int i = 0; i < frames; ++i) runtime->Tick(dt);
    }

    // A tap at the centre of `node` through the event system (down and up on two frames).
    void Tap(platform::Node* node) {
        ASSERT_NE(node, nullptr);
        TapAt(node->rectTransform().WorldRect().center());
    }
    // A tap at a screen point.
    void TapAt(platform::Vec2 point) {
        runtime->input().QueueMouseMove(point);
        runtime->input().QueueMouseButton(true);
        Step();
        runtime->input().QueueMouseButton(false);
        Step();
    }
    template <class T>
    void Tap(const platform::Ref<T>& component) {
        ASSERT_TRUE(component);
        Tap(component->node());
    }

    platform::test::TempFolder data;
    platform::test::TempFolder assets;
    platform::RecordingLog log;
    std::unique_ptr<platform::Runtime> runtime;
};

}  // namespace app::test
