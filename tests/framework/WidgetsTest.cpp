/*
 * Runs the smaller interface widgets on a live canvas: hold buttons, click catchers, button
 * sounds, notch insets, the tap effect, the tips and the dim. Tests build their nodes in code,
 * queue mouse input and step frames of 1/64 s, then read events, fields and recorded sounds.
 * Queued input has no effect until a frame is stepped. The tap effect and the tips have fixtures
 * of their own, which place their nodes on the base fixture's canvas and so call its set-up first.
 */
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>

#include "framework/ButtonHold.h"
#include "framework/ButtonSound.h"
#include "framework/ClickEffect.h"
#include "framework/FadeInOut.h"
#include "framework/SoundManager.h"
#include "framework/UIAdapt.h"
#include "framework/UIButtonHold.h"
#include "framework/UIClickable.h"
#include "framework/UIManager.h"
#include "framework/UITips.h"
#include "framework/vosk/UIClickable.h"
#include "platform/anim/SkeletonData.h"
#include "platform/audio/AudioEvents.h"
#include "platform/audio/RecordingAudioBackend.h"
#include "platform/core/Node.h"
#include "platform/services/Application.h"
#include "platform/ui/Animator.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/Image.h"
#include "platform/ui/PointerEventData.h"
#include "platform/ui/SkeletonAnimation.h"
#include "support/AppFixture.h"

using namespace platform;

namespace {

// A 1080 × 1920 canvas at scale 1 over a 1080 × 1920 screen.
class FrameworkWidgetsTest : public app::test::AppFixture {
protected:
    void SetUp() override {
        AppFixture::SetUp();
        // The screen matches the canvas, so one canvas unit is one pixel and Screen() only has to
        // add half the size.
        runtime->SetScreenSize({1080, 1920});
        canvas = Node::New("Canvas");
        canvas->AddComponent<Canvas>();
        canvas->AddComponent<CanvasScaler>();
    }
    // A null parent means the canvas. A box placed at {-300, 0} is then hit at Screen({-300, 0}),
    // which is the screen point (240, 960).
    Node* Box(const std::string& name, Vec2 pos, Vec2 size, Node* parent = nullptr) {
        Node* n = Node::New(name, parent ? parent : canvas);
        n->rectTransform().SetAnchoredPosition(pos);
        n->rectTransform().SetSizeDelta(size);
        return n;
    }
    // Screen point of a canvas point given from the centre.
    static Vec2 Screen(Vec2 fromCentre) { return {540 + fromCentre.x, 960 + fromCentre.y}; }
    // The pointer is moved before the button changes, within one frame, so the change happens at
    // the given point. With the button already up, passing false is just a move.
    void Press(Vec2 screen, bool down) {
        runtime->input().QueueMouseMove(screen);
        runtime->input().QueueMouseButton(down);
        Step();
    }
    // Adding 0.5 rounds to the nearest frame: 1.6 s is 102.4 frames and gives 102, 1.5 s gives
    // exactly 96.
    void StepSeconds(double seconds) { Step(static_cast<int>(seconds * 64 + 0.5)); }

    Node* canvas{nullptr};
};

// The delay lies between 1 s, which raises nothing, and 1.5 s, which raises one hold. The end is
// told only after a hold was, so the two counts agree in each row, however long the press lasts.
TEST_F(FrameworkWidgetsTest, HoldRaisesOnceAfterItsDelayAndEndsWhenLiftedOrLeft) {
    struct Case {
        const char* name;
        double heldSeconds;
        bool leaveFirst;  // the pointer leaves the button before it is lifted
        int holds;
        int overs;
    } cases[] = {
        {"a short press", 1.0, false, 0, 0},
        {"a hold", 1.5, false, 1, 1},
        {"a long hold", 3.0, false, 1, 1},
        {"leaving during a hold", 1.6, true, 1, 1},
        {"leaving before the hold", 0.5, true, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Node* button = Box("Hold", {0, 0}, {200, 200});
        button->AddComponent<Image>();
        auto* hold = button->AddComponent<UIButtonHold>();
        int holds = 0, overs = 0;
        hold->onButtonHold.Connect([&] { ++holds; });
        hold->onButtonHoldOver.Connect([&] { ++overs; });
        Press(Screen({0, 0}), true);
        StepSeconds(c.heldSeconds);
        // The pointer leaves while the button is still down and gets a frame for it, so leaving is
        // seen before the release.
        if (c.leaveFirst) runtime->input().QueueMouseMove(Screen({400, 0}));
        Step();
        Press(Screen(c.leaveFirst ? Vec2{400, 0} : Vec2{0, 0}), false);
        Press(Screen({400, 400}), false);  // moving away after the release ends nothing twice
        EXPECT_EQ(holds, c.holds);
        EXPECT_EQ(overs, c.overs);
        EXPECT_FALSE(hold->IsDown);
        // The handlers refer to counters that end with this pass of the loop, and the next button
        // takes the same place, so this one has to go at once.
        button->DestroyImmediate();
    }
}

TEST_F(FrameworkWidgetsTest, DragHandleTellsTheStartAndTheEndOfADrag) {
    Node* handle = Box("Handle", {0, 0}, {120, 120});
    handle->AddComponent<Image>();
    auto* hold = handle->AddComponent<ButtonHold>();
    std::vector<std::string> seen;
    // Reading the flag inside the handlers shows when it changes: it is already set when the start
    // is told and already cleared when the end is.
    hold->onHoldStart.Connect([&] { seen.push_back(hold->isHold ? "start held" : "start"); });
    hold->onHoldEnd.Connect([&] { seen.push_back(hold->isHold ? "end held" : "end"); });
    Step();
    Press(Screen({0, 0}), true);
    // Five moves of 30 end at 150, well outside a handle that reaches only 60 from its centre. The
    // drag still ends just once, at the release.
    for (int i = 1; i <= 5; ++i) {
        runtime->input().QueueMouseMove(Screen({30.0f * i, 0}));
        Step();
    }
    Press(Screen({150, 0}), false);
    EXPECT_EQ(seen, (std::vector<std::string>{"start held", "end"}));
}

TEST_F(FrameworkWidgetsTest, ClickCatchersMakeTheirObjectHittableAndTellClicksPressesAndReleases) {
    Node* bare = Box("Bare", {-300, 0}, {200, 200});
    auto* plain = bare->AddComponent<UIClickable>();
    ASSERT_NE(bare->GetComponent<Graphic>(), nullptr) << "an invisible graphic is added";
    // With an alpha of 0 the graphic can be hit but is not seen.
    EXPECT_EQ(bare->GetComponent<Graphic>()->color().a, 0);
    int clicks = 0;
    plain->OnClicked.Connect([&] { ++clicks; });

    Node* holder = Box("Holder", {300, 0}, {200, 200});
    Image* picture = Box("Picture", {}, {200, 200}, holder)->AddComponent<Image>();
    // Turned off beforehand, so the check below shows that the catcher turns it on for the graphic
    // it takes.
    picture->SetRaycastTarget(false);
    auto* catcher = holder->AddComponent<VOSK::UI::UIClickable>();
    EXPECT_EQ(catcher->graphic(), picture) << "it takes a child's graphic";
    EXPECT_TRUE(picture->raycastTarget());
    std::vector<std::string> seen;
    catcher->OnTouchDown.Connect([&] { seen.push_back("down"); });
    catcher->OnTouchUp.Connect([&] { seen.push_back("up"); });
    catcher->OnClicked.Connect([&] { seen.push_back("click"); });

    Press(Screen({-300, 0}), true);
    Press(Screen({-300, 0}), false);
    Press(Screen({300, 0}), true);
    Press(Screen({300, 0}), false);
    EXPECT_EQ(clicks, 1);
    // The release is told before the click it completes.
    EXPECT_EQ(seen, (std::vector<std::string>{"down", "up", "click"}));
    // Two classes share the short name, and the registry keeps them apart by the full one.
    // Templates must use the name of the class they mean.
    EXPECT_EQ(ComponentRegistry::Create("VOSK::UI::UIClickable")->TypeName(), "VOSK::UI::UIClickable");
    EXPECT_EQ(ComponentRegistry::Create("UIClickable")->TypeName(), "UIClickable");
}

TEST_F(FrameworkWidgetsTest, ButtonSoundsPlayQuietlyWhenTheButtonIsReleased) {
    AudioEvents::Get().SetRoot(std::string(APP_ASSET_DIR) + "/audio");
    SoundManager::Instance()->Init();
    using Type = ButtonSound::ButtonSoundType;
    struct Case {
        Type type;
        std::string path;
    } cases[] = {
        {Type::Click, SoundManager::SFXPath::UIClick()},
        {Type::Back, SoundManager::SFXPath::UIClickBack()},
        {Type::KeyBoard, SoundManager::SFXPath::UIClick2()},
        {Type::Unlock, SoundManager::SFXPath::UIUnlock()},
    };
    // The recording runs on through all the cases, so the counts of 0 and 1 hold only while each
    // sound type has a path of its own.
    auto& audio = *AudioEvents::Get().recording();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        Node* button = Box("Button", {0, 0}, {200, 200});
        button->AddComponent<Image>();
        button->AddComponent<ButtonSound>()->soundType = c.type;
        Press(Screen({0, 0}), true);
        // One more frame, so a sound that came late after the press would be caught too.
        Step();
        EXPECT_EQ(audio.Count(RecordingAudioBackend::Kind::Play, c.path), 0) << "nothing on the press";
        Press(Screen({0, 0}), false);
        Step();
        EXPECT_EQ(audio.Count(RecordingAudioBackend::Kind::Play, c.path), 1);
        EXPECT_FLOAT_EQ(audio.Last(RecordingAudioBackend::Kind::Play, c.path)->volume, 0.2f);
        button->DestroyImmediate();
    }
}

TEST_F(FrameworkWidgetsTest, NotchedPhonesInsetTheirObjectsTopAndBottom) {
    struct Case {
        const char* model;
        bool notched;
    } cases[] = {
        {"", false},          {"iPhone10,3", true},  {"iPhone10,6", true},
        {"iPhone11,8", true}, {"iPhone10,1", false}, {"Pixel 7", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.model);
        // The model must be set before the component is added, because the inset is read below
        // without a frame in between.
        Application::SetDeviceModel(c.model);
        EXPECT_EQ(UIAdapt::IsNotched(c.model), c.notched);
        Node* root = Node::New("Root", canvas);
        root->rectTransform().Stretch();
        root->AddComponent<UIAdapt>();
        // On a notched model the stretched root loses 50 at the bottom and 50 at the top, so 1820
        // of 1920 units remain.
        float inset = c.notched ? 50.0f : 0.0f;
        EXPECT_EQ(root->rectTransform().offsetMin(), (Vec2{0, inset}));
        EXPECT_EQ(root->rectTransform().offsetMax(), (Vec2{0, -inset}));
        root->DestroyImmediate();
    }
}

// The tap effect with an animation of 0.4 s over a canvas.
class ClickEffectTest : public FrameworkWidgetsTest {
protected:
    void SetUp() override {
        FrameworkWidgetsTest::SetUp();
        // The animation's name has to match the one the effect plays, which the tap test checks.
        auto data = SkeletonData::Parse(
            "Tap", R"({ "animations": [ { "name": "animation", "duration": 0.4 } ] })", nullptr);
        Node* layer = Box("ClickEffect", {}, {1080, 1920});
        effectNode = Box("Effect", {}, {100, 100}, layer);
        animation = effectNode->AddComponent<SkeletonAnimation>();
        animation->SetSkeletonData(data);
        effect = layer->AddComponent<ClickEffect>();
        effect->canvasRect = layer;
        effect->skeletonAnimation = animation;
        effect->effectRect = effectNode;
        // The fields are filled in before this first frame, on which the effect registers itself
        // with UIManager.
        Step();
    }
    Node* effectNode{nullptr};
    SkeletonAnimation* animation{nullptr};
    ClickEffect* effect{nullptr};
};

TEST_F(ClickEffectTest, ATapMovesTheEffectThereAndPlaysItOnce) {
    EXPECT_EQ(UIManager::clickEffect.get(), effect) << "registered on its first frame";
    EXPECT_EQ(animation->state().GetCurrent(0), nullptr);
    Press(Screen({200, -300}), true);
    // The screen point (740, 660) comes back as its distance from the centre, which is the
    // effect's local position on a layer that covers the canvas.
    EXPECT_EQ(effectNode->rectTransform().localPosition(), (Vec3{200, -300, 0}));
    auto entry = animation->state().GetCurrent(0);
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(entry->animation().name, "animation");
    EXPECT_FALSE(entry->loop());
    Press(Screen({200, -300}), false);
    // A move without a press, to a different point, must leave the effect where the tap put it.
    runtime->input().QueueMouseMove(Screen({-100, 100}));
    Step();
    EXPECT_EQ(effectNode->rectTransform().localPosition(), (Vec3{200, -300, 0})) << "only a press moves it";
}

TEST_F(ClickEffectTest, HidingShowsItAgainASecondAfterEachCallAndNeverStaysHidden) {
    effect->DisableView();
    StepSeconds(0.5);
    effect->DisableView();
    EXPECT_FALSE(effectNode->activeSelf());
    // The calls came at 0 and 0.5 s, and this wait ends at about 1.05 s. The show of the first
    // call has run, while that of the second is still due at 1.5 s.
    StepSeconds(0.55);
    EXPECT_TRUE(effectNode->activeSelf()) << "a second after the first call";
    // Hidden by hand, so the show still pending from the second call has something to change.
    effectNode->SetActive(false);
    StepSeconds(0.5);
    EXPECT_TRUE(effectNode->activeSelf()) << "and after the second";

    // Disabled with a show pending: the pending call dies and the effect is not left hidden.
    effect->DisableView();
    effect->SetEnabled(false);
    EXPECT_TRUE(effectNode->activeSelf());
    // Shows are scheduled by method name, so this asks whether one is still waiting after the
    // component was disabled.
    EXPECT_FALSE(effect->IsInvoking("EnableView"));
    effect->SetEnabled(true);
    effect->DisableView();
    effect->node()->Destroy();
    StepSeconds(1.5);  // nothing runs for a destroyed effect
}

// A tips panel with three tips and three animations, shown by nobody (as on the loading screen).
class UITipsTest : public FrameworkWidgetsTest {
protected:
    void SetUp() override {
        FrameworkWidgetsTest::SetUp();
        Node* node = Box("Tips", {}, {560, 320});
        picture = node->AddComponent<Image>();
        for (int i = 0; i < 3; ++i) {
            sprites.push_back(Sprite::Create(Texture2D::Create(2, 2), {0, 0, 2, 2}, {0.5f, 0.5f},
                                             "tip" + std::to_string(i)));
            auto* dot = Box("Dot" + std::to_string(i), {}, {40, 40}, node)->AddComponent<Animator>();
            dot->AddState({"hop", 0.4f, false, "", {}});
            dot->Play("hop");
            dots.push_back(dot);
        }
        // The fields are filled before any frame is stepped, as the first frame already shows a
        // tip and hides the animated dots.
        tips = node->AddComponent<UITips>();
        tips->m_TipsList = sprites;
        tips->m_tipsImage = picture;
        for (auto* dot : dots) tips->m_animations.emplace_back(dot);
    }
    std::vector<SpritePtr> sprites;
    std::vector<Animator*> dots;
    Image* picture{nullptr};
    UITips* tips{nullptr};
};

TEST_F(UITipsTest, EveryTipShowsOnceThenTheListIsEmpty) {
    Step();  // the first frame shows a tip
    // A set ignores repeats, so a size of three after the first frame and two calls means three
    // different tips, in whatever order they came.
    std::set<Sprite*> shown{picture->sprite().get()};
    tips->Init();
    shown.insert(picture->sprite().get());
    tips->Init();
    shown.insert(picture->sprite().get());
    EXPECT_EQ(shown.size(), 3u);
    EXPECT_FALSE(log.Contains(LogLevel::Error, "TipsListCount 0"));
    // The fourth request finds the list used up: it logs an error and switches the tips off.
    tips->Init();
    EXPECT_TRUE(log.Contains(LogLevel::Error, "TipsListCount 0"));
    EXPECT_FALSE(tips->m_ShowTips);
}

TEST_F(UITipsTest, TheAnimationsPlayInTurnEveryHalfSecondWhileTheTipsAreShown) {
    Step();
    for (auto* dot : dots) EXPECT_FALSE(dot->node()->activeSelf());
    std::vector<int> shownAt;
    // Each pass watches only the next dot in line, so the frames are recorded in list order. The
    // limit of 128 frames, or 2 s, ends the loop if the chain stops.
    for (int frame = 1; frame <= 64 * 2 && shownAt.size() < dots.size(); ++frame) {
        Step();
        if (dots[shownAt.size()]->node()->activeSelf()) shownAt.push_back(frame);
    }
    ASSERT_EQ(shownAt.size(), 3u) << "one after another, in their order";
    EXPECT_EQ(shownAt[1] - shownAt[0], 32);  // half a second of 1/64 s frames
    EXPECT_EQ(shownAt[2] - shownAt[1], 32);
    EXPECT_EQ(tips->m_animationCount, 0) << "the chain wraps after the last";
    // Hidden, it stops: no animation restarts.
    tips->node()->SetActive(false);
    // Two seconds would be enough for four more starts; with the panel hidden, the count stays and
    // the timer does not reach its half second.
    StepSeconds(2);
    EXPECT_EQ(tips->m_animationCount, 0);
    EXPECT_LT(tips->m_AnimaTime, 0.5f);
}

TEST_F(FrameworkWidgetsTest, TheDimFadesInAfterItsDelayAndOutAtOnce) {
    Node* overlay = Box("Dim", {}, {1080, 1920});
    // Starting hidden shows that FadeIn itself switches the object on, before its delay begins.
    overlay->SetActive(false);
    Image* image = overlay->AddComponent<Image>();
    auto* fade = overlay->AddComponent<FadeInOut>();
    fade->image = image;
    fade->FadeIn();
    EXPECT_TRUE(overlay->activeSelf());
    StepSeconds(1.0);
    EXPECT_FLOAT_EQ(image->color().a, 0) << "it waits out its delay";
    // The delay and the fade together take no more than these 1.6 s, after which the dim rests at
    // an alpha of 0.3 and not at full black.
    StepSeconds(0.6);
    EXPECT_FLOAT_EQ(fade->alpha, 0.3f);
    EXPECT_FLOAT_EQ(image->color().a, 0.3f);
    fade->FadeOut();
    // Checked without stepping a frame: fading out hides the object and clears the alpha within
    // the call.
    EXPECT_FALSE(overlay->activeSelf());
    EXPECT_FLOAT_EQ(image->color().a, 0);

    // Out while the fade-in still waits: the dim does not come back.
    fade->FadeIn();
    StepSeconds(0.5);
    fade->FadeOut();
    // The fade-in would have finished about 1.6 s after it was asked for, so this wait goes well
    // past the moment it could have come back.
    StepSeconds(2);
    EXPECT_FLOAT_EQ(fade->alpha, 0);
}

}  // namespace
