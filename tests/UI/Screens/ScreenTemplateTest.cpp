/*
 * Runs screens, their animations and their buttons from JSON content rather than from objects
 * built in code. The fixture loads the menu text into a content database, instantiates it and
 * keeps references to the window and three of its components. The tests invoke button events and
 * step engine time with RunFor, then check the open flag, alpha, position, scale, sibling order
 * and active state. The open flag flips with the click, while the animated values and the window's
 * deactivation follow over time, so the tests look at both moments.
 */
#include <gtest/gtest.h>

#include "Engine/Content/ContentDatabase.h"
#include "Engine/Core/ObjectTemplate.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/Core/Transform.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/CanvasGroup.h"
#include "Engine/UI/RectTransform.h"
#include "Support/EngineTest.h"
#include "Support/TempDirectory.h"
#include "UI/Screens/GameScreen.h"

namespace {

using Kestrow::UI::Screens::GameScreen;

// A menu as content authors it: a window that fades and slides in, opened by
// a button beside it and closed by a button inside it and by a bound call.
constexpr const char* kMenu = R"({
    "name": "Menu", "rect": {"sizeDelta": [1000, 1000]},
    "children": [
        {"name": "Window", "active": false, "rect": {"sizeDelta": [400, 300], "anchoredPosition": [0, 50]},
         "components": [
            {"type": "Kestrow.UI.Screens.GameScreen"},
            {"type": "Engine.CanvasGroup"},
            {"type": "Kestrow.UI.Animations.ScreenCanvasGroupAlphaAnimation",
             "fields": {"_openData": {"Duration": 0.5, "Ease": "OutQuad"},
                        "_closeData": {"Delay": 0.1, "Duration": 0.2, "Ease": "InQuad"}}},
            {"type": "Kestrow.UI.Animations.ScreenAnchoredPositionAnimation",
             "fields": {"_multiplyValuesByRectSize": true, "_closedState": [0, -1, 0],
                        "_openData": {"Duration": 0.5, "Ease": "OutBack", "Overshoot": 1.2},
                        "_closeData": {"Duration": 0.3}}}
         ],
         "children": [
            {"name": "Close", "rect": {},
             "components": [{"type": "Engine.Image"}, {"type": "Engine.Button"},
                            {"type": "Plugins.Kestrow.UI.Utils.CloseScreenButton"}]}
         ]},
        {"name": "Toast", "rect": {},
         "components": [{"type": "Kestrow.UI.Screens.GameScreen"}, {"type": "Kestrow.UI.Animations.ScreenScaleAnimation"}]},
        {"name": "OpenButton", "rect": {},
         "components": [{"type": "Engine.Image"}, {"type": "Engine.Button"},
                        {"type": "Plugins.Kestrow.UI.Utils.OpenScreenButton", "fields": {"_gameScreen": {"ref": "Window"}}}]},
        {"name": "BoundClose", "rect": {},
         "components": [{"type": "Engine.Image"},
                        {"type": "Engine.Button", "fields": {"onClick": [
                            {"target": {"ref": "Window"}, "method": "Close", "type": "Kestrow.UI.Screens.GameScreen"}]}}]}
    ]
})";

class ScreenTemplateTest : public EngineTest {
protected:
    // Members are initialised in declaration order, and this list depends on it: menu_ is
    // instantiated from content_, Find reads menu_, and the last three references come from
    // window_. Reordering the fields below would read references that are not bound yet.
    ScreenTemplateTest()
        : content_(Engine::ContentDatabase::Open(engine(), MakeTempDirectory("ui-content"))),
          menu_(Engine::Instantiate(
              static_cast<Engine::ObjectTemplate&>(content_.LoadText("templates/Menu.template.json", kMenu)))),
          window_(Find("Window")),
          screen_(*window_.GetComponent<GameScreen>()),
          group_(*window_.GetComponent<Engine::CanvasGroup>()),
          rect_(static_cast<Engine::RectTransform&>(window_.transform())) {}

    // The path is relative to the menu root, with a slash between levels, and inactive objects are
    // found too, as the window is. A path that matches nothing is not handled, since the result is
    // dereferenced directly.
    Engine::SceneObject& Find(std::string_view path) { return menu_.transform().Find(path)->sceneObject(); }
    // Raises the click event directly, so no pointer input or hit test is involved. The object
    // must carry a Button.
    void Click(std::string_view path) { Find(path).GetComponent<Engine::Button>()->onClick().Invoke(); }

    Engine::ContentDatabase& content_;
    Engine::SceneObject& menu_;
    Engine::SceneObject& window_;
    GameScreen& screen_;
    Engine::CanvasGroup& group_;
    Engine::RectTransform& rect_;
};

TEST_F(ScreenTemplateTest, TheOpenButtonOpensTheWindowWhichAnimatesInFromItsClosedValues) {
    // Stops the test here if the content did not load as written, because the later checks would
    // then say little about screens.
    ASSERT_TRUE(content_.Problems().empty());
    EXPECT_FALSE(window_.activeSelf());

    Click("OpenButton");
    EXPECT_TRUE(screen_.IsOpened());
    // No time has run since the click, so opening itself must put the closed values in place
    // before the first animated frame.
    EXPECT_FLOAT_EQ(group_.alpha(), 0);
    // The closed state is multiplied by the window's size of 400 by 300, giving y = -1 * 300 =
    // -300. It replaces the authored y of 50 and is not added to it, which would give -250.
    EXPECT_EQ(rect_.anchoredPosition(), Engine::Vector2(0, -300)) << "one window height down";
    // The menu has four children, so index 3 is the last place: opening moves the window in front
    // of its siblings.
    EXPECT_EQ(window_.transform().GetSiblingIndex(), 3);

    RunFor(0.25f);
    // Half of the 0.5 seconds gives 1 - (1 - 0.5)^2 = 0.75 for this ease.
    EXPECT_GT(group_.alpha(), 0.5f) << "out-quad is past halfway at half time";
    // Brings the total to 0.55 seconds, just past both 0.5 second animations, so the overshoot of
    // the position has settled as well.
    RunFor(0.3f);
    EXPECT_FLOAT_EQ(group_.alpha(), 1);
    EXPECT_EQ(rect_.anchoredPosition(), Engine::Vector2(0, 50)) << "back where the content laid it out";
    EXPECT_EQ(log().Count(Engine::LogLevel::Error), 0u);
}

TEST_F(ScreenTemplateTest, TheButtonInsideTheWindowClosesItAfterItsDelayedFade) {
    Click("OpenButton");
    RunFor(0.6f);

    // Closing clears the open flag at once, but the object has to stay active until its animations
    // end. The fade takes 0.1 + 0.2 = 0.3 seconds and the slide 0.3, so the 0.7 seconds run below
    // cover both.
    Click("Window/Close");
    EXPECT_FALSE(screen_.IsOpened());
    RunFor(0.1f);
    EXPECT_FLOAT_EQ(group_.alpha(), 1) << "still in the delay";
    EXPECT_TRUE(window_.activeSelf());
    RunFor(0.6f);
    EXPECT_FALSE(window_.activeSelf());
    EXPECT_FLOAT_EQ(group_.alpha(), 0);
}

TEST_F(ScreenTemplateTest, ABoundCallClosesTheWindowAndButtonsSurviveReopening) {
    Click("OpenButton");
    // Closes the window with no time run since it opened, so the close starts while the opening
    // animations are still at their beginning.
    Click("BoundClose");
    EXPECT_FALSE(screen_.IsOpened());
    RunFor(1.0f);
    EXPECT_FALSE(window_.activeSelf());

    Click("OpenButton");
    RunFor(0.6f);
    Click("Window/Close");
    EXPECT_FALSE(screen_.IsOpened()) << "the close button listens again after its object came back";
}

// The toast is authored active and nothing opens it, so its closed scale, inactive state and first
// sibling index all come from instantiating the menu. It was authored second, at index 1.
TEST_F(ScreenTemplateTest, AScreenPlacedActiveClosesAtOnceWhenCreated) {
    Engine::SceneObject& toast = Find("Toast");
    EXPECT_FALSE(toast.activeSelf());
    EXPECT_FALSE(toast.GetComponent<GameScreen>()->IsOpened());
    EXPECT_EQ(toast.transform().localScale(), Engine::Vector3::zero);
    EXPECT_EQ(toast.transform().GetSiblingIndex(), 0) << "moved beneath its siblings";

    // The toast's content sets no animation fields, so the component's own defaults apply; 1.1
    // seconds are enough for them to reach full scale.
    toast.GetComponent<GameScreen>()->Open();
    RunFor(1.1f);
    EXPECT_EQ(toast.transform().localScale(), Engine::Vector3::one);
}

}  // namespace
