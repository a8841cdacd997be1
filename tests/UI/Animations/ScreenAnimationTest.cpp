/*
 * Plays the screen animation components on a real GameScreen and checks the property each one
 * drives. A test adds an animation to an inactive object, sets its authored fields by name, adds
 * the screen and opens it. That first opening activates the object, which snaps the animations to
 * their closed values before they run towards the open ones. Frames are then run and the alpha,
 * scale, position or rotation is read back.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "Engine/Core/SceneObject.h"
#include "Engine/Core/Transform.h"
#include "Engine/Math/Quaternion.h"
#include "Engine/UI/CanvasGroup.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/Text.h"
#include "Support/EngineTest.h"
#include "UI/Animations/ScreenAlphaAnimation.h"
#include "UI/Animations/ScreenAnchoredPositionAnimation.h"
#include "UI/Animations/ScreenLocalRotationAnimation.h"
#include "UI/Animations/ScreenScaleAnimation.h"
#include "UI/Animations/Tweeners/TweenData.h"
#include "UI/Screens/GameScreen.h"
#include "UI/Support/UIObjects.h"

namespace {

using namespace Kestrow::UI::Animations;
using Kestrow::Easing::Ease;
using Kestrow::UI::Animations::Tweeners::TweenData;
using Kestrow::UI::Screens::GameScreen;
using Engine::Vector2;
using Engine::Vector3;
using UITests::SetField;

// A screen object that was never active; animations go on it before it opens.
class ScreenAnimationTest : public EngineTest {
protected:
    Engine::SceneObject& canvas_ = UITests::CreateUIObject("Canvas");
    // The canvas is declared first because it is the parent passed here; false leaves the object
    // inactive, so the first Open also runs the screen's creation step.
    Engine::SceneObject& screenObject_ = UITests::CreateUIObject("Screen", &canvas_, false);
    Engine::RectTransform& rect_ = static_cast<Engine::RectTransform&>(screenObject_.transform());

    GameScreen& AddScreen() { return screenObject_.AddComponent<GameScreen>(); }
};

TEST_F(ScreenAnimationTest, AClosingScreenWaitsForItsClosingAnimationThenSwitchesOff) {
    auto& fade = screenObject_.AddComponent<ScreenCanvasGroupAlphaAnimation>();
    screenObject_.AddComponent<Engine::CanvasGroup>();
    // No delay and a linear half second, so a quarter of a second after Close the alpha is
    // halfway, 0.5.
    SetField(fade, "_closeData", TweenData{0, 0.5f, Ease::Linear, 1.7f});
    GameScreen& screen = AddScreen();

    screen.Open();
    auto* group = screenObject_.GetComponent<Engine::CanvasGroup>();
    EXPECT_FLOAT_EQ(group->alpha(), 0) << "the creation step closed it immediately";
    // The opening keeps its default timing of one second; 1.1 leaves a margin of about six frames.
    RunFor(1.1f);
    EXPECT_FLOAT_EQ(group->alpha(), 1) << "opened back to the value laid out in the scene";

    screen.Close();
    RunFor(0.25f);
    EXPECT_TRUE(screenObject_.activeSelf());
    EXPECT_NEAR(group->alpha(), 0.5f, 0.02f);
    RunFor(0.25f);
    EXPECT_FLOAT_EQ(group->alpha(), 0);
    // The fade ends in the run above; the screen gets one more frame to see that nothing needs
    // waiting for and switch off.
    Tick();
    EXPECT_FALSE(screenObject_.activeSelf());
}

TEST_F(ScreenAnimationTest, ClosingImmediatelyWhileAnimatingLeavesNothingToWaitFor) {
    auto& scale = screenObject_.AddComponent<ScreenScaleAnimation>();
    SetField(scale, "_closedState", Vector3(0.5f, 0.5f, 0.5f));
    GameScreen& screen = AddScreen();
    screen.Open();
    RunFor(0.5f);

    screen.CloseImmediately();
    EXPECT_EQ(screenObject_.transform().localScale(), Vector3(0.5f, 0.5f, 0.5f));
    EXPECT_FALSE(scale.ShouldBeAwaited());
}

TEST_F(ScreenAnimationTest, AnAuthoredOpenValueReplacesTheInitialOne) {
    auto& scale = screenObject_.AddComponent<ScreenScaleAnimation>();
    SetField(scale, "_openToInitialState", false);
    SetField(scale, "_openState", Vector3(2, 2, 2));
    // With zero duration the opening jumps to its target, so a single frame is enough to reach 2.
    SetField(scale, "_openData", TweenData{0, 0, Ease::Linear, 1.7f});
    AddScreen().Open();
    Tick();
    EXPECT_EQ(screenObject_.transform().localScale(), Vector3(2, 2, 2));
}

TEST_F(ScreenAnimationTest, ValuesMultipliedByTheRectSizeAreFractionsOfTheRectangle) {
    rect_.SetSizeDelta({300, 200});
    auto& slide = screenObject_.AddComponent<ScreenAnchoredPositionAnimation>();
    SetField(slide, "_multiplyValuesByRectSize", true);
    // With a 300 by 200 rectangle, (1, 0) closes at (300, 0) and (0, 0.5) opens at (0, 100); the z
    // of 9 has no place in a 2D position.
    SetField(slide, "_closedState", Vector3(1, 0, 0));
    SetField(slide, "_openToInitialState", false);
    SetField(slide, "_openState", Vector3(0, 0.5f, 9));
    GameScreen& screen = AddScreen();

    screen.Open();
    EXPECT_EQ(rect_.anchoredPosition(), Vector2(300, 0)) << "closed at once on creation";
    RunFor(1.1f);
    EXPECT_EQ(rect_.anchoredPosition(), Vector2(0, 100));
}

TEST_F(ScreenAnimationTest, RotationsAreAuthoredAsEulerAngles) {
    // Set before the screen opens: this is the rotation the animation must return to after the
    // creation step has turned it to 90 degrees.
    screenObject_.transform().SetLocalRotation(Engine::Quaternion::Euler(0, 0, 10));
    auto& turn = screenObject_.AddComponent<ScreenLocalRotationAnimation>();
    SetField(turn, "_closedState", Vector3(0, 0, 90));
    GameScreen& screen = AddScreen();

    screen.Open();
    EXPECT_EQ(screenObject_.transform().localRotation(), Engine::Quaternion::Euler(0, 0, 90));
    RunFor(1.1f);
    EXPECT_EQ(screenObject_.transform().localRotation(), Engine::Quaternion::Euler(0, 0, 10));
}

TEST_F(ScreenAnimationTest, AGraphicFadeKeepsTheColourOfItsGraphic) {
    Engine::SceneObject& label = UITests::CreateUIObject("Label", &screenObject_);
    auto& text = label.AddComponent<Engine::Text>();
    text.SetColor({1, 0.5f, 0.25f, 1});
    // The fade sits on a child of the screen, so this also shows that the screen reaches
    // animations below its own object.
    label.AddComponent<ScreenGraphicAlphaAnimation>();
    AddScreen().Open();
    EXPECT_EQ(text.color(), Engine::Color(1, 0.5f, 0.25f, 0));
    RunFor(1.1f);
    EXPECT_EQ(text.color(), Engine::Color(1, 0.5f, 0.25f, 1));
}

TEST_F(ScreenAnimationTest, AnAlphaAnimationWithoutItsElementRefusesWithTheElementsParameter) {
    auto& fade = screenObject_.AddComponent<ScreenCanvasGroupAlphaAnimation>();
    Kestrow::UI::Screens::IScreenListener& listener = fade;
    try {
        // Adding the component without its group raised nothing; the missing group is reported at
        // this first use.
        listener.ShouldBeAwaited();
        FAIL() << "no error without an opacity group";
    } catch (const std::invalid_argument& error) {
        EXPECT_STREQ(error.what(), "Value cannot be null. (Parameter 'canvasGroup')");
    }
}

}  // namespace
