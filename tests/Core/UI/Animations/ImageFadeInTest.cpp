/*
 * Checks that an image turns transparent and fades in to a target alpha, on enabling or on a call,
 * with its colour kept. The helper joins the JSON of a test to a fixed image and a target of 0.8.
 */
#include "Core/UI/Animations/ImageFadeIn.h"

#include <gtest/gtest.h>

#include <string>

#include "Engine/Core/SceneObject.h"
#include "Engine/UI/Image.h"
#include "MotionTest.h"

namespace {

using Core::UI::Animations::ImageFadeIn;

class ImageFadeInTest : public MotionTests::MotionTest {
protected:
    // `fields` follows the target alpha in the JSON object, so it has to begin with a comma.
    Engine::SceneObject& PlaceImage(const std::string& fields) {
        return Place(R"({"name": "Picture", "rect": {}, "components": [
            {"type": "Engine.Image", "fields": {"color": [1, 0.5, 0.25, 1]}},
            {"type": "Core.UI.Animations.ImageFadeIn", "fields": {"_targetAlpha": 0.8)" + fields + "}}]}");
    }
};

TEST_F(ImageFadeInTest, TheImageTurnsTransparentAtOnceAndFadesToTheTargetKeepingItsColour) {
    const Engine::Image& image = *PlaceImage(R"(, "_runWhenEnabled": true)").GetComponent<Engine::Image>();
    EXPECT_FLOAT_EQ(image.color().a, 0);
    RunFor(0.1f);
    EXPECT_NEAR(image.color().a, 0.4f, 0.03f) << "linear by default";
    RunFor(0.15f);
    EXPECT_FLOAT_EQ(image.color().a, 0.8f);
    // The three channels differ, so a swapped or overwritten one would show.
    EXPECT_EQ(image.color().r, 1);
    EXPECT_EQ(image.color().g, 0.5f);
    EXPECT_EQ(image.color().b, 0.25f);
}

TEST_F(ImageFadeInTest, WithoutTheSwitchOnlyACallFades) {
    Engine::SceneObject& picture = PlaceImage(R"(, "_duration": 0.4, "_ease": "InQuad")");
    const Engine::Image& image = *picture.GetComponent<Engine::Image>();
    Tick();
    EXPECT_FLOAT_EQ(image.color().a, 1);
    picture.GetComponent<ImageFadeIn>()->FadeIn();
    EXPECT_FLOAT_EQ(image.color().a, 0);
    RunFor(0.2f);
    // Halfway through 0.4 s the curve gives 0.5 squared, or 0.25, and 0.25 of the target 0.8 is
    // 0.2.
    EXPECT_NEAR(image.color().a, 0.2f, 0.03f) << "a quarter of the way along the in-quad curve";
    RunFor(0.25f);
    EXPECT_FLOAT_EQ(image.color().a, 0.8f);
}

}  // namespace
