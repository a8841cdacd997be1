/*
 * Plays the three tutorial levels of the shipped game scene: placing a band, slicing a band and
 * taking a hint. Load stores the level number, opens the shipped content and loads the scene; the
 * gesture helpers then turn world or UI positions into screen points, queue them and tick, so that
 * each pointer event gets a frame of its own. The tests check that the cannon stays off until the
 * lesson's action is done, and what the finger, the text and the backdrop show before and after.
 * TearDown also fails a test that logged a warning or worse.
 */
#include <gtest/gtest.h>

#include <string>

#include "Core/BallHandling/BallSpawner.h"
#include "Core/Levels/LevelHints.h"
#include "Core/Levels/LevelManager.h"
#include "Core/Rubber/Pin.h"
#include "Core/Rubber/RubberBand.h"
#include "Core/Rubber/RubberSliceCollider.h"
#include "Core/ShippedContent.h"
#include "Core/UI/BallLaunchButton.h"
#include "Core/UI/HintButton.h"
#include "Core/UI/TutorialVisuals.h"
#include "Engine/Content/ContentDatabase.h"
#include "Engine/Core/Runtime.h"
#include "Engine/Core/SceneManager.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/Core/Transform.h"
#include "Engine/Input/PointerQueue.h"
#include "Engine/Platform/StoredSettings.h"
#include "Engine/Rendering/Camera.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/Sprite.h"
#include "Support/EngineTest.h"

namespace {

using Core::Levels::LevelManager;
using Core::Rubber::Pin;
using Engine::Vector3;

// The shipped game scene on one of its three tutorial levels, played with
// pointer input through the event system.
class TutorialsTest : public EngineTest {
protected:
    // Must return void, as ASSERT_TRUE leaves the function with a plain return. The level number
    // has to be stored before the scene is loaded.
    void Load(int level) {
        engine().storedSettings().SetInt(LevelManager::LevelNumberKey, level);
        Engine::ContentDatabase& content = OpenShippedContent(engine());
        content.SetScenes({"scenes/Game.scene.json"});
        ASSERT_TRUE(engine().sceneManager().LoadNow(0));
        manager_ = Engine::FindObjectsOfType<LevelManager>().front();
        manager_->LevelWin.Subscribe(this, [this] { ++won_; });
        Tick();
    }
    void TearDown() override {
        for (const Engine::LogEntry& entry : log().entries()) {
            EXPECT_LT(entry.level, Engine::LogLevel::Warning) << entry.message;
        }
    }

    // The tick handles the event before the next one is queued, so a press and its release never
    // share a frame. Different pointer numbers act as different fingers.
    void PushScreen(Engine::PointerPhase phase, const Vector3& screen, int pointer = 0) {
        engine().GetSubsystem<Engine::PointerQueue>().Push({phase, {screen.x, screen.y}, pointer});
        Tick();
    }
    void Push(Engine::PointerPhase phase, const Vector3& world) {
        PushScreen(phase, Engine::Camera::main()->WorldToScreenPoint(world));
    }
    // Down at `from`, a move every other frame, up at `to`.
    void Stroke(const Vector3& from, const Vector3& to) {
        Push(Engine::PointerPhase::Down, from);
        // Counting starts at 1 because the press already covers `from`; move 3 is a quarter of the
        // way and move 12 lands on `to`. With the tick inside Push, each move takes two frames, so
        // a whole stroke lasts 26.
        for (int i = 1; i <= 12; ++i) {
            Push(Engine::PointerPhase::Move, from + (to - from) * (static_cast<float>(i) / 12.0f));
            Tick();
        }
        Push(Engine::PointerPhase::Up, to);
    }
    void DragBand(const std::string& from, const std::string& to) {
        Stroke(PinNamed(from).AttachPoint(), PinNamed(to).AttachPoint());
        // Gives the tutorial a second to react to the new band before a test looks at it.
        RunFor(1);
    }
    void Tap(const Engine::Component& element, int pointer = 0) {
        PushScreen(Engine::PointerPhase::Down, Middle(element), pointer);
        // The middle is worked out again for the release, so it follows an element that moved or
        // changed size on the press.
        PushScreen(Engine::PointerPhase::Up, Middle(element), pointer);
    }

    // Corners 0 and 2 lie opposite each other, so their average is the centre whatever the pivot.
    // The result is used as a screen point directly, without the camera. An element without a
    // RectTransform makes the reference cast throw.
    static Vector3 Middle(const Engine::Component& element) {
        Vector3 corners[4];
        dynamic_cast<const Engine::RectTransform&>(element.transform()).GetWorldCorners(corners);
        return (corners[0] + corners[2]) / 2.0f;
    }
    // Depth is dropped so that distances to the finger are measured in the screen plane only.
    static Vector3 ScreenOf(const Vector3& world) {
        const Vector3 screen = Engine::Camera::main()->WorldToScreenPoint(world);
        return {screen.x, screen.y, 0};
    }
    // Throws for an unknown name, so a wrong name in a test is reported with that name.
    static Pin& PinNamed(const std::string& name) {
        for (Pin* pin : Engine::FindObjectsOfType<Pin>()) {
            if (pin->name() == name) return *pin;
        }
        throw std::logic_error("no pin " + name);
    }
    // Inactive objects are included, since the visuals may be switched off when a test asks for
    // them.
    static Core::UI::TutorialVisuals& Visuals() { return *Engine::FindObjectsOfType<Core::UI::TutorialVisuals>(true).front(); }
    static Engine::Image& Finger() { return *Visuals().FingerImage(); }
    // Looks at the whole chain of parents: a component that is active itself but sits under an
    // inactive parent counts as hidden.
    static bool Shown(const Engine::Component& component) { return component.sceneObject().activeInHierarchy(); }
    static Core::UI::BallLaunchButton& FireButton() {
        return *Engine::FindObjectsOfType<Core::UI::BallLaunchButton>().front();
    }
    // An image without a sprite gives an empty string, so a comparison fails with a readable
    // message.
    static std::string SpriteOf(const Engine::Image& image) {
        return image.sprite() == nullptr ? "" : image.sprite()->path();
    }

    Core::BallHandling::BallSpawner& cannon() const { return *manager_->BallSpawner(); }
    std::size_t Launched() const { return cannon().BallsLaunched().size(); }
    // The same press fires once the cannon is on, so a launch count of zero afterwards shows that
    // the cannon was off.
    void HoldStillOnThePlayArea(float seconds) {
        Push(Engine::PointerPhase::Down, {0, -6, 0});
        RunFor(seconds);
        Push(Engine::PointerPhase::Up, {0, -6, 0});
    }

    LevelManager* manager_ = nullptr;
    int won_ = 0;
};

TEST_F(TutorialsTest, TheBandTutorialKeepsTheCannonAndSlicingOffUntilItsBandIsPlaced) {
    Load(0);
    EXPECT_FALSE(Shown(*Visuals().HintButton())) << "hints come with the third level";
    EXPECT_FALSE(Engine::FindObjectsOfType<Core::Rubber::RubberSliceCollider>(true).front()->sceneObject().activeSelf());
    EXPECT_TRUE(Shown(Finger()));
    EXPECT_FALSE(Visuals().HoldToShootText()->activeSelf());
    HoldStillOnThePlayArea(2);
    EXPECT_EQ(Launched(), 0u);

    DragBand("Pin Low", "Pin High");
    EXPECT_FALSE(Shown(Finger()));
    EXPECT_TRUE(Visuals().HoldToShootText()->activeInHierarchy());
    ASSERT_TRUE(cannon().enabled());
    EXPECT_EQ(Launched(), 0u) << "the cannon waits for a press";
    EXPECT_FALSE(Engine::FindObjectsOfType<Core::Rubber::RubberSliceCollider>(true).front()->sceneObject().activeSelf());

    // Switched on once: switched off again, it stays off.
    cannon().SetEnabled(false);
    // A tutorial that enabled the cannon on every frame while the band stands would turn it back
    // on within this half second.
    RunFor(0.5f);
    EXPECT_FALSE(cannon().enabled());
    cannon().SetEnabled(true);

    // There is no release: the press is held through the whole run, so the cannon goes on firing
    // until the level is won.
    Push(Engine::PointerPhase::Down, {0, -6, 0});
    RunFor(12);
    EXPECT_EQ(won_, 1);
}

TEST_F(TutorialsTest, TheBandTutorialsFingerLoopStartsEachRoundAtTheFirstPinWithTheIdlePicture) {
    Load(0);
    const Vector3 first = ScreenOf(PinNamed("Pin Low").AttachPoint());
    const Vector3 second = ScreenOf(PinNamed("Pin High").AttachPoint());
    const std::string idle = "assets/sprites/Finger.asset.json";
    const std::string tap = "assets/sprites/FingerTap.asset.json";
    float now = 0;
    // Takes times counted from the start of the test and runs only the difference, so they have to
    // be passed in rising order.
    auto at = [&](float time) {
        RunFor(time - now);
        now = time;
    };
    for (int round = 0; round < 3; ++round) {
        SCOPED_TRACE(round);
        // A round lasts 2.5 s, so the second one is checked at 2.75, 3.25 and 4.75 s. Three rounds
        // show that position and picture are reset each time and that no delay builds up.
        const float start = 2.5f * static_cast<float>(round);
        at(start + 0.25f);
        EXPECT_EQ(SpriteOf(Finger()), idle);
        EXPECT_LT((Finger().transform().position() - first).magnitude(), 1.0f);
        at(start + 0.75f);
        EXPECT_EQ(SpriteOf(Finger()), tap);
        EXPECT_LT((Finger().transform().position() - first).magnitude(), 1.0f);
        at(start + 2.25f);
        EXPECT_EQ(SpriteOf(Finger()), tap);
        EXPECT_LT((Finger().transform().position() - second).magnitude(), 1.0f);
    }
}

TEST_F(TutorialsTest, TheSliceTutorialWaitsForASliceAndLaterSlicesAreHarmless) {
    Load(1);
    EXPECT_FALSE(Shown(*Visuals().HintButton()));
    HoldStillOnThePlayArea(2);
    EXPECT_EQ(Launched(), 0u);
    EXPECT_TRUE(Shown(Finger()));

    // Across the middle of the built-in band, as the finger shows it.
    const Vector3 middle = (PinNamed("Pin Bottom").AttachPoint() + PinNamed("Pin Top").AttachPoint()) / 2.0f;
    // The first slice completes the tutorial. The band is then drawn again and sliced a second
    // time, to show that a slice after the lesson changes nothing. It is not redrawn after the
    // second slice, so the level is played without it.
    for (int slice = 0; slice < 2; ++slice) {
        SCOPED_TRACE(slice);
        ASSERT_EQ(Engine::FindObjectsOfType<Core::Rubber::RubberBand>().size(), 1u);
        // A level stroke three units wide, centred on the band, so it starts and ends clear of it
        // on both sides.
        Stroke(middle + Vector3(-1.5f, 0, 0), middle + Vector3(1.5f, 0, 0));
        Tick();
        EXPECT_FALSE(PinNamed("Pin Bottom").HasConnected(&PinNamed("Pin Top")));
        EXPECT_FALSE(Shown(Finger()));
        EXPECT_TRUE(cannon().enabled());
        // In the second pass the cannon is already on, so this also shows that neither dragging a
        // band nor slicing one fires it.
        EXPECT_EQ(Launched(), 0u);
        RunFor(1);
        if (slice == 0) DragBand("Pin Bottom", "Pin Top");
    }

    Push(Engine::PointerPhase::Down, {0, -6, 0});
    RunFor(12);
    EXPECT_EQ(won_, 1) << "the level is won once its band is gone";
}

// One moment for the tap; the name ends up in the test's name, so it may hold only characters that
// gtest allows there.
struct HintTapCase {
    const char* name;
    float tapAt;  // seconds after the start
};

class HintTutorialTest : public TutorialsTest, public ::testing::WithParamInterface<HintTapCase> {};

TEST_P(HintTutorialTest, TheFirstTapShowsAHintAndEndsTheTutorialWithoutLeavingTheBackdrop) {
    engine().storedSettings().SetInt(Core::Levels::LevelHints::AvailableHintsKey, 9);
    Load(2);
    Core::Levels::LevelHints& hints = *manager_->LevelHints();
    Core::UI::HintButton& hintButton = *Visuals().HintButton();
    // Nine were stored but five are there: the tutorial replaces the stock instead of adding to
    // it, which would have given more than nine.
    EXPECT_EQ(hints.AvailableHints(), 5);
    EXPECT_TRUE(Shown(hintButton));
    EXPECT_FALSE(cannon().enabled());

    RunFor(GetParam().tapAt);
    Tap(hintButton);
    EXPECT_EQ(hints.AvailableHints(), 4);
    EXPECT_EQ(manager_->HintsParentTransform()->childCount(), 1) << "the tap showed the first hint";
    EXPECT_FALSE(Shown(Finger()));
    EXPECT_TRUE(cannon().enabled());

    RunFor(0.5f);
    EXPECT_FALSE(Shown(*Visuals().BlackBack()));
    EXPECT_FALSE(Shown(hintButton));
    // For the early tap at 0.5 s this reaches 4 s, well past the moment when the finger would have
    // appeared. An opening that was left running would show itself here.
    RunFor(3);
    EXPECT_FALSE(Shown(*Visuals().BlackBack())) << "nothing of the opening shows after the tap";
    EXPECT_FALSE(Shown(Finger()));
    EXPECT_EQ(hints.AvailableHints(), 4);
}

INSTANTIATE_TEST_SUITE_P(Taps, HintTutorialTest,
                         ::testing::Values(HintTapCase{"OnceTheFingerShows", 2.5f},
                                           HintTapCase{"BeforeTheBackdropHasDarkened", 0.5f}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(TutorialsTest, TheHintTutorialsBackdropCoversTheHudButNotTheHintButton) {
    Load(2);
    // Before the pulse of the given hints scales the button about its corner.
    const Vector3 hintButtonMiddle = Middle(*Visuals().HintButton());
    const Engine::Canvas& hud = *Engine::FindObjectsOfType<Engine::Canvas>().front();
    RunFor(1);
    // At 1 s the backdrop is fully clear yet already takes the pointer, so the HUD is blocked
    // before anything looks dark. By 2.2 s it has reached its full 0.6 and the finger is out.
    EXPECT_NEAR(Visuals().BlackBack()->color().a, 0.0f, 1e-4f);
    EXPECT_FALSE(Shown(Finger()));
    EXPECT_EQ(hud.Raycast(Engine::Vector2(Middle(FireButton()))), Visuals().BlackBack()) << "also while still clear";
    RunFor(1.2f);
    EXPECT_NEAR(Visuals().BlackBack()->color().a, 0.6f, 1e-4f);
    EXPECT_TRUE(Shown(Finger()));
    EXPECT_LT((Finger().transform().position() - hintButtonMiddle).magnitude(), 1.0f);

    EXPECT_EQ(hud.Raycast(Engine::Vector2(Middle(FireButton()))), Visuals().BlackBack());
    // The middle is measured again, because the pulse may have moved it since the start. The hit
    // is a graphic, so it is matched through the HintButton on the same object.
    const Engine::Graphic* onHintButton = hud.Raycast(Engine::Vector2(Middle(*Visuals().HintButton())));
    ASSERT_NE(onHintButton, nullptr);
    EXPECT_EQ(onHintButton->sceneObject().GetComponent<Core::UI::HintButton>(), Visuals().HintButton());
}

TEST_F(TutorialsTest, AFireButtonHeldWhileTheBandIsPlacedFiresOnlyWhenPressedAgain) {
    Load(0);
    // Pointer 1 holds the fire button while DragBand works with pointer 0, so the two gestures
    // overlap as with two fingers.
    PushScreen(Engine::PointerPhase::Down, Middle(FireButton()), 1);
    RunFor(1);
    DragBand("Pin Low", "Pin High");
    ASSERT_TRUE(cannon().enabled());
    RunFor(2);
    // The press began while the cannon was off, and enabling the cannon does not revive it. A
    // release and a new press are needed before a ball leaves.
    EXPECT_EQ(Launched(), 0u);

    PushScreen(Engine::PointerPhase::Up, Middle(FireButton()), 1);
    PushScreen(Engine::PointerPhase::Down, Middle(FireButton()), 1);
    RunFor(1);
    EXPECT_GT(Launched(), 0u);
}

}  // namespace
