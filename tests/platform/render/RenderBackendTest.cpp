/*
 * Checks that text measuring and surface making go through whichever backend is installed. A stub
 * that is also its own text shaper stands in for the program's backend during each test, and its
 * answers echo the arguments, so a test can tell that its call arrived intact. The installed
 * backend is shared by the whole program, so the fixture saves the earlier one first and restores
 * it afterwards.
 */
#include "platform/render/RenderBackend.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/Log.h"
#include "platform/render/RenderSurface.h"
#include "platform/render/SurfaceBackend.h"
#include "platform/render/TextEngine.h"
#include "platform/render/TextShaper.h"

namespace platform {
namespace {

// Makes no surfaces and measures every text the same, noting the fonts it is given.
class StubBackend final : public RenderBackend, public TextShaper {
public:
    // Acts as a backend that fails at any size, which leaves RenderSurface with nothing to draw
    // on.
    std::unique_ptr<SurfaceBackend> MakeSurface(int, int) override { return nullptr; }
    TextShaper& textShaper() override { return *this; }

    Vec2 Measure(std::string_view, const TextStyle&, float maxWidth) override { return {maxWidth, 20}; }
    Rect CaretRect(std::string_view, const TextStyle&, float, size_t byteIndex) override {
        return {static_cast<float>(byteIndex), 0, 2, 20};
    }
    size_t IndexAt(std::string_view, const TextStyle&, float, Vec2 point) override {
        return static_cast<size_t>(point.x);
    }
    bool AddFontFile(const std::string& path) override {
        fonts.push_back(path);
        return true;
    }

    std::vector<std::string> fonts;
};

// Swaps the program's backend for the stub and puts it back afterwards.
class RenderBackendTest : public ::testing::Test {
protected:
    void SetUp() override {
        m_previous = RenderBackend::Get();
        ASSERT_NE(m_previous, nullptr) << "the tests link the drawing backend";
        // The stub is a member of the fixture, so it stays alive until TearDown has put the
        // earlier backend back.
        RenderBackend::Install(stub);
    }
    void TearDown() override { RenderBackend::Install(*m_previous); }

    StubBackend stub;

private:
    RenderBackend* m_previous{nullptr};
};

TEST_F(RenderBackendTest, TextIsMeasuredByTheInstalledShaper) {
    TextStyle style;
    EXPECT_EQ(TextEngine::Measure("abc", style, 300), (Vec2{300, 20}));
    EXPECT_EQ(TextEngine::CaretRect("abc", style, 300, 2), (Rect{2, 0, 2, 20}));
    // The stub turns the point's x into the index, so x = 1 gives 1 and the y of 5 plays no part.
    EXPECT_EQ(TextEngine::IndexAt("abc", style, 300, {1, 5}), 1u);
    EXPECT_TRUE(TextEngine::AddFontFile("fonts/extra.ttf"));
    EXPECT_EQ(stub.fonts, std::vector<std::string>{"fonts/extra.ttf"});
}

TEST_F(RenderBackendTest, ASurfaceTheBackendCannotMakeStaysEmpty) {
    RecordingLog log;
    RenderSurface surface(8, 4);
    surface.Clear(Color::White());
    surface.Resize(16, 8);
    {
        // A painter is returned even without a surface, so callers can draw without checking
        // first.
        auto painter = surface.BeginPaint();
        ASSERT_NE(painter, nullptr);
        painter->FillRect({0, 0, 8, 4}, Color::White());
    }
    // The size reads as zero, not as the 8 × 4 or 16 × 8 asked for, so code that loops over it
    // touches no pixels.
    EXPECT_EQ(surface.width(), 0);
    EXPECT_EQ(surface.height(), 0);
    EXPECT_EQ(surface.pixels(), nullptr);
    TexturePtr all = surface.ReadAll();
    ASSERT_NE(all, nullptr);
    EXPECT_EQ(all->width(), 0);
    EXPECT_FALSE(surface.SavePng("unused.png"));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "nothing to save"));
}

}  // namespace
}  // namespace platform
