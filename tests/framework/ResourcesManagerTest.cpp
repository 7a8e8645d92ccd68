/*
 * Runs the resource preload against a small set of made-up assets and checks its progress, its
 * choices and the lookups that follow. SetUp puts the files and the catalogue in place before it
 * fetches the manager, and Preload then steps frames until the count reaches 100. The loaded
 * pictures and templates end up in static dictionaries, which the lookups read, so the tests call
 * Preload first and call it again after changing the language or the yard scene.
 */
#include <gtest/gtest.h>

#include "framework/ResourcesManager.h"
#include "platform/services/Preferences.h"
#include "support/AppFixture.h"

using namespace platform;

namespace {

// Groups carry a label, a kind and either a folder or a list of files. The two yard groups are
// there so that the tests can tell which one a preload picked.
const char* kCatalogue = R"({
  "groups": [
    { "label": "atlas", "kind": "atlas", "folder": "atlas" },
    { "label": "background", "kind": "sprite", "folder": "backgrounds" },
    { "label": "texture", "kind": "texture", "folder": "textures" },
    { "label": "config", "kind": "text", "files": [ "config/config.json" ] },
    { "label": "yard1", "kind": "template", "folder": "yard1" },
    { "label": "yard3", "kind": "template", "folder": "yard3" }
  ]
})";

// A printf pattern taking the atlas name, the picture's base name and the first sprite's name, in
// that order. The 8 × 4 picture is split into two 4 × 4 sprites, and the right half is called
// Other in each atlas.
const char* kAtlas = R"({ "name": "%s", "texture": "%s.png", "size": [ 8, 4 ],
  "sprites": [ { "name": "%s", "rect": [ 0, 0, 4, 4 ] }, { "name": "Other", "rect": [ 4, 0, 4, 4 ] } ] })";

class ResourcesManagerTest : public app::test::AppFixture {
protected:
    void SetUp() override {
        AppFixture::SetUp();
        PutAtlas("Accountbook_Kind", "Pic_Wallet_Repayment");
        PutAtlas("PhotoFrame_UI_SSR", "PhotoFrameSSR_3");
        PutPng("backgrounds/Paper.png");
        // The two variants differ in width so the test can tell which one was kept.
        PutPng("textures/Title_zh.png", 2, 4);
        PutPng("textures/Title_en.png", 3, 4);
        PutPng("textures/Plain.png");
        assets.Put("config/config.json", "{}");
        assets.Put("yard1/Tree1.json", R"({ "name": "Tree1" })");
        assets.Put("yard3/Tree3.json", R"({ "name": "Tree3" })");
        UseAssets(kCatalogue);
        manager = ResourcesManager::Instance();
    }

    void PutAtlas(const std::string& name, const std::string& sprite) {
        // snprintf cuts the text at the buffer's size, so a much longer pattern or name needs a
        // larger buffer to stay valid JSON.
        char json[512];
        std::snprintf(json, sizeof json, kAtlas, name.c_str(), name.c_str(), sprite.c_str());
        assets.Put("atlas/" + name + ".json", json);
        PutPng("atlas/" + name + ".png", 8, 4);
    }

    // Runs the preload to its end, recording the count and tip at every frame.
    std::vector<std::pair<int, std::string>> Preload() {
        std::vector<std::pair<int, std::string>> seen;
        manager->Init();
        manager->PreLoad();
        // The limit of 200 frames keeps a stalled preload from hanging the test. A pair is stored
        // only when the count changes, and the final one is added after the loop, which ends
        // before it could record 100. After a stall the last count would therefore appear twice.
        for (int frame = 0; frame < 200 && manager->count < 100; ++frame) {
            if (seen.empty() || seen.back().first != manager->count)
                seen.emplace_back(manager->count, manager->Tip());
            Step();
        }
        seen.emplace_back(manager->count, manager->Tip());
        return seen;
    }

    ResourcesManager* manager{nullptr};
};

TEST_F(ResourcesManagerTest, PreloadStepsCountsAndTips) {
    // The expected tips are English, so the language is fixed before the preload starts.
    Lang::SetLangCode("en");
    auto seen = Preload();
    std::vector<std::pair<int, std::string>> expected{
        {0, ""},
        {10, "Loading artwork…"},
        {20, "Loading backgrounds…"},
        {30, "Loading textures…"},
        {40, "Reading settings…"},
        {50, "Loading journal templates…"},
        {60, "Loading template pictures…"},
        {70, "Loading template pictures…"},
        {80, "Loading template pictures…"},
        {90, "Setting up the yard…"},
        {100, "Setting up the yard…"},
    };
    EXPECT_EQ(seen, expected);
    EXPECT_NE(ResourcesManager::GetBackground("Paper"), nullptr);
    EXPECT_NE(manager->GetConfigAsset("config"), nullptr);
    EXPECT_NE(ResourcesManager::GetYardItem("Tree1"), nullptr);

    // A restart shows the last tip until the fonts have loaded again.
    manager->Init();
    manager->PreLoad();
    EXPECT_EQ(manager->count, 0);
    EXPECT_EQ(manager->Tip(), "Setting up the yard…");
}

TEST_F(ResourcesManagerTest, TextureLanguageRule) {
    struct Case {
        const char* code;
        int titleWidth;  // 2: the "_zh" variant, 3: the "_en" one
    } cases[] = {{"zh-TW", 2}, {"zh", 2}, {"en", 3}, {"jp", 3}, {"ja", 3}};
    // Both codes that start with zh get the Chinese picture and the others get the English one.
    // The chosen picture is stored without its suffix, so callers ask for Title in either
    // language.
    for (auto& c : cases) {
        Lang::SetLangCode(c.code);
        Preload();
        auto& textures = ResourcesManager::textureDictionary;
        ASSERT_TRUE(textures.count("Title")) << c.code;
        EXPECT_EQ(textures["Title"]->width(), c.titleWidth) << c.code;
        EXPECT_FALSE(textures.count("Title_zh") || textures.count("Title_en")) << c.code;
        EXPECT_TRUE(textures.count("Plain")) << c.code;
    }
}

TEST_F(ResourcesManagerTest, YardLabelFromTheStoredScene) {
    Preload();
    EXPECT_TRUE(ResourcesManager::yardDictionary.count("Tree1"));
    // The stored scene number selects the yard group: 3 loads yard3. The second preload replaces
    // the dictionary instead of adding to it, which is why Tree1 is gone afterwards.
    Preferences::Get().SetInt("YardScene", 3);
    Preload();
    EXPECT_TRUE(ResourcesManager::yardDictionary.count("Tree3"));
    EXPECT_FALSE(ResourcesManager::yardDictionary.count("Tree1"));
}

TEST_F(ResourcesManagerTest, LookupsAndTheirLogLines) {
    Preload();
    // Drops what the preload logged, so that the checks for an empty log cover the lookups alone.
    log.Clear();
    EXPECT_NE(ResourcesManager::GetWalletSprite(7), nullptr);
    EXPECT_EQ(ResourcesManager::GetWalletSprite(8), nullptr);
    EXPECT_EQ(ResourcesManager::GetWalletSprite(-1), nullptr);
    EXPECT_TRUE(log.lines().empty());

    EXPECT_NE(ResourcesManager::GetPhotoFrameUISprite("PhotoFrameSSR_3"), nullptr);
    EXPECT_EQ(ResourcesManager::GetPhotoFrameUISprite("Frame_3"), nullptr);
    EXPECT_TRUE(log.lines().empty());

    // Each lookup misses on purpose and must leave exactly one line. Missing sprites, textures and
    // materials are errors, the other misses are only information, and an empty sprite name is
    // reported before any search by key. The text is compared whole, so the trailing spaces in
    // some lines count.
    struct Case {
        std::function<bool()> lookup;
        LogLevel level;
        const char* line;
    } cases[] = {
        {[] { return !ResourcesManager::GetSprite("A", ""); }, LogLevel::Info, "sprite name is null"},
        {[] { return !ResourcesManager::GetSprite("A", "b"); }, LogLevel::Error, "can not find sprite A/b"},
        {[] { return !ResourcesManager::GetTexture("T"); }, LogLevel::Error, "can not find texture T"},
        {[] { return !ResourcesManager::GetMaterial("M"); }, LogLevel::Error, "can not find material M"},
        {[] { return !ResourcesManager::GetFont("F"); }, LogLevel::Info, "can not find font F"},
        {[&] { return !manager->GetConfigAsset("X"); }, LogLevel::Info, "configX not loaded "},
        {[] { return !ResourcesManager::GetTemplate("P"); }, LogLevel::Info, "template P not loaded "},
        {[] { return !ResourcesManager::GetYardItem("Y"); }, LogLevel::Info,
         "<color=#FF0000>庭院资源 Y 未找到，请检查配置表或者资源 </color>"},
    };
    for (auto& c : cases) {
        log.Clear();
        EXPECT_TRUE(c.lookup()) << c.line;
        ASSERT_EQ(log.lines().size(), 1u) << c.line;
        EXPECT_EQ(log.lines()[0].level, c.level) << c.line;
        EXPECT_EQ(log.lines()[0].text, c.line);
    }
    log.Clear();
    EXPECT_EQ(ResourcesManager::GetImageData("none"), nullptr);
    EXPECT_TRUE(log.lines().empty());
}

TEST_F(ResourcesManagerTest, ConversionsGiveNewTexturesOfTheSpriteRectangle) {
    Preload();
    auto sprite = ResourcesManager::GetSprite("Accountbook_Kind", "Other");
    ASSERT_NE(sprite, nullptr);
    auto a = ResourcesManager::SpriteToTexture(sprite);
    auto b = ResourcesManager::SpriteToTexture(sprite);
    ASSERT_NE(a, nullptr);
    EXPECT_NE(a, b);
    EXPECT_EQ(a->width(), 4);
    // Other starts at x = 4 in the atlas, so pixel (0, 0) of the new texture has to equal atlas
    // pixel (4, 0).
    EXPECT_EQ(a->GetPixel32(0, 0), sprite->texture->GetPixel32(4, 0));
    auto s = ResourcesManager::TextureToSprite(a);
    // The sprite gets a texture of its own, not the one passed in.
    EXPECT_NE(s->texture, a);
    EXPECT_EQ(s->pivot, (Vec2{0.5f, 0.5f}));
}

}  // namespace
