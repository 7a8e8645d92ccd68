/*
 * Checks the art generator by its output: the fixture runs it as a child process on a recipe, then
 * reads the written JSON description and PNG sheet back into a SpriteAtlas. Tests compare sprite
 * metadata and sample texels, or expect a failing exit and no output for bad recipes. Each fixture
 * test works in its own temporary directory, cleared before and after. The last test runs no
 * generator and loads the shipped catalogue instead. All of this is compiled when ART_GENERATOR is
 * defined, as that macro gives the command to run.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "platform/assets/AssetCatalogue.h"
#include "platform/assets/AssetReader.h"
#include "platform/assets/SpriteAtlas.h"
#include "platform/core/Log.h"
#include "platform/core/Runtime.h"
#include "platform/render/ImageCodec.h"

#ifdef ART_GENERATOR

namespace platform {
namespace {
namespace fs = std::filesystem;

// Runs the art generator on recipes of its own and reads back what it wrote, as the app would.
class GeneratedAtlasTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id and test name keep tests that run in parallel out of each other's
        // directories.
        out = fs::temp_directory_path() / ("art-" + std::to_string(::getpid()) + "-" +
                                           ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // Process ids are reused, so a run that was cut short may have left files under this name.
        // The directory is not created here; the first test relies on the generator to make it.
        fs::remove_all(out);
    }
    void TearDown() override { fs::remove_all(out); }

    int Generate(const fs::path& recipe) {
        // The quotes keep paths with spaces in one piece, and stderr is dropped because some tests
        // provoke errors on purpose.
        std::string command = std::string(ART_GENERATOR) + " --out '" + out.string() + "' '" +
                              recipe.string() + "' 2>/dev/null";
        // This is the raw status from std::system, not a plain exit code, so callers compare it
        // with zero and nothing else.
        return std::system(command.c_str());
    }
    std::shared_ptr<SpriteAtlas> Read(const std::string& name) {
        auto description = AssetReader::ReadFile((out / (name + ".json")).string());
        // Gives null when the generator wrote no description, which the caller checks with an
        // assertion.
        if (!description) return nullptr;
        std::string text(description->begin(), description->end());
        return SpriteAtlas::Parse(name, text, ImageCodec::LoadFile((out / (name + ".png")).string()));
    }
    // The texel at fractions (u, v) of the sprite, v up.
    static Color32 At(const Sprite& s, float u, float v) {
        // Scaling by width - 1 keeps u = 1 inside the sprite, and adding 0.5 rounds to the nearest
        // texel. For a width of 10 at x = 0, u = 0 gives 0, u = 0.5 gives 5 and u = 1 gives 9.
        int x = static_cast<int>(s.rect.x + u * (s.rect.width - 1) + 0.5f);
        int y = static_cast<int>(s.rect.y + v * (s.rect.height - 1) + 0.5f);
        return s.texture->GetPixel32(x, y);
    }

    fs::path fixtures{APP_ASSET_DIR "/../tests/fixtures/assets/art"};
    fs::path out;
};

TEST_F(GeneratedAtlasTest, DrawsEveryShapeWhereTheRecipeSays) {
    ASSERT_EQ(Generate(fixtures / "shapes.json"), 0);
    auto atlas = Read("shapes");
    ASSERT_NE(atlas, nullptr);
    std::vector<std::string> names;
    for (auto& s : atlas->sprites()) names.push_back(s->name);
    EXPECT_EQ(names, (std::vector<std::string>{"square", "lowerHalf", "ring", "fade", "star", "heart",
                                               "diamond", "label", "paw", "ghost"}));

    // Sprites keep their size, pivot and border, inside the sheet and apart from each other.
    const Texture2D& sheet = *atlas->texture();
    for (auto& a : atlas->sprites()) {
        EXPECT_GE(a->rect.x, 0);
        EXPECT_GE(a->rect.y, 0);
        EXPECT_LE(a->rect.xMax(), sheet.width());
        EXPECT_LE(a->rect.yMax(), sheet.height());
        for (auto& b : atlas->sprites()) {
            // Two rects are apart if one ends at or before the start of the other on either axis.
            // Touching is allowed, as xMax is exclusive: a sprite at 0 with width 4 ends at 4. The
            // first term skips comparing a sprite with itself.
            bool apart = a == b || a->rect.xMax() <= b->rect.x || b->rect.xMax() <= a->rect.x ||
                         a->rect.yMax() <= b->rect.y || b->rect.yMax() <= a->rect.y;
            EXPECT_TRUE(apart) << a->name << " overlaps " << b->name;
        }
    }
    const Sprite& square = *atlas->Find("square");
    EXPECT_EQ(square.rect.size(), (Vec2{10, 10}));
    EXPECT_EQ(square.pivot, (Vec2{0, 1}));
    EXPECT_EQ(square.border, (Borders{1, 2, 3, 4}));

    // Transparent texels are expected to be black too, since the loop below compares colour
    // channels even where alpha is 0.
    const Color32 clear{0, 0, 0, 0};
    struct Probe {
        const char* sprite;
        float u, v;
        Color32 expected;
    };
    // Points are chosen to catch misplaced or flipped drawing: lowerHalf is blue at v = 0.1 and
    // clear at 0.9, so an upside-down sheet would fail, and corner probes check that shapes do not
    // fill their box.
    const Probe probes[] = {
        {"square", 0, 0, {255, 0, 0, 255}},
        {"square", 1, 1, {255, 0, 0, 255}},
        {"lowerHalf", 0.5f, 0.1f, {0, 0, 255, 255}},
        {"lowerHalf", 0.5f, 0.9f, clear},
        {"ring", 0.5f, 0.5f, {255, 255, 255, 255}},
        {"ring", 0.5f, 0.97f, {0, 255, 0, 255}},
        {"ring", 0, 0, clear},
        {"star", 0.5f, 0.5f, {255, 255, 0, 255}},
        {"star", 0, 0, clear},
        {"heart", 0.5f, 0.5f, {255, 0, 255, 255}},
        {"heart", 0.5f, 0.95f, clear},
        {"heart", 0.1f, 0.1f, clear},
        {"heart", 0.5f, 0, clear},
        {"diamond", 0.5f, 0.5f, {0, 255, 255, 255}},
        {"diamond", 0.05f, 0.05f, clear},
        {"ghost", 0.5f, 0.5f, {255, 255, 255, 128}},
        {"ghost", 0, 0, clear},
    };
    for (const Probe& p : probes) {
        Color32 c = At(*atlas->Find(p.sprite), p.u, p.v);
        // A tolerance of 2 absorbs rounding in drawing and blending: an expected 128 accepts 126
        // to 130.
        EXPECT_NEAR(c.r, p.expected.r, 2) << p.sprite << " at " << p.u << ", " << p.v;
        EXPECT_NEAR(c.g, p.expected.g, 2) << p.sprite << " at " << p.u << ", " << p.v;
        EXPECT_NEAR(c.b, p.expected.b, 2) << p.sprite << " at " << p.u << ", " << p.v;
        EXPECT_NEAR(c.a, p.expected.a, 2) << p.sprite << " at " << p.u << ", " << p.v;
    }

    // The gradient runs from its first stop at the top to its last at the bottom.
    const Sprite& fade = *atlas->Find("fade");
    // The limits stop short of 255 and 0 because the outermost texels may lie slightly inside the
    // gradient's ends.
    EXPECT_GT(At(fade, 0.5f, 1).r, 245);
    EXPECT_LT(At(fade, 0.5f, 0).r, 10);
    EXPECT_GT(At(fade, 0.5f, 0.75f).r, At(fade, 0.5f, 0.25f).r);

    // Text is drawn in its colour; the emoji in its own colours.
    auto count = [&](const Sprite& s, auto predicate) {
        int n = 0;
        // Visits the texels of this sprite alone, offset by its place in the sheet, so neighbours
        // do not add to the count.
        for (int y = 0; y < s.rect.height; ++y)
            for (int x = 0; x < s.rect.width; ++x)
                if (predicate(s.texture->GetPixel32(static_cast<int>(s.rect.x) + x,
                                                    static_cast<int>(s.rect.y) + y)))
                    ++n;
        return n;
    };
    const Sprite& label = *atlas->Find("label");
    EXPECT_GT(count(label, [](Color32 c) { return c.a > 200 && c.r < 50; }), 100);
    // Faint edge texels count here as well, so smoothing may vary the alpha of the text but not
    // tint it.
    EXPECT_EQ(count(label, [](Color32 c) { return c.a > 0 && (c.r > 50 || c.g > 50 || c.b > 50); }), 0);
    const Sprite& paw = *atlas->Find("paw");
    // Red and blue more than 40 apart cannot come from black, white or grey, so a colour glyph
    // must have been drawn.
    EXPECT_GT(count(paw, [](Color32 c) { return c.a > 200 && std::abs(int(c.r) - int(c.b)) > 40; }), 100);
}

TEST_F(GeneratedAtlasTest, BadRecipeFailsAndWritesNothing) {
    // The recipe goes into a subdirectory because it is called broken.json, just like the
    // description the generator would write; side by side, the check for missing output would find
    // the recipe.
    fs::create_directories(out / "recipes");
    fs::path recipe = out / "recipes" / "broken.json";
    for (
        const char* text : {
            R"({ "sprites": [ { "name": "a", "size": [0, 10], "layers": [] } ] })",
            R"({ "sprites": [ { "name": "a", "size": [10, 10], "layers": [ { "shape": "blob" } ] } ] })",
            R"({ "sprites": [ { "name": "a", "size": [10, 10], "layers": [ { "shape": "text" } ] } ] })",
            R"({ "sprites": [ { "name": "a", "size": [4, 4], "layers": [] }, { "name": "a", "size": [4, 4], "layers": [] } ] })",
            R"({ "sprites": [ { "name": "a", "size": [4, 4], "layers": [ { "fill": { "stops": [] } } ] } ] })",
            R"({ "sprite": [] })",
        }) {
        SCOPED_TRACE(text);
        // The temporary stream closes at the end of the statement, so the text is on disk before
        // the generator starts, and opening it again replaces the previous case.
        std::ofstream(recipe) << text;
        EXPECT_NE(Generate(recipe), 0);
        EXPECT_FALSE(fs::exists(out / "broken.png"));
        EXPECT_FALSE(fs::exists(out / "broken.json"));
    }
}

TEST(ShippedArt, SampleAtlasLoadsThroughTheShippedCatalogue) {
    Runtime runtime;
    RecordingLog log;
    auto& catalogue = runtime.Service<AssetCatalogue>();
    // Default roots select the shipped assets rather than the test fixtures.
    ASSERT_TRUE(catalogue.Configure(AssetRoots{}));
    SpritePtr button = catalogue.LoadSprite("sample/button");
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->rect.size(), (Vec2{240, 96}));
    // Borders of 32 on each side leave a middle of 176 by 32 in the 240 by 96 button.
    EXPECT_EQ(button->border, (Borders{32, 32, 32, 32}));
    EXPECT_NE(catalogue.LoadSprite("sample/icon_paw"), nullptr);
    auto fonts = catalogue.LoadLabel("font");
    ASSERT_TRUE(fonts);
    // Looks at the first font, so the order of the catalogue matters here.
    EXPECT_EQ(fonts->front().Get<FontAsset>()->family, "WenQuanYi Micro Hei");
}

}  // namespace
}  // namespace platform

#endif
