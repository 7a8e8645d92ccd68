/*
 * Loads the shipped assets the way the application does and checks that the content fits its use.
 * The fixture configures the real catalogue, Preload steps frames until ResourcesManager reports
 * 100, and the tests then fetch assets through its getters. One test goes through the list of
 * names kept with the configuration, in both languages; the others read the tables and inspect
 * texels or filter results, since a picture can load and still be cut wrongly for its purpose.
 * Lookups are meaningful only after Preload has finished.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>

#include <nlohmann/json.hpp>

#include "data/ConfigManager.h"
#include "data/Lang.h"
#include "framework/ResourcesManager.h"
#include "support/AppFixture.h"

using namespace platform;

namespace {

using RM = ResourcesManager;

// The names the shipped configuration points at, as kept beside it.
struct NamedAssets {
    std::vector<std::pair<std::string, std::string>> sprites;  // atlas, sprite
    std::vector<std::string> textures;
    std::vector<std::string> materials;

    // Parses without exceptions: an unreadable or malformed file leaves the lists empty, and the
    // test that uses them asserts first that they are not.
    static NamedAssets Read() {
        std::ifstream file(std::string(APP_ASSET_DIR) + "/config/config_names.json");
        auto doc = nlohmann::json::parse(file, nullptr, false);
        NamedAssets names;
        if (doc.is_discarded()) return names;
        for (const auto& key : doc.value("sprites", nlohmann::json::array())) {
            std::string text = key.get<std::string>();
            // Splits "atlas/sprite" at the first slash: "Store_Item/Icon_Coin" gives "Store_Item"
            // and "Icon_Coin".
            size_t slash = text.find('/');
            names.sprites.emplace_back(text.substr(0, slash), text.substr(slash + 1));
        }
        names.textures = doc.value("textures", std::vector<std::string>{});
        names.materials = doc.value("materials", std::vector<std::string>{});
        return names;
    }
};

// Labels whose every catalogue group is a folder not in the tree yet, leaving out the labels of the
// content checked here. The yard's objects arrive with their own screens; until then the preload's
// "no assets with label" for them says nothing about this content.
std::set<std::string> LabelsStillToArrive() {
    const std::set<std::string> checkedHere = {"font",    "atlas",  "background",
                                               "texture", "config", "material"};
    AssetRoots roots;
    std::ifstream file(roots.assets + "/" + roots.catalogueFile);
    auto doc = nlohmann::json::parse(file, nullptr, false);
    // Several groups may share a label, so both outcomes are collected before any label is judged.
    std::set<std::string> missing, present;
    for (const auto& group : doc.value("groups", nlohmann::json::array())) {
        std::vector<std::string> labels = group.value("labels", std::vector<std::string>{});
        // A group may name a list of labels, a single one, or both.
        if (group.contains("label")) labels.push_back(group.value("label", ""));
        std::string root = group.value("root", "assets") == "generated" ? roots.generated : roots.assets;
        // Only a group that names a folder can be waiting for it; any other counts as arrived.
        bool arrived = !group.contains("folder") ||
                       std::filesystem::is_directory(root + "/" + group.value("folder", ""));
        for (const auto& label : labels) (arrived ? present : missing).insert(label);
    }
    // One arrived group is enough to drop a label. If "yard1" had one group present and one
    // absent, it would be in both sets, and an error about it would be a real one.
    std::set<std::string> labels;
    for (const auto& label : missing)
        if (!present.count(label) && !checkedHere.count(label)) labels.insert(label);
    return labels;
}

bool StartsWith(std::string_view text, std::string_view prefix) {
    return text.substr(0, prefix.size()) == prefix;
}

// What the screens call for a sprite of this atlas; the plain lookup for the rest.
SpritePtr LookUpAsTheScreensDo(const std::string& atlas, const std::string& name) {
    if (atlas == "background") return RM::GetBackground(name);
    // A cover's atlas is named after the cover, so comparing the two names recognises it and its
    // size: "X/X_Small" is the small picture of cover X. These getters need only the cover's name.
    if (name == atlas) return RM::GetCoverSprite(atlas);
    if (name == atlas + "_Small") return RM::GetSmallCoverSprite(atlas);
    if (name == atlas + "_Medium") return RM::GetCoverUISprite(atlas);
    // The rarity getters receive just the sprite name and work out the atlas themselves; that is
    // the step the comparison with the plain lookup puts to the test.
    if (StartsWith(atlas, "PhotoFrame_UI_")) return RM::GetPhotoFrameUISprite(name);
    if (StartsWith(atlas, "ColorBrush_UI_")) return RM::GetColorBrushUISprite(name);
    if (StartsWith(atlas, "Brush_UI_")) return RM::GetBrushUISprite(name);
    if (atlas == "Accountbook_Kind") return RM::GetChargeSprite(name);
    if (atlas == "Accountbook_Background") return RM::GetAccountbookBGSprite(name);
    if (atlas == "PhotoFilter") return RM::GetFilterSprite(name);
    if (atlas == "PhotoShape_UI") return RM::GetShapeUISprite(name);
    if (atlas == "Yard_Reward_Animal") return RM::GetYardRewardAnimalSprite(name);
    if (atlas == "Yard_Reward_Thing") return RM::GetYardRewardThingSprite(name);
    if (atlas == "Yard_Reward_Courtyard") return RM::GetYardRewardCourtyardSprite(name);
    if (atlas == "Yard_Background") return RM::GetYardSprite(name);
    if (atlas == "Achievement_Icon") return RM::GetAchievementSprite(name);
    // Stickers and tapes are asked for with their atlas, which comes from the table row.
    if (StartsWith(atlas, "Sticker_")) return RM::GetStickerSprite(atlas, name);
    if (atlas == "Notepad_Tape") return RM::GetTapeUISprite(atlas, name);
    return RM::GetSprite(atlas, name);
}

// The texel at fractions (u, v) of a texture, v up.
Color32 At(const Texture2D& t, float u, float v) {
    // Scaling by size minus one and rounding keeps both ends inside: with width 101, u = 1 gives
    // texel 100 and u = 0.5 gives texel 50.
    return t.GetPixel32(static_cast<int>(u * (t.width() - 1) + 0.5f),
                        static_cast<int>(v * (t.height() - 1) + 0.5f));
}

// Texels of the rectangle [u0, u1) × [v0, v1) (fractions) that pass `test`.
template <class Test>
int Count(const Texture2D& t, Test test, float u0 = 0, float v0 = 0, float u1 = 1, float v1 = 1) {
    int n = 0;
    // The upper bounds are exclusive, so neighbouring rectangles share no texel: at height 64 the
    // lower half covers rows 0 to 31 and the upper half rows 32 to 63.
    for (int y = static_cast<int>(v0 * t.height()); y < static_cast<int>(v1 * t.height()); ++y)
        for (int x = static_cast<int>(u0 * t.width()); x < static_cast<int>(u1 * t.width()); ++x)
            if (test(t.GetPixel32(x, y))) ++n;
    return n;
}

bool Painted(Color32 c) {
    return c.a > 0;
}
bool Clear(Color32 c) {
    return c.a == 0;
}
bool OpaqueWhite(Color32 c) {
    return c == Color32{255, 255, 255, 255};
}
// Masks and line brushes carry coverage only: their colour comes from elsewhere.
bool PaintedNotWhite(Color32 c) {
    // Fully clear texels are skipped, since their colour does not show, and channels from 250 up
    // pass as white to allow for small deviations.
    return c.a > 0 && (c.r < 250 || c.g < 250 || c.b < 250);
}

// The shipped catalogue, preloaded as the application does at start-up.
class ContentAssetsTest : public app::test::AppFixture {
protected:
    void SetUp() override {
        // The base comes first, because it sets up the runtime whose catalogue is configured next.
        AppFixture::SetUp();
        ASSERT_TRUE(runtime->Service<AssetCatalogue>().Configure(AssetRoots{}));
        manager = RM::Instance();
    }

    // Runs the preload in `language` to its end; the error lines it logged, but for content that
    // has not arrived yet.
    std::vector<std::string> Preload(const std::string& language) {
        // The language is set before the preload starts, so that all of the load runs in it.
        Lang::SetLangCode(language);
        // Drops the lines of an earlier preload, so the returned errors belong to this language
        // only.
        log.Clear();
        manager->Init();
        manager->PreLoad();
        // count is the progress in percent. The cap of 1000 frames turns a load that hangs into a
        // failed check instead of an endless loop.
        for (int frame = 0; frame < 1000 && manager->count < 100; ++frame) Step();
        EXPECT_EQ(manager->count, 100) << "the preload did not finish";
        std::set<std::string> expected;
        // The match is on the whole message, so this text has to stay the same as the one the
        // preload logs.
        for (const auto& label : LabelsStillToArrive()) expected.insert("no assets with label " + label);
        std::vector<std::string> errors;
        for (const auto& line : log.lines())
            if (line.level == LogLevel::Error && !expected.count(line.text)) errors.push_back(line.text);
        return errors;
    }

    // Read anew for every test, as each test gets its own fixture object.
    NamedAssets names{NamedAssets::Read()};
    // Borrowed from RM::Instance in SetUp; the fixture does not own it.
    RM* manager{nullptr};
};

TEST_F(ContentAssetsTest, EveryNamedAssetIsFoundThroughTheApplicationsLookups) {
    // With empty lists the loops below would pass without checking anything.
    ASSERT_FALSE(names.sprites.empty());
    ASSERT_FALSE(names.textures.empty());
    ASSERT_FALSE(names.materials.empty());
    for (const char* language : {"zh", "en"}) {
        SCOPED_TRACE(language);
        EXPECT_EQ(Preload(language), std::vector<std::string>{});
        for (const auto& [atlas, name] : names.sprites) {
            SpritePtr sprite = LookUpAsTheScreensDo(atlas, name);
            ASSERT_NE(sprite, nullptr) << atlas << "/" << name;
            // Comparing pointers shows that the screen's getter reached this very sprite, not
            // merely one with the same name in another atlas.
            EXPECT_EQ(sprite, RM::GetSprite(atlas, name)) << atlas << "/" << name;
            EXPECT_GT(sprite->rect.width, 0) << atlas << "/" << name;
        }
        for (const auto& name : names.textures) EXPECT_NE(RM::GetTexture(name), nullptr) << name;
        for (const auto& name : names.materials) EXPECT_NE(RM::GetMaterial(name), nullptr) << name;
        // Wallet pictures are chosen by index, 0 to 7, and the two names further down are fixed;
        // they are checked apart from the list.
        for (int wallet = 0; wallet < 8; ++wallet) EXPECT_NE(RM::GetWalletSprite(wallet), nullptr) << wallet;
        EXPECT_NE(RM::GetBackground("Pic_Nothing_Backgrand"), nullptr);
        EXPECT_NE(RM::GetTexture("Pic_White"), nullptr);
    }
}

TEST_F(ContentAssetsTest, PhotoFramesShapesAndThumbnailsAreCutForTheirUse) {
    Preload("en");
    // The preload brings in the assets; the rows that name them are available only once the tables
    // are initialised.
    ASSERT_TRUE(ConfigManager::Instance().Init());
    ASSERT_FALSE(ConfigManager::dataPhotoFrames.datas.empty());
    for (const auto& row : ConfigManager::dataPhotoFrames.datas) {
        SCOPED_TRACE(row->texture);
        auto frame = RM::GetTexture(row->texture), mask = RM::GetTexture(row->alphaTex);
        ASSERT_TRUE(frame && mask);
        // The cut samples both at the same texel, so they must be the same size.
        EXPECT_EQ(frame->width(), mask->width());
        EXPECT_EQ(frame->height(), mask->height());
        EXPECT_TRUE(Clear(At(*frame, 0.5f, 0.5f))) << "the photo shows through the frame's window";
        // Five percent up from the bottom edge, in the middle, lies the border, which must be
        // fully opaque.
        EXPECT_EQ(At(*frame, 0.5f, 0.05f).a, 255) << "the frame has a border";
        // The mask is the reverse of the frame: opaque white where the photo stays and clear in
        // the corner, where it is cut away.
        EXPECT_TRUE(OpaqueWhite(At(*mask, 0.5f, 0.5f)));
        EXPECT_TRUE(Clear(At(*mask, 0, 0)));
        EXPECT_EQ(Count(*mask, PaintedNotWhite), 0);
    }
    for (const auto& row : ConfigManager::dataPhotoShapes.datas) {
        SCOPED_TRACE(row->texture);
        auto mask = RM::GetTexture(row->texture);
        ASSERT_NE(mask, nullptr);
        EXPECT_TRUE(OpaqueWhite(At(*mask, 0.5f, 0.5f)));
        // Two opposite corners are tested, so a shape that fills the whole square or is shifted
        // into one corner fails.
        EXPECT_TRUE(Clear(At(*mask, 0, 0)) && Clear(At(*mask, 1, 1)));
        EXPECT_EQ(Count(*mask, PaintedNotWhite), 0);
    }
    for (const auto& row : ConfigManager::dataNotes.datas) {
        SCOPED_TRACE(row->icon);
        auto thumbnail = RM::GetTexture(row->icon);
        ASSERT_NE(thumbnail, nullptr);
        EXPECT_GT(thumbnail->height(), thumbnail->width()) << "a page preview stands upright";
        EXPECT_EQ(At(*thumbnail, 0.5f, 0.5f).a, 255);
    }
}

TEST_F(ContentAssetsTest, StrokeTexturesSuitTheirBrushes) {
    Preload("en");
    ASSERT_TRUE(ConfigManager::Instance().Init());
    // A four-stamp stroke walks the quadrants of a 2 × 2 sheet: each must hold a stamp.
    auto expectFourStamps = [](const Texture2D& sheet) {
        // Even sides let the sheet be halved on a texel boundary, so no stamp loses a row or
        // column to its neighbour.
        EXPECT_EQ(sheet.width() % 2, 0);
        EXPECT_EQ(sheet.height() % 2, 0);
        // More than a tenth of each quadrant must be painted: in a 128 × 128 sheet a quadrant has
        // 4096 texels, so at least 410.
        int quarter = sheet.width() * sheet.height() / 4;
        for (auto [u, v] : {std::pair{0.0f, 0.0f}, {0.5f, 0.0f}, {0.0f, 0.5f}, {0.5f, 0.5f}})
            EXPECT_GT(Count(sheet, Painted, u, v, u + 0.5f, v + 0.5f), quarter / 10)
                << "quadrant " << u << ", " << v;
    };
    for (const auto& row : ConfigManager::dataLineItems.datas) {
        SCOPED_TRACE(row->image);
        auto texture = RM::GetBrushTexture(row->image);
        ASSERT_NE(texture, nullptr);
        EXPECT_EQ(Count(*texture, PaintedNotWhite), 0) << "a line brush is tinted by the stroke's colour";
        EXPECT_GT(Count(*texture, Painted), 0);
        // A mix of 1 selects the four-stamp stroke; other brushes need only some paint anywhere.
        if (row->mix == 1) expectFourStamps(*texture);
    }
    for (const auto& row : ConfigManager::dataPenItems.datas) {
        SCOPED_TRACE(row->image);
        auto texture = RM::GetColorBrushTexture(row->image);
        ASSERT_NE(texture, nullptr);
        EXPECT_GT(Count(*texture, PaintedNotWhite), 0) << "a pen carries its own colours";
        if (row->mix == 1) expectFourStamps(*texture);
    }
    for (const auto& row : ConfigManager::dataTapeItems.datas) {
        SCOPED_TRACE(row->image);
        auto texture = RM::GetTapeTexture(row->atlas, row->image);
        ASSERT_NE(texture, nullptr);
        // Repeated along the strip at its own aspect: a strip, with no gap at either end.
        EXPECT_GE(texture->width(), 2 * texture->height());
        // Looks at the outer hundredth on the left, then on the right: at width 512, columns 0 to
        // 4 and 506 to 511. The top and bottom tenths are left out, so a tape may have uneven long
        // edges.
        EXPECT_EQ(Count(*texture, Clear, 0, 0.1f, 0.01f, 0.9f), 0);
        EXPECT_EQ(Count(*texture, Clear, 0.99f, 0.1f, 1, 0.9f), 0);
    }
}

TEST_F(ContentAssetsTest, FiltersChangeColoursAsTheirNamesSay) {
    Preload("en");
    // The muted colour has unequal channels and an alpha of 0.8, so a filter that resets alpha to
    // 1 is caught; the grey shows a tint that a coloured input could hide.
    const Color muted{0.6f, 0.45f, 0.35f, 0.8f}, grey{0.5f, 0.5f, 0.5f, 1};
    // The spread between the strongest and weakest channel: 0.25 for the muted colour, 0 for the
    // grey.
    auto saturation = [](Color c) { return std::max({c.r, c.g, c.b}) - std::min({c.r, c.g, c.b}); };
    struct Case {
        const char* material;
        std::vector<Color> inputs;
        // Each rule compares the colours before and after instead of fixing exact results, so a
        // filter can be retuned as long as its character stays.
        std::function<bool(Color in, Color out)> holds;
        const char* what;
    } cases[] = {
        {"PhotoFilter_Original",
         {muted, grey},
         [](Color in, Color out) { return in == out; },
         "keeps every colour"},
        {"PhotoFilter_Gray",
         {muted},
         [](Color, Color out) { return out.r == out.g && out.g == out.b; },
         "makes greys"},
        {"PhotoFilter_Warm",
         {muted, grey},
         [](Color in, Color out) { return out.r - out.b > in.r - in.b; },
         "adds red over blue"},
        {"PhotoFilter_Cool",
         {muted, grey},
         [](Color in, Color out) { return out.b - out.r > in.b - in.r; },
         "adds blue over red"},
        {"PhotoFilter_Vintage",
         {grey},
         [](Color, Color out) { return out.r > out.g && out.g > out.b; },
         "tints greys brown"},
        {"PhotoFilter_Fresh",
         {muted},
         [&](Color in, Color out) {
             // Both must rise: the spread above 0.25 and the channel sum above 1.4. The grey is
             // not among the inputs, as it has no saturation to strengthen.
             return saturation(out) > saturation(in) && out.r + out.g + out.b > in.r + in.g + in.b;
         },
         "brightens and saturates"},
    };
    for (const auto& c : cases) {
        auto material = RM::GetMaterial(c.material);
        ASSERT_NE(material, nullptr) << c.material;
        for (Color in : c.inputs) {
            Color out = material->Apply(in);
            EXPECT_TRUE(c.holds(in, out)) << c.material << " " << c.what;
            EXPECT_EQ(out.a, in.a) << c.material << " keeps the photo's alpha";
        }
    }
}

}  // namespace
