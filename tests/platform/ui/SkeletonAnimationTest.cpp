/*
 * Plays animations parsed from a small JSON text and checks their timing, the sprite and pose they
 * give, and what is drawn. Time comes from runtime frames of 1/64 second, multiplied by the
 * runtime's time scale and the component's own. Several components can share one set of skeleton
 * data while each keeps its own tracks. Drawing goes to a recorder that keeps the image rectangles
 * and the transform, so no real rendering is needed.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/Log.h"
#include "platform/core/Node.h"
#include "platform/core/Runtime.h"
#include "platform/render/NullPainter.h"
#include "platform/ui/SkeletonAnimation.h"

namespace platform {
namespace {

// Records the images drawn and the transform they were drawn with.
class ImageRecorder : public NullPainter {
public:
    struct Image {
        Rect src;
        Rect dst;
        Affine2D transform;
    };
    std::vector<Image> images;

    void SetTransform(const Affine2D& m) override { m_transform = m; }
    void DrawImage(const Texture2D&, Rect src, Rect dst, Color, const Material*) override {
        images.push_back({src, dst, m_transform});
    }

private:
    Affine2D m_transform{};
};

// Each animation covers a different case: walk loops and has only frames, hop has only transform
// keys and ends after half a second, and sleep names its sprite with the atlas prefix where walk
// leaves it out. The last hop key gives no rotation, which the drawing test relies on.
const char* kCat = R"({ "name": "cat", "atlas": "cat", "animations": [
    { "name": "walk", "duration": 1.0, "loop": true,
      "frames": [ { "time": 0, "sprite": "walk0" }, { "time": 0.5, "sprite": "walk1" } ] },
    { "name": "hop", "duration": 0.5,
      "transform": [ { "time": 0, "position": [0, 0] }, { "time": 0.25, "position": [0, 40], "rotation": 90 },
                     { "time": 0.5, "position": [0, 0], "scale": 2 } ] },
    { "name": "sleep", "duration": 2.0, "frames": [ { "time": 0, "sprite": "cat/sleep" } ] } ] })";

class SkeletonAnimationTest : public ::testing::Test {
protected:
    SpritePtr MakeSprite(std::string_view name) {
        // Each sprite gets the next 8-pixel cell of the sheet, so source rectangles tell sprites
        // apart. The sheet is 32 wide and has room for four.
        float x = static_cast<float>(sprites.size()) * 8;
        sprites.push_back(Sprite::Create(sheet, {x, 0, 8, 8}, {0.5f, 0.5f}, std::string(name)));
        return sprites.back();
    }
    SkeletonAnimation* Add(const std::string& name) {
        auto* a = Node::New(name)->AddComponent<SkeletonAnimation>();
        a->SetSkeletonData(data);
        return a;
    }
    void TickFrames(int n) {
        // 1/64 is exact in binary, so 32 frames make exactly half a second and key times are hit
        // without rounding error.
        for (int i = 0; i < n; ++i) runtime.Tick(1.0 / 64);
    }

    Runtime runtime;
    TexturePtr sheet{Texture2D::Create(32, 8)};
    std::vector<SpritePtr> sprites;
    // Must stay below sheet and sprites: members are initialised in declaration order, and parsing
    // calls MakeSprite, which uses both. Only names under "cat/" resolve, so a bare "walk0" is
    // found only when it is asked for with the atlas name in front.
    SkeletonDataPtr data{SkeletonData::Parse("cat", kCat, [this](std::string_view name) {
        return name.starts_with("cat/") ? MakeSprite(name.substr(4)) : nullptr;
    })};
};

TEST_F(SkeletonAnimationTest, AdvancesByScaledTimeTimesItsOwnScale) {
    struct Case {
        float runtimeScale;
        float ownScale;
        int framesToComplete;
    };
    // Hop lasts 0.5 s, which is 32 frames at normal speed, and the count is 32 divided by both
    // scales: 32 / (0.5 × 0.5) = 128 for the last case.
    for (const Case c : {Case{1, 1, 32}, Case{0.5f, 1, 64}, Case{1, 2, 16}, Case{0.5f, 0.5f, 128}}) {
        SCOPED_TRACE(testing::Message() << c.runtimeScale << " x " << c.ownScale);
        runtime.SetTimeScale(c.runtimeScale);
        SkeletonAnimation* a = Add("Cat");
        a->SetTimeScale(c.ownScale);
        int completedAt = 0, frame = 0;
        a->SetAnimation(0, "hop", false)->onComplete = [&](const std::string&) { completedAt = frame; };
        // The limit lies above the slowest case, 128, and ends the loop if completion is never
        // reported. Frames count from 1, so completedAt == 0 means not completed yet.
        while (frame < 200 && completedAt == 0) {
            ++frame;
            TickFrames(1);
        }
        EXPECT_EQ(completedAt, c.framesToComplete);
        // Removed before the next case, since the callback holds references to this round's local
        // variables.
        a->node()->DestroyImmediate();
    }
}

TEST_F(SkeletonAnimationTest, ComponentsOverTheSameDataKeepTheirOwnState) {
    SkeletonAnimation* first = Add("First");
    SkeletonAnimation* second = Add("Second");
    second->SetSkeletonData(first->skeletonData());
    EXPECT_EQ(first->skeletonData(), second->skeletonData());

    std::vector<std::string> completions;
    first->state().onComplete = [&](const std::string& n) { completions.push_back("first:" + n); };
    second->state().onComplete = [&](const std::string& n) { completions.push_back("second:" + n); };
    first->SetAnimation(0, "hop", false);
    TickFrames(16);
    second->SetAnimation(0, "hop", false);
    // The second starts 16 frames late, so the first completes at frame 32 and the second at frame
    // 48. Neither loops, so each reports once.
    TickFrames(32);
    EXPECT_EQ(completions, (std::vector<std::string>{"first:hop", "second:hop"}));
    EXPECT_TRUE(first->HasAnimation("walk"));
    EXPECT_FALSE(second->HasAnimation("run"));
    // A component without skeleton data answers false.
    EXPECT_FALSE(Node::New("Empty")->AddComponent<SkeletonAnimation>()->HasAnimation("walk"));
}

TEST_F(SkeletonAnimationTest, ShowsTheFrameAndPoseOfItsTracks) {
    SkeletonAnimation* a = Add("Cat");
    a->SetAnimation(0, "walk", true);
    // The first frame shows as soon as the animation is set, before any tick.
    EXPECT_EQ(a->currentSprite()->name, "walk0");
    TickFrames(32);
    EXPECT_EQ(a->currentSprite()->name, "walk1");
    TickFrames(32);
    EXPECT_EQ(a->currentSprite()->name, "walk0");  // looped

    // A higher track's frames win; a track with only a transform moves the picture.
    a->SetAnimation(1, "hop", false);
    // 8 frames are 0.125 s, halfway from the first key to the second: position 40 / 2 = 20 and
    // rotation 90 / 2 = 45.
    TickFrames(8);
    EXPECT_EQ(a->currentSprite()->name, "walk0");
    EXPECT_EQ(a->currentPose().position, (Vec2{0, 20}));
    EXPECT_FLOAT_EQ(a->currentPose().rotation, 45);
    // 32 frames in all bring the hop to its last key at 0.5 s, and the pose stays there once the
    // animation is over.
    TickFrames(24);
    EXPECT_EQ(a->currentPose().scale, (Vec2{2, 2}));
    a->SetAnimation(2, "sleep", false);
    EXPECT_EQ(a->currentSprite()->name, "sleep");

    a->node()->rectTransform().SetSizeDelta({80, 60});
    ImageRecorder painter;
    a->Draw(painter);
    ASSERT_EQ(painter.images.size(), 1u);
    EXPECT_EQ(painter.images[0].src, a->currentSprite()->rect);
    // The image fills the node's 80 × 60 rectangle, which is centred on its pivot.
    EXPECT_EQ(painter.images[0].dst, (Rect{-40, -30, 80, 60}));
    // Subtracting the mapped origin removes any translation and leaves only rotation and scale:
    // (1, 0) turned by 90 degrees and doubled is (0, 2).
    Vec2 corner = painter.images[0].transform.Apply({1, 0});
    Vec2 origin = painter.images[0].transform.Apply({0, 0});
    // The hop ends scaled by 2 and still turned by 90 degrees (a key keeps what it leaves out).
    EXPECT_NEAR(corner.x - origin.x, 0, 1e-5);
    EXPECT_NEAR(corner.y - origin.y, 2, 1e-5);
}

TEST_F(SkeletonAnimationTest, UnknownFrameSpritesDrawNothing) {
    // Has to exist before the parse, which is when the error is logged.
    RecordingLog log;
    auto broken = SkeletonData::Parse("ghost", R"({ "animations": [ { "name": "float", "duration": 1,
        "frames": [ { "time": 0, "sprite": "nowhere/x" } ] } ] })",
                                      [](std::string_view) { return nullptr; });
    // A sprite that cannot be found does not fail the parse; the animation stays playable and just
    // shows no picture.
    ASSERT_NE(broken, nullptr);
    EXPECT_TRUE(
        log.Contains(LogLevel::Error, "skeleton ghost: animation float names an unknown sprite nowhere/x"));
    auto* a = Node::New("Ghost")->AddComponent<SkeletonAnimation>();
    a->SetSkeletonData(broken);
    a->SetAnimation(0, "float", true);
    ImageRecorder painter;
    a->Draw(painter);
    EXPECT_TRUE(painter.images.empty());
}

}  // namespace
}  // namespace platform
