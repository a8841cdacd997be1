/*
 * Checks that a button runs its bound action on the press and plays a scale pulse and a colour
 * flash as its fields and configuration allow. ClickCounter is registered with the reflection
 * system so that JSON can bind its method by name. One test sends a real pointer press through the
 * event system, while the others call the press handler directly. In both ways the counter shows
 * the action, and the scale and image colours show the animations.
 */
#include "Core/UI/UIButton.h"

#include <gtest/gtest.h>

#include <string>

#include "Engine/Core/SceneObject.h"
#include "Engine/Core/Transform.h"
#include "Engine/Input/PointerQueue.h"
#include "Engine/Reflection/TypeBuilder.h"
#include "Engine/UI/EventSystem.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/PointerEventData.h"
#include "MotionTest.h"

namespace MotionTests {

// The action bound to the buttons under test.
class ClickCounter : public Engine::ScriptedComponent {
public:
    void Count() { ++count; }
    int count = 0;
};

}  // namespace MotionTests

// The names given here are the ones the JSON uses, both for the component type and for the click
// action's method.
ENGINE_REGISTER_TYPE(MotionTests::ClickCounter, "MotionTests.ClickCounter")
    .Base<Engine::ScriptedComponent>()
    .Method("Count", &MotionTests::ClickCounter::Count);

namespace {

using Core::UI::UIButton;
using MotionTests::ClickCounter;

// A button with a counter bound to its clicks and an extra image "Other"
// below it, both images white.
class UIButtonTest : public MotionTests::MotionTest {
protected:
    UIButtonTest() {
        // The assets have to exist before a button refers to them. This one sets no fields and so
        // tests the defaults.
        Add("tests/DefaultButton.asset.json", R"({"type": "Core.UI.ButtonAnimationConfig"})");
        Add("tests/SlowButton.asset.json", R"({"type": "Core.UI.ButtonAnimationConfig", "fields": {
            "_colorChangeDuration": 0.2, "_scaleDuration": 0.2, "_scale": 1.3, "_darkColor": [0.2, 0.4, 0.6, 1]}})");
    }

    // `ownImage`: an Image on the button's own object. `fields`: the button's
    // fields besides its actions and extra images.
    Engine::SceneObject& PlaceButton(const std::string& fields, bool ownImage = true) {
        // The button's own image is put in front of the other components, or left out to test a
        // button with nothing of its own to colour.
        const std::string image = ownImage ? R"({"type": "Engine.Image"}, )" : "";
        // The target "." is the button's own object, where the counter sits. "Other" is listed in
        // each case, so whether it flashes depends on the button's switches.
        std::string allFields = R"("_onClick": [{"target": {"ref": "."}, "method": "Count"}],
            "_otherImagesToColor": [{"ref": "Other"}])";
        if (!fields.empty()) allFields += ", " + fields;
        return Place(R"({"name": "Button", "rect": {"sizeDelta": [200, 100]}, "components": [)" + image +
                     R"({"type": "MotionTests.ClickCounter"}, {"type": "Core.UI.UIButton", "fields": {)" + allFields +
                     R"(}}], "children": [{"name": "Other", "rect": {}, "components": [{"type": "Engine.Image"}]}]})");
    }
    // Calls the handler without the pointer queue, so it needs neither a canvas nor an event
    // system.
    static void Press(Engine::SceneObject& button) {
        Engine::PointerEventData data;
        button.GetComponent<UIButton>()->OnPointerDown(data);
    }
    static Engine::Image& OtherImage(Engine::SceneObject& button) {
        return *button.transform().GetChild(0).sceneObject().GetComponent<Engine::Image>();
    }
};

TEST_F(UIButtonTest, APressActsAtOnceThenPulsesAndFlashesTheButton) {
    Engine::SceneObject& canvas = Place(R"({"name": "UI", "rect": {}, "components": [{"type": "Engine.Canvas"}],
        "children": [{"name": "Button", "rect": {"sizeDelta": [200, 100]}, "components": [
            {"type": "Engine.Image"}, {"type": "MotionTests.ClickCounter"},
            {"type": "Core.UI.UIButton", "fields": {
                "_buttonAnimationConfig": {"asset": "tests/DefaultButton.asset.json"},
                "_onClick": [{"target": {"ref": "Button"}, "method": "Count"}]}}]}]})");
    // The press in this test goes through the pointer queue, so the scene needs an event system to
    // pass it to the button.
    Engine::SceneObject::Create("EventSystem").AddComponent<Engine::EventSystem>();
    Engine::SceneObject& button = canvas.transform().GetChild(0).sceneObject();
    const Engine::Transform& transform = button.transform();
    const Engine::Image& image = *button.GetComponent<Engine::Image>();

    // The middle of the 1080 x 1920 screen, where the button lies by default. No Up follows, so
    // whatever happens comes from the press alone.
    engine().GetSubsystem<Engine::PointerQueue>().Push({Engine::PointerPhase::Down, {540, 960}, 0});
    Tick();
    EXPECT_EQ(button.GetComponent<ClickCounter>()->count, 1) << "on the press, before any release";

    // Both extremes start at the resting value of 1 and are replaced only by a strictly greater or
    // smaller one, so the times belong to the first frame that reached them.
    float peakScale = 1, peakScaleAt = 0, darkest = 1, darkestAt = 0;
    for (int frame = 1; frame <= 18; ++frame) {
        Tick();
        const float t = static_cast<float>(frame) * kFrame;
        if (transform.localScale().x > peakScale) {
            peakScale = transform.localScale().x;
            peakScaleAt = t;
        }
        if (image.color().r < darkest) {
            darkest = image.color().r;
            darkestAt = t;
        }
    }
    // The default pulse and flash both turn around at about 0.1 s and are back at rest by the last
    // sampled frame.
    EXPECT_NEAR(peakScale, 1.1f, 0.005f);
    EXPECT_NEAR(peakScaleAt, 0.1f, 0.02f);
    EXPECT_NEAR(darkest, 0.5f, 0.01f);
    EXPECT_NEAR(darkestAt, 0.1f, 0.02f);
    EXPECT_EQ(image.color(), Engine::Color::white) << "back within 0.2 s";
    EXPECT_FLOAT_EQ(transform.localScale().x, 1);
    EXPECT_FLOAT_EQ(transform.localScale().y, 1);
    EXPECT_EQ(button.GetComponent<ClickCounter>()->count, 1);
}

TEST_F(UIButtonTest, EachAnimationPlaysOnlyWhereItsSwitchAndImageAllowIt) {
    // The flags say whose image is expected to darken at the peak, the button's own or the extra
    // one.
    struct Case {
        const char* name;
        bool ownImage;
        std::string fields;
        float scale;  // at the peak
        bool ownDark, otherDark;
    };
    const Case cases[] = {
        {"defaults", true, "", 1.3f, true, false},
        {"no image of its own", false, R"("_attachOtherImages": true)", 1.3f, false, true},
        {"extra images without its own flash", true, R"("_colorAnimation": false, "_attachOtherImages": true)", 1.3f,
         false, true},
        {"no scale pulse", true, R"("_scaleAnimation": false)", 1, true, false},
    };
    // Matches `_darkColor` in the slow asset. Its channels differ, so the checks below can tell
    // this colour from a plain grey.
    const Engine::Color dark{0.2f, 0.4f, 0.6f, 1};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Engine::SceneObject& button =
            PlaceButton(R"("_buttonAnimationConfig": {"asset": "tests/SlowButton.asset.json"})" +
                            (c.fields.empty() ? "" : ", " + c.fields),
                        c.ownImage);
        Press(button);
        // The slow asset takes 0.2 s to reach the peak, so this is the moment of the largest scale
        // and the darkest colour. The later wait brings the time to 0.45 s, after the way back has
        // ended as well.
        RunFor(0.2f);
        EXPECT_NEAR(button.transform().localScale().x, c.scale, 0.01f);
        if (c.ownImage) {
            // Read only when the case has an image, since GetComponent has nothing to return
            // otherwise.
            const Engine::Color own = button.GetComponent<Engine::Image>()->color();
            EXPECT_NEAR(own.b, c.ownDark ? dark.b : 1, 0.01f);
            EXPECT_NEAR(own.r, c.ownDark ? dark.r : 1, 0.01f);
        }
        EXPECT_NEAR(OtherImage(button).color().g, c.otherDark ? dark.g : 1, 0.01f);
        RunFor(0.25f);
        EXPECT_FLOAT_EQ(button.transform().localScale().x, 1);
        EXPECT_EQ(OtherImage(button).color(), Engine::Color::white);
        EXPECT_EQ(button.GetComponent<ClickCounter>()->count, 1);
    }
}

TEST_F(UIButtonTest, WithoutAnAnimationConfigurationItStillActs) {
    Engine::SceneObject& button = PlaceButton(R"("_attachOtherImages": true)");
    Press(button);
    // Samples where a default animation would be near its peak, so a pulse or flash played without
    // a configuration would show.
    RunFor(0.1f);
    EXPECT_EQ(button.GetComponent<ClickCounter>()->count, 1);
    EXPECT_FLOAT_EQ(button.transform().localScale().x, 1);
    EXPECT_EQ(button.GetComponent<Engine::Image>()->color(), Engine::Color::white);
}

}  // namespace
