/*
 * Checks a UI element that jumps to a start position, waits and slides to its end, either on
 * enabling or on a call. The panel is authored at (10, 10), away from both ends of the slide, so
 * its position tells whether the motion has begun.
 */
#include "Core/UI/FromSideAppear.h"

#include <gtest/gtest.h>

#include "Engine/Core/SceneObject.h"
#include "Engine/Math/Vector2.h"
#include "Engine/UI/RectTransform.h"
#include "MotionTest.h"

namespace {

using Core::UI::FromSideAppear;
using Engine::Vector2;

class FromSideAppearTest : public MotionTests::MotionTest {
protected:
    Engine::SceneObject& PlaceSlider(bool runWhenEnabled) {
        return Place(R"({"name": "Panel", "rect": {"anchoredPosition": [10, 10]}, "components": [
            {"type": "Core.UI.FromSideAppear", "fields": {"_runWhenEnabled": )" +
                     std::string(runWhenEnabled ? "true" : "false") + R"(,
                "_fromLocalPosition": [-500, 20.5, 9], "_toLocalPosition": [0.25, 20.5, -9], "_delay": 0.1}}]})");
    }
    // Casting to a reference throws when the object has no rect, so the tests need no null check.
    static const Engine::RectTransform& RectOf(const Engine::SceneObject& object) {
        return dynamic_cast<const Engine::RectTransform&>(object.transform());
    }
};

TEST_F(FromSideAppearTest, TheElementJumpsToItsStartWaitsAndSlidesToItsEnd) {
    const Engine::RectTransform& rect = RectOf(PlaceSlider(true));
    EXPECT_EQ(rect.anchoredPosition(), Vector2(-500, 20.5f));
    // The delay is 0.1 s. The checks come at 0.08 s while waiting, at 0.2 s in mid slide and at
    // 0.35 s after the end.
    RunFor(0.08f);
    EXPECT_EQ(rect.anchoredPosition(), Vector2(-500, 20.5f)) << "during the delay";
    RunFor(0.12f);
    EXPECT_GT(rect.anchoredPosition().x, -500);
    EXPECT_LT(rect.anchoredPosition().x, 0);
    RunFor(0.15f);
    EXPECT_EQ(rect.anchoredPosition(), Vector2(0.25f, 20.5f)) << "not snapped to whole pixels";
    EXPECT_FLOAT_EQ(rect.localPosition().z, 0) << "z is not used";
}

TEST_F(FromSideAppearTest, WithoutTheSwitchOnlyACallSlides) {
    Engine::SceneObject& panel = PlaceSlider(false);
    Tick();
    EXPECT_EQ(RectOf(panel).anchoredPosition(), Vector2(10, 10));
    panel.GetComponent<FromSideAppear>()->Appear();
    // Read without a tick in between, so the jump must happen inside the call itself.
    EXPECT_EQ(RectOf(panel).anchoredPosition(), Vector2(-500, 20.5f));
    RunFor(0.35f);
    EXPECT_EQ(RectOf(panel).anchoredPosition(), Vector2(0.25f, 20.5f));
}

}  // namespace
