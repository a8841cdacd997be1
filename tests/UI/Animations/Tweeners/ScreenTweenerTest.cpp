/*
 * Drives the tweeners directly with Update, without a screen, so that the test chooses the elapsed
 * time and values can be worked out by hand. A tweener is built on a target with an optional open
 * value and a closed value; Close or Open starts a move from the current value, Update advances
 * it, and CloseImmediately snaps to the closed value and stops. Tests for scale, position,
 * rotation and alpha share one engine-made panel. The final test checks the plain timing data the
 * tweeners are configured with.
 */
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "Easing/Ease.h"
#include "Engine/Core/Runtime.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/Core/Transform.h"
#include "Engine/Math/Quaternion.h"
#include "Engine/UI/CanvasGroup.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/RectTransform.h"
#include "Support/EngineTest.h"
#include "UI/Animations/Tweeners/Properties/AlphaScreenTweener.h"
#include "UI/Animations/Tweeners/Properties/AnchoredPositionScreenTweener.h"
#include "UI/Animations/Tweeners/Properties/Elements/CanvasGroupTransparentElement.h"
#include "UI/Animations/Tweeners/Properties/Elements/GraphicTransparentElement.h"
#include "UI/Animations/Tweeners/Properties/LocalRotationScreenTweener.h"
#include "UI/Animations/Tweeners/Properties/ScaleScreenTweener.h"
#include "UI/Support/UIObjects.h"

namespace {

using Kestrow::Easing::Ease;
using namespace Kestrow::UI::Animations::Tweeners;
using namespace Kestrow::UI::Animations::Tweeners::Properties;
using Engine::Vector3;

class ScreenTweenerTest : public EngineTest {
protected:
    Engine::SceneObject& object_ = UITests::CreateUIObject("Panel");
    Engine::Transform& transform_ = object_.transform();
};

TEST_F(ScreenTweenerTest, TheValueHoldsDuringTheDelayThenFollowsTheCurveAndTheTweenerStopsAtTheEnd) {
    // No open value is given, so closing runs from the panel's initial scale of 1 to 3.
    ScaleScreenTweener tweener(&transform_, std::nullopt, Vector3(3, 3, 3));
    tweener.CloseData.Delay = 0.5f;
    tweener.CloseData.Duration = 1;
    tweener.Close();
    ASSERT_TRUE(tweener.IsActive());

    struct Step {
        float deltaTime;
        float scale;
        bool active;
    };
    // Elapsed time goes 0.25, 1, 1.5: still in the 0.5 delay, then halfway along the one-second
    // line (1 + 2 * 0.5 = 2), then at the end, where the tweener goes idle.
    for (const Step& step : {Step{0.25f, 1, true}, Step{0.75f, 2, true}, Step{0.5f, 3, false}}) {
        tweener.Update(step.deltaTime);
        EXPECT_FLOAT_EQ(transform_.localScale().x, step.scale);
        EXPECT_EQ(tweener.IsActive(), step.active);
    }
    tweener.Update(1);
    EXPECT_FLOAT_EQ(transform_.localScale().x, 3) << "an idle tweener leaves the property alone";
}

TEST_F(ScreenTweenerTest, AZeroDurationJumpsToTheTargetOnTheFirstUpdateAfterTheDelay) {
    ScaleScreenTweener tweener(&transform_, std::nullopt, Vector3(0, 0, 0));
    tweener.CloseData.Delay = 0.2f;
    tweener.CloseData.Duration = 0;
    tweener.Close();

    // 0.1 is inside the 0.2 delay; the second 0.1 completes it, and with zero duration that same
    // update must write the target and stop.
    tweener.Update(0.1f);
    EXPECT_EQ(transform_.localScale(), Vector3::one);
    EXPECT_TRUE(tweener.IsActive());
    tweener.Update(0.1f);
    EXPECT_EQ(transform_.localScale(), Vector3::zero);
    EXPECT_FALSE(tweener.IsActive());
}

TEST_F(ScreenTweenerTest, ClosingHalfwayThroughOpeningStartsFromTheHalfwayValue) {
    ScaleScreenTweener tweener(&transform_, Vector3(2, 2, 2), Vector3(0, 0, 0));
    tweener.CloseImmediately();
    tweener.Open();
    tweener.Update(0.5f);
    ASSERT_FLOAT_EQ(transform_.localScale().x, 1);

    tweener.Close();
    tweener.Update(0.5f);
    // Closing starts at 1 and goes to 0, so halfway is 0.5; a start from the full open value 2
    // would give 1 here.
    EXPECT_FLOAT_EQ(transform_.localScale().x, 0.5f);
}

TEST_F(ScreenTweenerTest, ClosingImmediatelyWhileMovingSnapsToTheClosedValueAndStops) {
    ScaleScreenTweener tweener(&transform_, std::nullopt, Vector3(0.5f, 0.5f, 0.5f));
    tweener.Close();
    // After 0.3 of a one-second move from 1 to 0.5 the scale is 0.85, away from both ends, so the
    // snap is visible.
    tweener.Update(0.3f);

    tweener.CloseImmediately();
    EXPECT_FALSE(tweener.IsActive());
    EXPECT_EQ(transform_.localScale(), Vector3(0.5f, 0.5f, 0.5f));
}

TEST_F(ScreenTweenerTest, WithoutAnOpenValueEachTweenerOpensToThePropertysValueAtConstruction) {
    auto& rect = static_cast<Engine::RectTransform&>(transform_);
    rect.SetAnchoredPosition({10, 20});
    transform_.SetLocalRotation(Engine::Quaternion::Euler(0, 0, 30));
    transform_.SetLocalScale(Vector3(2, 2, 2));
    Engine::Image& image = object_.AddComponent<Engine::Image>();
    image.SetColor({0.2f, 0.4f, 0.6f, 0.8f});
    // The alpha tweener reaches the image through this element, which must therefore outlive it.
    Elements::GraphicTransparentElement element(&image);

    // Built after the properties are set, since a missing open value is read from the property at
    // construction.
    AnchoredPositionScreenTweener position(&rect, std::nullopt, Vector3(0, -500, 7));
    LocalRotationScreenTweener rotation(&transform_, std::nullopt, Engine::Quaternion::identity);
    ScaleScreenTweener scale(&transform_, std::nullopt, Vector3::zero);
    AlphaScreenTweener alpha(&element, std::nullopt, 0);
    std::vector<IScreenTweener*> all{&position, &rotation, &scale, &alpha};
    for (IScreenTweener* tweener : all) tweener->CloseImmediately();
    EXPECT_EQ(rect.anchoredPosition(), Engine::Vector2(0, -500)) << "z is ignored";
    EXPECT_EQ(image.color(), Engine::Color(0.2f, 0.4f, 0.6f, 0)) << "only the alpha changes";

    for (IScreenTweener* tweener : all) {
        tweener->Open();
        // One update of a full second covers the default duration, so each move ends in this call.
        tweener->Update(1);
    }
    EXPECT_EQ(rect.anchoredPosition(), Engine::Vector2(10, 20));
    EXPECT_EQ(transform_.localRotation(), Engine::Quaternion::Euler(0, 0, 30));
    EXPECT_EQ(transform_.localScale(), Vector3(2, 2, 2));
    EXPECT_FLOAT_EQ(image.color().a, 0.8f);
}

TEST_F(ScreenTweenerTest, OvershootingCurvesCarryPositionsAndScalesPastTheTargetButNeverRotations) {
    for (Ease ease : {Ease::OutBack, Ease::OutElastic}) {
        SCOPED_TRACE(std::string(Kestrow::Easing::ToString(ease)));
        auto& rect = static_cast<Engine::RectTransform&>(transform_);
        // Reset for each curve: the previous pass left the properties at their targets, and new
        // tweeners would take those as their start.
        rect.SetAnchoredPosition({0, 0});
        transform_.SetLocalScale(Vector3::one);
        transform_.SetLocalRotation(Engine::Quaternion::identity);
        const Engine::Quaternion target = Engine::Quaternion::Euler(0, 0, 90);
        AnchoredPositionScreenTweener position(&rect, std::nullopt, Vector3(100, 0, 0));
        ScaleScreenTweener scale(&transform_, std::nullopt, Vector3(2, 2, 2));
        LocalRotationScreenTweener rotation(&transform_, std::nullopt, target);
        float maxX = 0, maxScale = 0, maxAngle = 0;
        position.CloseData.Ease = scale.CloseData.Ease = rotation.CloseData.Ease = ease;
        position.Close();
        scale.Close();
        rotation.Close();
        // A hundred steps of 0.01 cover the default one-second duration; the peaks are kept
        // because an overshoot is over before the end.
        for (int frame = 0; frame < 100; ++frame) {
            position.Update(0.01f);
            scale.Update(0.01f);
            rotation.Update(0.01f);
            maxX = std::max(maxX, rect.anchoredPosition().x);
            maxScale = std::max(maxScale, transform_.localScale().x);
            maxAngle = std::max(maxAngle, Engine::Quaternion::Angle(Engine::Quaternion::identity, transform_.localRotation()));
        }
        // Both bounds ask for half a percent of the travel beyond the target: 0.5 of 100 and 0.005
        // of 1.
        EXPECT_GT(maxX, 100.5f);
        EXPECT_GT(maxScale, 2.005f);
        // The rotation may touch 90 degrees but not pass it; 0.01 allows for rounding in the
        // angle.
        EXPECT_LE(maxAngle, 90.01f);
        EXPECT_NEAR(maxAngle, 90, 0.01f);
    }
}

TEST_F(ScreenTweenerTest, ConstructorsRefuseAMissingTargetNamingTheParameter) {
    struct Case {
        std::string parameter;
        // The constructor runs inside a function so that its exception comes up within the try
        // below and not while the table is built.
        std::function<void()> construct;
    };
    const std::vector<Case> cases{
        {"transparentElement", [] { AlphaScreenTweener(nullptr, 1.0f, 0); }},
        {"transform", [] { AnchoredPositionScreenTweener(nullptr, std::nullopt, Vector3::zero); }},
        {"transform", [] { LocalRotationScreenTweener(nullptr, std::nullopt, Engine::Quaternion::identity); }},
        {"transform", [] { ScaleScreenTweener(nullptr, Vector3::one, Vector3::zero); }},
        {"canvasGroup", [] { Elements::CanvasGroupTransparentElement element(nullptr); }},
        {"graphic", [] { Elements::GraphicTransparentElement element(nullptr); }},
    };
    for (const Case& entry : cases) {
        try {
            entry.construct();
            // ADD_FAILURE, not FAIL, which would return from the test and leave the remaining
            // cases unchecked.
            ADD_FAILURE() << "no error for " << entry.parameter;
        } catch (const std::invalid_argument& error) {
            EXPECT_STREQ(error.what(), ("Value cannot be null. (Parameter '" + entry.parameter + "')").c_str());
        }
    }
}

TEST_F(ScreenTweenerTest, ACanvasGroupElementIsTheGroupsOpacity) {
    Engine::CanvasGroup& group = object_.AddComponent<Engine::CanvasGroup>();
    Elements::CanvasGroupTransparentElement element(&group);
    AlphaScreenTweener tweener(&element, std::nullopt, 0.25f);
    tweener.CloseImmediately();
    EXPECT_FLOAT_EQ(group.alpha(), 0.25f);
    EXPECT_FLOAT_EQ(element.Alpha(), 0.25f);
}

TEST(TweenDataTest, DeconstructsInFieldOrderAndCopiesOnlyTheTiming) {
    TweenData data;
    EXPECT_EQ(data.Deconstruct(), std::make_tuple(0.0f, 1.0f, Ease::Linear, 1.7f));
    data = TweenData{0.5f, 2, Ease::OutBack, 3};

    TweenStateData<float> target(TweenData{}, 42);
    // Copies the four timing values and leaves the target's own value, 42, as it was.
    data.CopyTo(target);
    EXPECT_EQ(target.Deconstruct(), std::make_tuple(0.5f, 2.0f, Ease::OutBack, 3.0f, 42.0f));
    EXPECT_EQ(TweenStateData<float>(data, 7).Deconstruct(), std::make_tuple(0.5f, 2.0f, Ease::OutBack, 3.0f, 7.0f));
    // A value alone takes the default timing: no delay, one second, linear.
    EXPECT_EQ(TweenStateData<float>(7).Deconstruct(), std::make_tuple(0.0f, 1.0f, Ease::Linear, 1.7f, 7.0f));
}

}  // namespace
