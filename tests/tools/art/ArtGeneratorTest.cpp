/*
 * Runs the art generator as a command on small recipes and checks what it writes, by sampling
 * texels, comparing sizes and listing the output folder. A test calls Generate, which saves the
 * recipe and gives back the command's status; then ReadAtlas loads the sheet with its description,
 * and At picks a texel of one sprite. With --images the pictures are separate files and are read
 * directly. The tests are compiled only where ART_GENERATOR, the path of the command, is defined.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "platform/assets/AssetReader.h"
#include "platform/assets/SpriteAtlas.h"
#include "platform/core/Log.h"
#include "platform/render/ImageCodec.h"
#include "platform/services/TempFolder.h"

#ifdef ART_GENERATOR

namespace {

using namespace platform;

// Runs the generator on recipes written by the test and reads back what it drew.
class ArtGeneratorTest : public ::testing::Test {
protected:
    // The generator's exit code for `recipe` (JSON) saved as <name>.json.
    int Generate(const std::string& name, const std::string& recipe, bool images = false) {
        // The form of a non-zero status from std::system depends on the platform, so the tests
        // compare it only with zero. Dropping the error stream keeps the messages of deliberately
        // broken recipes out of the test log.
        folder.Put("recipes/" + name + ".json", recipe);
        std::string command = std::string(ART_GENERATOR) + (images ? " --images" : "") + " --out '" +
                              folder.File("out") + "' '" + folder.File("recipes/" + name + ".json") +
                              "' 2>/dev/null";
        return std::system(command.c_str());
    }
    std::shared_ptr<SpriteAtlas> ReadAtlas(const std::string& name) {
        // Needs a successful Generate of the same name without `images`, which leaves the .json
        // and .png pair.
        std::string description = folder.Get("out/" + name + ".json");
        return SpriteAtlas::Parse(name, description,
                                  ImageCodec::LoadFile(folder.File("out/" + name + ".png")));
    }
    // The texel at fractions (u, v) of the sprite, v up.
    static Color32 At(const Sprite& s, float u, float v) {
        // The sprite's place in the sheet is added because sprites share one texture. Scaling by
        // width - 1 keeps u = 1 on the last texel, and adding 0.5 before the cast rounds to the
        // nearest: u = 0.05 in a 40-wide sprite gives 1.95, so column 2.
        int x = static_cast<int>(s.rect.x + u * (s.rect.width - 1) + 0.5f);
        int y = static_cast<int>(s.rect.y + v * (s.rect.height - 1) + 0.5f);
        return s.texture->GetPixel32(x, y);
    }

    platform::test::TempFolder folder;
};

TEST_F(ArtGeneratorTest, BlendsRepeatsLinesHalosAndScaledCopies) {
    const char* recipe = R"({ "padding": 1, "sprites": [
      { "name": "atop", "size": [40, 40], "layers": [
          { "shape": "circle", "fill": "#FF0000" },
          { "shape": "rect", "rect": [0, 0, 20, 40], "fill": "#0000FF", "blend": "atop" } ] },
      { "name": "hole", "size": [40, 40], "layers": [
          { "shape": "rect", "fill": "#FFFFFF" },
          { "shape": "rect", "inset": 10, "fill": "#000000", "blend": "erase" } ] },
      { "name": "under", "size": [40, 40], "layers": [
          { "shape": "rect", "rect": [0, 0, 20, 40], "fill": "#FF0000" },
          { "shape": "rect", "fill": "#0000FF", "blend": "under" } ] },
      { "name": "dots", "size": [40, 40], "layers": [
          { "shape": "rect", "rect": [0, 0, 4, 4], "fill": "#00FF00", "repeat": [10, 20] } ] },
      { "name": "bricks", "size": [40, 40], "layers": [
          { "shape": "rect", "rect": [0, 0, 4, 4], "fill": "#00FF00", "repeat": [10, 20], "stagger": true } ] },
      { "name": "dashes", "size": [60, 10], "layers": [
          { "shape": "line", "vertices": [[0, 0.5], [1, 0.5]], "lineWidth": 4, "color": "#FF0000", "dash": [10, 10] } ] },
      { "name": "badge", "size": [40, 40], "layers": [
          { "shape": "circle", "inset": 12, "fill": "#0000FF",
            "halo": [ { "color": "#00FF00", "width": 4, "offset": [0, -10] }, { "color": "#FFFFFF", "width": 4 } ] } ] },
      { "name": "big", "size": [40, 20], "border": [8, 4, 8, 4], "layers": [
          { "shape": "rect", "rect": [0, 0, 20, 20], "fill": "#FF0000" },
          { "shape": "rect", "rect": [20, 0, 20, 20], "fill": "#0000FF" } ] },
      { "name": "small", "like": "big", "scale": 0.5, "pivot": [0, 0] }
    ] })";
    ASSERT_EQ(Generate("features", recipe), 0);
    auto atlas = ReadAtlas("features");
    ASSERT_NE(atlas, nullptr);

    const Color32 clear{0, 0, 0, 0}, red{255, 0, 0, 255}, green{0, 255, 0, 255}, blue{0, 0, 255, 255},
        white{255, 255, 255, 255};
    // In the 40-wide sprites u = 0.18 is column 7 and v = 0.55 is row 21. Plain copies start at
    // columns 0, 10, 20 and are 4 wide, so column 7 is empty; in the second staggered row they
    // start at 5, so it is filled. Along the 60-long line, columns 5, 15 and 25 fall in a dash, a
    // gap and the next dash.
    struct Probe {
        const char* sprite;
        // In the badge, v = 0.05 lies about 18 below the centre of a circle of radius 8, beyond
        // its 4-wide edge; only the halo moved down by 10 reaches it.
        float u, v;
        Color32 expected;
    } probes[] = {
        // Atop paints only over what is there, under only beneath it; erase cuts a hole.
        {"atop", 0.25f, 0.5f, blue},
        {"atop", 0.75f, 0.5f, red},
        {"atop", 0.02f, 0.02f, clear},
        {"under", 0.25f, 0.5f, red},
        {"under", 0.75f, 0.5f, blue},
        {"hole", 0.5f, 0.5f, clear},
        {"hole", 0.1f, 0.5f, white},
        // Copies every 10 across and 20 up; staggered rows shift by half a step.
        {"dots", 0.05f, 0.05f, green},
        {"dots", 0.3f, 0.05f, green},
        {"dots", 0.05f, 0.55f, green},
        {"dots", 0.18f, 0.05f, clear},
        {"dots", 0.05f, 0.3f, clear},
        {"bricks", 0.05f, 0.05f, green},
        {"bricks", 0.05f, 0.55f, clear},
        {"bricks", 0.18f, 0.55f, green},
        // A dashed line: on, off, on.
        {"dashes", 0.08f, 0.5f, red},
        {"dashes", 0.25f, 0.5f, clear},
        {"dashes", 0.42f, 0.5f, red},
        {"dashes", 0.08f, 0.05f, clear},
        // The white edge hugs the shape; the green one is pushed down by its offset.
        {"badge", 0.5f, 0.5f, blue},
        {"badge", 0.5f, 0.74f, white},
        {"badge", 0.5f, 0.05f, green},
        {"badge", 0.5f, 0.95f, clear},
        {"badge", 0.05f, 0.5f, clear},
        // The scaled copy keeps the picture at its own size.
        {"small", 0.2f, 0.5f, red},
        {"small", 0.8f, 0.5f, blue},
    };
    for (const Probe& p : probes) {
        Color32 c = At(*atlas->Find(p.sprite), p.u, p.v);
        SCOPED_TRACE(std::string(p.sprite) + " at " + std::to_string(p.u) + ", " + std::to_string(p.v));
        EXPECT_NEAR(c.r, p.expected.r, 8);
        EXPECT_NEAR(c.g, p.expected.g, 8);
        EXPECT_NEAR(c.b, p.expected.b, 8);
        EXPECT_NEAR(c.a, p.expected.a, 8);
    }
    // Size and borders halve with the scale, 40 x 20 to 20 x 10 and 8, 4 to 4, 2; the pivot is the
    // one the recipe gives the copy.
    const Sprite& small = *atlas->Find("small");
    EXPECT_EQ(small.rect.size(), (Vec2{20, 10}));
    EXPECT_EQ(small.border, (Borders{4, 2, 4, 2}));
    EXPECT_EQ(small.pivot, (Vec2{0, 0}));
}

TEST_F(ArtGeneratorTest, PictureSetsWriteOnePicturePerSpriteAndDropRemovedOnes) {
    auto set = [](const std::string& sprites) { return R"({ "sprites": [ )" + sprites + " ] }"; };
    const std::string paper = R"({ "name": "Paper", "size": [6, 4], "layers": [ { "fill": "#FFFFFF" } ] })";
    const std::string ink = R"({ "name": "Ink", "size": [3, 5], "layers": [ { "fill": "#000000" } ] })";
    ASSERT_EQ(Generate("pages", set(paper + ", " + ink), true), 0);
    // No pages.json or pages.png appears: with --images the sprites' names become the file names,
    // and the recipe's name goes only into the hidden .images file.
    EXPECT_EQ(folder.List("out"), (std::vector<std::string>{".pages.images", "Ink.png", "Paper.png"}));
    auto picture = ImageCodec::LoadFile(folder.File("out/Ink.png"));
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(picture->width(), 3);
    EXPECT_EQ(picture->height(), 5);
    EXPECT_EQ(picture->GetPixel32(1, 1), (Color32{0, 0, 0, 255}));

    // Another set in the same folder keeps its own pictures when this one loses a sprite.
    ASSERT_EQ(Generate("more", set(R"({ "name": "Extra", "size": [2, 2], "layers": [] })"), true), 0);
    ASSERT_EQ(Generate("pages", set(paper), true), 0);
    EXPECT_EQ(folder.List("out"),
              (std::vector<std::string>{".more.images", ".pages.images", "Extra.png", "Paper.png"}));
}

TEST_F(ArtGeneratorTest, MistakesInTheNewKeysFailTheRecipe) {
    // Besides an unknown blend and numbers out of range, the list covers wrong JSON types: dash as
    // text, and halo as an object where the first test gives an array.
    for (const char* layer : {
             R"({ "blend": "multiply" })",
             R"({ "repeat": [0, 0] })",
             R"({ "repeat": [-4, 2] })",
             R"({ "dash": "dotted" })",
             R"({ "halo": { "width": 4 } })",
             R"({ "halo": [ { "color": "#FFFFFF", "width": 200 } ] })",
             R"({ "shape": "line", "vertices": [[0, 0]] })",
         }) {
        SCOPED_TRACE(layer);
        std::string recipe =
            R"({ "sprites": [ { "name": "a", "size": [8, 8], "layers": [ )" + std::string(layer) + " ] } ] }";
        EXPECT_NE(Generate("broken", recipe), 0);
    }
    // Sprite a is valid here, so the failure must come from b: an unknown source, a zero scale, or
    // a copy that also brings layers.
    for (const char* sprite : {
             R"({ "name": "b", "like": "nobody" })",
             R"({ "name": "b", "like": "a", "scale": 0 })",
             R"({ "name": "b", "like": "a", "layers": [] })",
         }) {
        SCOPED_TRACE(sprite);
        std::string recipe = R"({ "sprites": [ { "name": "a", "size": [8, 8], "layers": [] }, )" +
                             std::string(sprite) + " ] }";
        EXPECT_NE(Generate("broken", recipe), 0);
    }
    // A refused recipe must leave no output behind, not even part of it.
    EXPECT_TRUE(folder.List("out").empty());
}

}  // namespace

#endif
