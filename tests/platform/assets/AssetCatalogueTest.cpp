/*
 * Drives the asset catalogue against a small fixture tree: lookup by address and label, typed
 * loads, loads that finish on a later frame, unloading, template instantiation and scene building.
 * The fixture creates a runtime, fetches the catalogue as a service of it and configures it in
 * SetUp, so a test body starts with known assets and an empty cache. Frames pass when a test calls
 * Tick, which is what lets pending operations complete. Cached assets are shared, so many checks
 * compare pointers to show that two routes reach one object. The last test configures its own
 * catalogue, since it needs Configure to fail.
 */
#include <gtest/gtest.h>

#include "platform/anim/SkeletonData.h"
#include "platform/assets/AssetCatalogue.h"
#include "platform/assets/ComponentRegistry.h"
#include "platform/assets/FieldVisitor.h"
#include "platform/assets/FixtureAssets.h"
#include "platform/assets/NodeTemplate.h"
#include "platform/assets/SpriteAtlas.h"
#include "platform/core/Log.h"
#include "platform/core/Node.h"
#include "platform/core/Runtime.h"
#include "platform/render/TextStyle.h"
#include "platform/routine/Routine.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/SkeletonAnimation.h"

namespace platform {
namespace {

// Looks another root up in Awake, as managers in the main scene do.
class SceneProbe : public Component {
    PLATFORM_COMPONENT(SceneProbe)
public:
    std::string lookFor;
    // Kept so that the test can see what the lookup gave at that moment; a node that turned up
    // later would leave this null.
    Node* foundAtAwake{nullptr};
    // Exposed as a setting because Awake reads it and the test never assigns it in code, so it has
    // to be filled before the component wakes.
    void VisitFields(FieldVisitor& v) override { v.Field("lookFor", lookFor); }

protected:
    void Awake() override { foundAtAwake = Runtime::Current().scenes().FindNode(lookFor); }
};
PLATFORM_REGISTER_COMPONENT(SceneProbe);

class AssetCatalogueTest : public ::testing::Test {
protected:
    // A fatal failure in SetUp makes the framework skip the test body, so no test runs on an
    // unconfigured catalogue.
    void SetUp() override { ASSERT_TRUE(catalogue.Configure(test::FixtureAssetRoots())); }

    // Reduces a result to its names in the order given, so one comparison covers content, count
    // and order.
    static std::vector<std::string> Names(const std::vector<Asset>& assets) {
        std::vector<std::string> names;
        for (const auto& a : assets) names.push_back(a.name);
        return names;
    }

    // Declaration order matters: catalogue is initialised from runtime, and members are destroyed
    // in reverse, so the runtime outlives both the log and the reference.
    Runtime runtime;
    RecordingLog log;
    AssetCatalogue& catalogue{runtime.Service<AssetCatalogue>()};
};

TEST_F(AssetCatalogueTest, MapsLabelsAndAddressesFromFoldersAndFiles) {
    auto textures = catalogue.LoadLabel("texture");
    ASSERT_TRUE(textures);
    EXPECT_EQ(Names(*textures), (std::vector<std::string>{"invert", "paper"}));
    // One folder under two labels: the same assets.
    auto backgrounds = catalogue.LoadLabel("background");
    ASSERT_TRUE(backgrounds);
    EXPECT_EQ((*backgrounds)[1].Get<Texture2D>(), (*textures)[1].Get<Texture2D>());

    auto config = catalogue.LoadAs<TextAsset>("config");
    ASSERT_NE(config, nullptr);
    EXPECT_EQ(config->name, "config");
    EXPECT_EQ(config->text(), "{ \"version\": 3 }\n");
    auto picture = catalogue.LoadAs<TextAsset>("pic");
    ASSERT_NE(picture, nullptr);
    // The byte 255 cannot occur in UTF-8, so this shows that a file loaded as a text asset keeps
    // its raw bytes.
    EXPECT_EQ(picture->bytes, (std::vector<uint8_t>{1, 2, 3, 255}));

    EXPECT_TRUE(catalogue.HasLabel("yard1"));
    EXPECT_FALSE(catalogue.HasLabel("yard9"));
    EXPECT_TRUE(catalogue.HasAddress("Badge"));
    EXPECT_FALSE(catalogue.HasAddress("Nothing"));
}

TEST_F(AssetCatalogueTest, LoadsEveryKind) {
    auto paper = catalogue.LoadAs<Texture2D>("paper");
    ASSERT_NE(paper, nullptr);
    EXPECT_EQ(paper->width(), 2);
    EXPECT_EQ(paper->GetPixel32(1, 1), (Color32{10, 20, 30, 255}));
    EXPECT_EQ(paper->name, "paper");

    auto single = catalogue.LoadAs<Sprite>("paperSprite");
    ASSERT_NE(single, nullptr);
    EXPECT_EQ(single->rect, (Rect{0, 0, 2, 2}));

    auto atlas = catalogue.LoadAs<SpriteAtlas>("icons");
    ASSERT_NE(atlas, nullptr);
    ASSERT_EQ(atlas->sprites().size(), 2u);
    SpritePtr red = catalogue.LoadSprite("icons/red");
    ASSERT_NE(red, nullptr);
    // The address is the atlas address, a slash and the sprite name, and it leads to the object
    // the atlas itself holds.
    EXPECT_EQ(red, atlas->sprites()[0]);
    EXPECT_EQ(red->rect, (Rect{0, 0, 4, 4}));
    EXPECT_EQ(red->pivot, (Vec2{0.5f, 0}));
    EXPECT_EQ(red->border, (Borders{1, 2, 1, 2}));
    EXPECT_EQ(red->texture->GetPixel32(1, 1), (Color32{255, 0, 0, 255}));
    // Texels are addressed in the whole sheet, not within the sprite: x = 5 lies beyond red, whose
    // rect covers 0 to 3.
    EXPECT_EQ(catalogue.LoadSprite("icons/blue")->texture->GetPixel32(5, 1), (Color32{0, 0, 255, 255}));
    EXPECT_EQ(catalogue.LoadSprites("icons"), atlas->sprites());
    auto viaAddress = catalogue.Load("icons/blue");
    ASSERT_TRUE(viaAddress);
    EXPECT_EQ(viaAddress->kind(), AssetKind::Sprite);

    auto negative = catalogue.LoadAs<Material>("negative");
    ASSERT_NE(negative, nullptr);
    // A material's name need not match its address: what loads as negative calls itself Invert.
    EXPECT_EQ(negative->name, "Invert");
    EXPECT_EQ(negative->lookup, catalogue.LoadAs<Texture2D>("invert"));
    // Opaque green goes in; red 1, green 0 and alpha 0.5 come out, so the lookup changes opacity
    // as well as colour.
    Color out = negative->Apply({0, 1, 0, 1});
    EXPECT_NEAR(out.r, 1, 1e-6);
    EXPECT_NEAR(out.g, 0, 1e-6);
    EXPECT_NEAR(out.a, 0.5f, 1e-6);

    auto cat = catalogue.LoadAs<SkeletonData>("cat");
    ASSERT_NE(cat, nullptr);
    ASSERT_NE(cat->FindAnimation("blink"), nullptr);
    // The animation frame refers to the same sprite object that the catalogue hands out, which is
    // why a loaded skeleton keeps its atlas in use.
    EXPECT_EQ(cat->FindAnimation("blink")->frames[1].sprite, catalogue.LoadSprite("icons/blue"));

    auto font = catalogue.LoadAs<FontAsset>("MicroHei");
    ASSERT_NE(font, nullptr);
    EXPECT_EQ(font->family, "WenQuanYi Micro Hei");
    EXPECT_EQ(log.Count(LogLevel::Error), 0);
}

TEST_F(AssetCatalogueTest, WrongKindAndUnknownAddressFailCleanly) {
    // The asset exists but has another kind, so the typed load gives null and the log names the
    // kind that was found.
    EXPECT_EQ(catalogue.LoadAs<Texture2D>("config"), nullptr);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "asset config is a text"));
    EXPECT_FALSE(catalogue.Load("Nothing"));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "no asset at address Nothing"));
    EXPECT_EQ(catalogue.LoadSprite("icons/green"), nullptr);
    // A label that yields nothing converts to false instead of giving an empty list, so callers
    // test the result before dereferencing it.
    EXPECT_FALSE(catalogue.LoadLabel("empty"));
    EXPECT_FALSE(catalogue.LoadLabel("nolabel"));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "no assets with label nolabel"));
}

TEST_F(AssetCatalogueTest, LabelLoadCompletesOnALaterFrameInCatalogueOrder) {
    runtime.Tick(1.0 / 64);
    auto op = catalogue.LoadLabelAsync("template");
    auto missing = catalogue.LoadLabelAsync("nolabel");
    std::vector<std::string> completions;
    // Callbacks added after the request are not missed, because the operations cannot finish
    // before the next tick.
    op->OnCompleted([&] { completions.push_back("template"); });
    missing->OnCompleted([&] { completions.push_back("nolabel"); });
    EXPECT_FALSE(op->isDone());
    // Requesting loads nothing by itself; the cache stays empty until the frame runs.
    EXPECT_EQ(catalogue.cachedCount(), 0u);

    runtime.Tick(1.0 / 64);
    ASSERT_TRUE(op->isDone());
    EXPECT_TRUE(op->succeeded());
    EXPECT_EQ(Names(op->assets()), (std::vector<std::string>{"Badge"}));
    EXPECT_NE(op->assets()[0].Get<NodeTemplate>(), nullptr);
    // A failed operation still completes and offers an empty list, so the status is what tells
    // failure apart.
    EXPECT_EQ(missing->status(), AsyncOperation::Status::Failed);
    EXPECT_TRUE(missing->assets().empty());
    // Failure runs its callback too, and the two fire in the order of the requests.
    EXPECT_EQ(completions, (std::vector<std::string>{"template", "nolabel"}));
}

TEST_F(AssetCatalogueTest, RoutineAwaitsAnAddressLoad) {
    struct Loader : Component {
        AssetLoadOperationPtr op;
        long resumedFrame{0};
        Routine Run() {
            op = Runtime::Current().Service<AssetCatalogue>().LoadAsync("paper");
            // The routine waits on the base operation type, while op keeps the derived type that
            // the test needs to read assets() afterwards.
            co_await AsyncOperationPtr(op);
            resumedFrame = Time::frameCount();
        }
    };
    auto* loader = Node::New("Loader")->AddComponent<Loader>();
    loader->StartRoutine(loader->Run());
    // No tick has run since StartRoutine, so this is still the frame of the request, and the
    // routine must resume on a strictly later one.
    long requested = Time::frameCount();
    for (int i = 0; i < 3; ++i) runtime.Tick(1.0 / 64);
    ASSERT_TRUE(loader->op->succeeded());
    EXPECT_GT(loader->resumedFrame, requested);
    ASSERT_EQ(loader->op->assets().size(), 1u);
    EXPECT_EQ(loader->op->assets()[0].name, "paper");
    EXPECT_EQ(loader->op->assets()[0].kind(), AssetKind::Texture);
}

TEST_F(AssetCatalogueTest, UnloadsOnlyWhatNothingElseHolds) {
    SpritePtr red = catalogue.LoadSprite("icons/red");
    ASSERT_TRUE(catalogue.Load("paper"));
    ASSERT_TRUE(catalogue.Load("config"));
    ASSERT_TRUE(catalogue.Load("MicroHei"));
    TexturePtr paper = catalogue.LoadAs<Texture2D>("paper");
    // Four entries are cached here: the icons atlas, paper, config and the font. The counts below
    // go from 4 to 3 to 1.
    size_t before = catalogue.cachedCount();

    // The atlas stays while one of its sprites is held, the texture while it is held; fonts stay.
    EXPECT_EQ(catalogue.UnloadUnused(), 1);  // config
    EXPECT_EQ(catalogue.cachedCount(), before - 1);
    // Getting the same pointer back proves that the atlas was kept, not dropped and read again.
    EXPECT_EQ(catalogue.LoadSprite("icons/red"), red);

    red.reset();
    paper.reset();
    // With both handles released, the atlas and the paper texture go.
    EXPECT_EQ(catalogue.UnloadUnused(), 2);
    EXPECT_EQ(catalogue.cachedCount(), 1u);  // the font
}

TEST_F(AssetCatalogueTest, UnloadingASkeletonFreesTheAtlasItUsed) {
    ASSERT_NE(catalogue.LoadAs<SkeletonData>("cat"), nullptr);
    EXPECT_EQ(catalogue.cachedCount(), 2u);
    // The skeleton holds the atlas through its sprites, so the atlas becomes free during this
    // call; both must still go in one call.
    EXPECT_EQ(catalogue.UnloadUnused(), 2);
    EXPECT_EQ(catalogue.cachedCount(), 0u);
}

TEST_F(AssetCatalogueTest, InstantiatesTemplatesWithCatalogueAssets) {
    Node* canvas = Node::New("Canvas");
    Node* badge = catalogue.Instantiate("Badge", canvas);
    ASSERT_NE(badge, nullptr);
    auto* graphic = badge->GetComponent<Graphic>();
    ASSERT_NE(graphic, nullptr);
    EXPECT_EQ(graphic->material(), catalogue.LoadAs<Material>("negative"));
    EXPECT_EQ(graphic->color(), Color::FromBytes(255, 0, 0, 128));
    auto* cat = badge->Find("Cat")->GetComponent<SkeletonAnimation>();
    ASSERT_NE(cat, nullptr);
    EXPECT_EQ(cat->skeletonData(), catalogue.LoadAs<SkeletonData>("cat"));
    // No frame has run yet, so the animation was already started while the template was being
    // instantiated.
    ASSERT_NE(cat->state().GetCurrent(0), nullptr);
    EXPECT_EQ(cat->state().GetCurrent(0)->animationName(), "blink");
    EXPECT_EQ(catalogue.Instantiate("config", canvas), nullptr);
    // The single error belongs to config, which is no template; building Badge logged none.
    EXPECT_EQ(log.Count(LogLevel::Error), 1);
}

TEST_F(AssetCatalogueTest, SpriteResolverCanBeReplaced) {
    SpritePtr own = Sprite::Create(Texture2D::Create(1, 1), {0, 0, 1, 1});
    // The lambda holds own by reference, so own has to stay alive while the resolver is in use.
    catalogue.SetSpriteResolver([&](std::string_view name) { return name == "mine/one" ? own : nullptr; });
    EXPECT_EQ(catalogue.LoadSprite("mine/one"), own);
    // The new resolver replaces the old one entirely: a name it does not know is not looked up in
    // the atlases.
    EXPECT_EQ(catalogue.LoadSprite("icons/red"), nullptr);
}

TEST_F(AssetCatalogueTest, SceneFilesBuildThroughTheSceneManager) {
    catalogue.InstallSceneBuilder();
    ASSERT_TRUE(runtime.scenes().LoadScene("Main"));
    Scene* main = runtime.scenes().activeScene();
    ASSERT_NE(main, nullptr);
    EXPECT_EQ(main->name(), "Main");
    ASSERT_EQ(main->roots().size(), 2u);
    Node* title = runtime.scenes().FindNode("Canvas/Title");
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->tag(), "Heading");
    // Every root was in the scene before the first one woke.
    EXPECT_EQ(main->FindRoot("Managers")->GetComponent<SceneProbe>()->foundAtAwake, title);

    auto op = runtime.scenes().LoadSceneAsync("Loading");
    runtime.Tick(1.0 / 64);
    // An async scene load reports a missing file through its status after a tick, not at the call.
    EXPECT_EQ(op->status(), AsyncOperation::Status::Failed);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "no scene file"));
}

TEST(AssetCatalogueSetup, MissingOrBrokenCatalogueLeavesItEmpty) {
    Runtime runtime;
    RecordingLog log;
    AssetRoots roots = test::FixtureAssetRoots();
    roots.catalogueFile = "no-such-catalogue.json";
    auto& catalogue = runtime.Service<AssetCatalogue>();
    EXPECT_FALSE(catalogue.Configure(roots));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "asset catalogue not found"));
    EXPECT_FALSE(catalogue.Load("paper"));
    // This file gets past parsing and fails on structure. Using the same catalogue again shows
    // that Configure may be called after a failure.
    roots.catalogueFile = "text/config.json";  // JSON, but no groups
    EXPECT_FALSE(catalogue.Configure(roots));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "no \"groups\" list"));
}

}  // namespace
}  // namespace platform
