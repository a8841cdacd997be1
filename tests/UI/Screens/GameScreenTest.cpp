/*
 * Checks the life of a screen: creation, opening, closing, waiting for listeners and switching its
 * object off. Listeners and event handlers append to one shared journal, so a test can compare the
 * exact order of notifications across objects. A typical test opens the fixture's screen, clears
 * the journal, makes the call of interest and compares what was recorded. Closing happens in two
 * parts: the call notifies at once, and a later Tick switches the object off when no listener
 * needs waiting for. Sibling order and the raycast blocker show the input side of the same states.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Engine/Core/SceneObject.h"
#include "Engine/Core/Time.h"
#include "Engine/Core/Transform.h"
#include "Engine/Reflection/TypeBuilder.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/RectTransform.h"
#include "Support/EngineTest.h"
#include "UI/Animations/ScreenAlphaAnimation.h"
#include "UI/Screens/GameScreen.h"
#include "UI/Screens/OpenScreenBehaviour.h"
#include "UI/Support/RecordingListener.h"
#include "UI/Support/UIObjects.h"

namespace {

using Kestrow::UI::Screens::GameScreen;
using Kestrow::UI::Screens::IGameScreen;
using UITests::CreateUIObject;
using UITests::RecordingListener;

using Journal = std::vector<std::string>;

class GameScreenTest : public EngineTest {
protected:
    // A screen object that was never active, between two siblings under a
    // canvas root, with one listener of its own.
    GameScreenTest()
        : canvas_(CreateUIObject("Canvas")),
          below_(CreateUIObject("Below", &canvas_)),
          screenObject_(CreateUIObject("Screen", &canvas_, false)),
          above_(CreateUIObject("Above", &canvas_)) {
        listener_ = &AddListener(screenObject_);
        screen_ = &screenObject_.AddComponent<GameScreen>();
        WatchEvents(*screen_, "Screen");
    }

    RecordingListener& AddListener(Engine::SceneObject& object) {
        auto& listener = object.AddComponent<RecordingListener>();
        listener.journal = &journal_;
        return listener;
    }

    void WatchEvents(GameScreen& screen, const std::string& name) {
        // name is captured by value because the handlers run long after the caller's string is
        // gone.
        screen.Opened().Subscribe(this, [this, name](IGameScreen&) { journal_.push_back(name + " Opened"); });
        screen.Closed().Subscribe(this, [this, name](IGameScreen&) { journal_.push_back(name + " Closed"); });
        screen.ClosedImmediately().Subscribe(
            this, [this, name](IGameScreen&) { journal_.push_back(name + " ClosedImmediately"); });
    }

    Engine::SceneObject* BlockerOf(const Engine::SceneObject& object) const {
        // The blocker is known only by its object name; a null result means that the screen has
        // not made one.
        Engine::Transform* blocker = object.transform().Find("Raycast Blocker");
        return blocker ? &blocker->sceneObject() : nullptr;
    }

    // Members are initialised in declaration order, which must keep canvas_ first as the parent
    // and gives Below, Screen and Above the sibling indexes 0, 1 and 2.
    Engine::SceneObject& canvas_;
    Engine::SceneObject& below_;
    Engine::SceneObject& screenObject_;
    Engine::SceneObject& above_;
    RecordingListener* listener_ = nullptr;
    GameScreen* screen_ = nullptr;
    Journal journal_;
};

TEST_F(GameScreenTest, OpeningANeverActiveScreenClosesItOnCreationAndThenFinishesOpening) {
    screen_->Open();

    // Open activates the object, whose creation step closes it immediately and reports both
    // closings before the opening is reported. In each pair the listener hears first, then the
    // event.
    EXPECT_EQ(journal_, (Journal{"Screen.OnClosed", "Screen Closed", "Screen.OnClosedImmediately",
                                 "Screen ClosedImmediately", "Screen.OnOpened", "Screen Opened"}));
    EXPECT_TRUE(screen_->IsOpened());
    EXPECT_TRUE(screenObject_.activeSelf());
    EXPECT_EQ(screenObject_.transform().GetSiblingIndex(), 2) << "front-most among its siblings";
    ASSERT_NE(BlockerOf(screenObject_), nullptr);
    EXPECT_FALSE(BlockerOf(screenObject_)->GetComponent<Engine::Image>()->raycastTarget());
}

TEST_F(GameScreenTest, ClosingWithNothingToWaitForSwitchesTheObjectOffOnTheNextFrame) {
    screen_->Open();
    journal_.clear();

    screen_->Close();
    EXPECT_EQ(journal_, (Journal{"Screen.OnClosed", "Screen Closed"}));
    EXPECT_FALSE(screen_->IsOpened());
    EXPECT_TRUE(screenObject_.activeSelf()) << "the object stays on until the next frame";
    EXPECT_EQ(screenObject_.transform().GetSiblingIndex(), 0) << "moved beneath its siblings";
    EXPECT_TRUE(BlockerOf(screenObject_)->GetComponent<Engine::Image>()->raycastTarget());

    Tick();
    EXPECT_FALSE(screenObject_.activeSelf());
}

// A fade whose object lacks its opacity group fails in every notification;
// the screen logs it with the fade as context and goes on with the rest.
TEST_F(GameScreenTest, AFailingListenerIsLoggedAndTheOthersAndTheEventsStillHearOfEverything) {
    Engine::SceneObject& fadeObject = CreateUIObject("Fade", &screenObject_);
    fadeObject.AddComponent<Kestrow::UI::Animations::ScreenCanvasGroupAlphaAnimation>();
    // Gathered after the failing fade, so its entry in the journal shows that the round goes on
    // past the exception.
    AddListener(CreateUIObject("Late", &screenObject_));
    screen_->Open();
    journal_.clear();
    // The fade already failed while opening; those entries must go, or the first error read below
    // would not come from Close.
    log().Clear();

    EXPECT_NO_THROW(screen_->Close());
    EXPECT_EQ(journal_, (Journal{"Screen.OnClosed", "Late.OnClosed", "Screen Closed"}));
    const std::vector<Engine::LogEntry> errors = log().entries();
    ASSERT_FALSE(errors.empty());
    EXPECT_EQ(errors.front().level, Engine::LogLevel::Error);
    EXPECT_NE(errors.front().context.find("Fade"), std::string::npos) << errors.front().context;

    Tick();
    EXPECT_FALSE(screenObject_.activeSelf()) << "a failing listener is not waited for";
}

TEST_F(GameScreenTest, OpeningAnOpenScreenAndClosingAClosedOneDoNothing) {
    screen_->Open();
    journal_.clear();
    screen_->Open();
    EXPECT_TRUE(journal_.empty());

    screen_->Close();
    journal_.clear();
    screen_->Close();
    EXPECT_TRUE(journal_.empty());
}

TEST_F(GameScreenTest, AClosingScreenStaysOnWithInputBlockedWhileAListenerNeedsWaitingFor) {
    screen_->Open();
    // Set after opening; from here the screen must ask again each frame, since the flag is cleared
    // later without any notification.
    listener_->awaited = true;
    screen_->Close();

    Tick(5);
    EXPECT_TRUE(screenObject_.activeSelf());
    EXPECT_TRUE(BlockerOf(screenObject_)->GetComponent<Engine::Image>()->raycastTarget());

    listener_->awaited = false;
    Tick();
    EXPECT_FALSE(screenObject_.activeSelf());
}

TEST_F(GameScreenTest, ListenersGetTheRealFrameTimeEveryFrameWhileTheObjectIsActive) {
    // Scaled frame time would be a quarter of kFrame, so the check below tells the two apart.
    Engine::Time::SetTimeScale(0.25f);
    screen_->Open();
    Tick(3);
    EXPECT_EQ(listener_->updates, 3);
    EXPECT_FLOAT_EQ(listener_->lastDeltaTime, kFrame);

    // Switches the object off in the call itself, so the count must stay at 3 over the next three
    // frames.
    screen_->CloseImmediately();
    Tick(3);
    EXPECT_EQ(listener_->updates, 3);
}

TEST_F(GameScreenTest, ClosingImmediatelyAClosedScreenStillSwitchesItOffAndTellsTheListeners) {
    screen_->Open();
    screen_->Close();
    screenObject_.SetActive(true);
    journal_.clear();

    screen_->CloseImmediately();
    EXPECT_FALSE(screenObject_.activeSelf());
    // The earlier Close already reported OnClosed, so only the immediate pair follows.
    EXPECT_EQ(journal_, (Journal{"Screen.OnClosedImmediately", "Screen ClosedImmediately"}));
}

TEST_F(GameScreenTest, AScreenThatDoesNotCloseOnStartIsOpenWhenCreatedActive) {
    Engine::SceneObject& object = CreateUIObject("Plain", &canvas_, false);
    AddListener(object);
    auto& screen = object.AddComponent<GameScreen>();
    // Set while the object is still inactive, because the creation step acts on it at first
    // activation.
    UITests::SetField(screen, "_closeOnStart", false);

    object.SetActive(true);
    EXPECT_TRUE(screen.IsOpened());
    EXPECT_TRUE(journal_.empty()) << "nothing is notified on creation";
    EXPECT_EQ(BlockerOf(object), nullptr) << "the blocker is made on first use";
}

TEST_F(GameScreenTest, WithoutBlockingNoBlockerObjectIsEverCreated) {
    Engine::SceneObject& object = CreateUIObject("Free", &canvas_, false);
    auto& screen = object.AddComponent<GameScreen>();
    UITests::SetField(screen, "_blockRaycastsWhenClosed", false);

    screen.Open();
    screen.Close();
    Tick();
    screen.Open();
    screen.CloseImmediately();
    // The object was made without children, so a blocker from either way of closing would show up
    // in the count.
    EXPECT_EQ(object.transform().childCount(), 0);
}

TEST_F(GameScreenTest, TheBlockerIsATransparentImageStretchedOverTheScreenAsItsLastChild) {
    // Gives the screen a child of its own, so that being last means something: Content is 0 and
    // the blocker 1.
    CreateUIObject("Content", &screenObject_);
    screen_->Open();

    Engine::SceneObject* blocker = BlockerOf(screenObject_);
    ASSERT_NE(blocker, nullptr);
    EXPECT_EQ(blocker->transform().GetSiblingIndex(), screenObject_.transform().childCount() - 1);
    auto* rect = dynamic_cast<Engine::RectTransform*>(&blocker->transform());
    ASSERT_NE(rect, nullptr);
    // Anchors at opposite corners with zero position and size delta make the rectangle equal to
    // its parent's at any size.
    EXPECT_EQ(rect->anchorMin(), Engine::Vector2(0, 0));
    EXPECT_EQ(rect->anchorMax(), Engine::Vector2(1, 1));
    EXPECT_EQ(rect->anchoredPosition(), Engine::Vector2(0, 0));
    EXPECT_EQ(rect->sizeDelta(), Engine::Vector2(0, 0));
    EXPECT_EQ(blocker->GetComponent<Engine::Image>()->color(), Engine::Color(0, 0, 0, 0));

    screen_->Close();
    screen_->Open();
    EXPECT_EQ(screenObject_.transform().childCount(), 2) << "one blocker for the screen's lifetime";
}

// Listeners are gathered depth first, parent before children, inactive
// children included, disabled ones too; a nested screen stands for its subtree.
TEST_F(GameScreenTest, ListenersAreGatheredDepthFirstAndANestedScreenStandsForItsSubtree) {
    Engine::SceneObject& first = CreateUIObject("First", &screenObject_, false);
    AddListener(first).SetEnabled(false);
    AddListener(CreateUIObject("FirstChild", &first));
    Engine::SceneObject& nested = CreateUIObject("Nested", &screenObject_, false);
    AddListener(nested);
    AddListener(CreateUIObject("NestedChild", &nested));
    // With its own GameScreen, Nested passes the notification to its subtree itself, so
    // NestedChild must appear once, before Nested Closed, and Last after it.
    WatchEvents(nested.AddComponent<GameScreen>(), "Nested");
    AddListener(CreateUIObject("Last", &screenObject_));

    screen_->Open();
    journal_.clear();
    screen_->Close();
    EXPECT_EQ(journal_, (Journal{"Screen.OnClosed", "First.OnClosed", "FirstChild.OnClosed", "Nested.OnClosed",
                                 "NestedChild.OnClosed", "Nested Closed", "Last.OnClosed", "Screen Closed"}));
}

TEST_F(GameScreenTest, NestedScreensFollowTheirParentAndAClosingParentWaitsUntilTheyAreOff) {
    Engine::SceneObject& nestedObject = CreateUIObject("Nested", &screenObject_, false);
    RecordingListener& nestedListener = AddListener(nestedObject);
    auto& nested = nestedObject.AddComponent<GameScreen>();

    screen_->Open();
    EXPECT_TRUE(nested.IsOpened());
    EXPECT_TRUE(nestedObject.activeSelf());

    // Only the nested listener asks for waiting, so the parent stays on solely through its nested
    // screen.
    nestedListener.awaited = true;
    screen_->Close();
    EXPECT_FALSE(nested.IsOpened());
    Tick(3);
    EXPECT_TRUE(screenObject_.activeSelf()) << "the parent waits for its nested screen";
    EXPECT_TRUE(nestedObject.activeSelf());

    nestedListener.awaited = false;
    // One frame lets the nested screen switch off; the parent can go only after that, so it is
    // checked a frame later.
    Tick();
    EXPECT_FALSE(nestedObject.activeSelf());
    Tick();
    EXPECT_FALSE(screenObject_.activeSelf());

    screen_->Open();
    screen_->CloseImmediately();
    EXPECT_FALSE(nestedObject.activeSelf());
    EXPECT_FALSE(nested.IsOpened());
}

// Counts the frames in which OpenScreenBehaviour calls OnUpdate, which is the thing under test.
class CountingBehaviour : public Kestrow::UI::Screens::OpenScreenBehaviour {
public:
    int frames = 0;

protected:
    void OnUpdate(float) override { ++frames; }
};

TEST_F(GameScreenTest, AnOpenScreenBehaviourRunsOnlyWhileTheScreenIsOpen) {
    auto& behaviour = screenObject_.AddComponent<CountingBehaviour>();
    // Keeps the object active after Close, so the count stopping at 2 is due to the closed screen
    // and not to an inactive object.
    listener_->awaited = true;
    screen_->Open();
    Tick(2);
    EXPECT_EQ(behaviour.frames, 2);

    screen_->Close();
    Tick(2);
    EXPECT_TRUE(screenObject_.activeSelf()) << "still closing";
    EXPECT_EQ(behaviour.frames, 2);
}

}  // namespace

// Registered here because the class is local to this source file; naming the base ties it to
// OpenScreenBehaviour in reflection.
ENGINE_REGISTER_TYPE(CountingBehaviour, "UITests.CountingBehaviour")
    .Base<Kestrow::UI::Screens::OpenScreenBehaviour>();
