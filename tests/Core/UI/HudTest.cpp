/*
 * Plays levels in the shipped game scene and checks what the HUD, the level screens and the
 * buttons show. HudTest finds elements by their path below the "HUD" canvas and mostly calls
 * components directly. HudScreensTest builds on it with pointer presses at screen positions and
 * frame by frame samples of the animations. ShippedButtonsTest stands apart and loads each shipped
 * scene to look at its buttons. In the level tests the layout and stored level number must be set
 * before LoadGame, and the outcome is read only after enough simulated time.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "Core/BallHandling/BallBin.h"
#include "Core/BallHandling/BallSpawner.h"
#include "Core/GameLevelTest.h"
#include "Core/GameSettings.h"
#include "Core/ShippedContent.h"
#include "Core/UI/HideUntilLevel.h"
#include "Core/UI/SceneRestarter.h"
#include "Core/UI/SettingsButton.h"
#include "Core/UI/SoundSwitch.h"
#include "Core/UI/StarsIndicatorDynamic.h"
#include "Core/UI/TouchInputHandler.h"
#include "Core/UI/UIButton.h"
#include "Engine/Core/Runtime.h"
#include "Engine/Core/SceneManager.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/Core/Transform.h"
#include "Engine/Input/PointerQueue.h"
#include "Engine/Platform/StoredSettings.h"
#include "Engine/Rendering/Camera.h"
#include "Engine/Rendering/Material.h"
#include "Engine/Rendering/Renderer.h"
#include "UI/Screens/GameScreen.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/Screen.h"
#include "Engine/UI/Text.h"

namespace {

using Engine::SceneObject;

// The shipped game scene's HUD and level screens over a level written per test.
class HudTest : public GameLevelTest {
protected:
    // The scene object at a path below the HUD canvas (or the canvas itself).
    static SceneObject& Hud(const std::string& path = "") {
        // The canvas is looked up afresh on every call, so a path still works after a test has
        // reloaded the scene, while a reference kept from before would not.
        for (Engine::Transform* transform : Engine::FindObjectsOfType<Engine::Transform>(true)) {
            if (transform->parent() == nullptr && transform->sceneObject().name() == "HUD") {
                return path.empty() ? transform->sceneObject() : *Find(*transform, path);
            }
        }
        throw std::logic_error("no HUD");
    }
    // Takes one name off the path and recurses into the matching child. "Safe/Money/Value" first
    // finds "Safe", then looks for "Money/Value" below it. Only the first child of a given name is
    // followed, and a name that is not found throws, so the result is never null.
    static SceneObject* Find(const Engine::Transform& from, const std::string& path) {
        const std::size_t slash = path.find('/');
        const std::string head = path.substr(0, slash);
        for (int i = 0; i < from.childCount(); ++i) {
            const Engine::Transform& child = from.GetChild(i);
            if (child.sceneObject().name() != head) continue;
            return slash == std::string::npos ? &child.sceneObject() : Find(child, path.substr(slash + 1));
        }
        throw std::logic_error("no " + path);
    }
    static std::string TextOf(const std::string& path) { return Hud(path).GetComponent<Engine::Text>()->text(); }
    // The bin's water fill ("Water" is the bin template's second child).
    float Water() const {
        return bin().transform().GetChild(1).sceneObject().GetComponent<Engine::Renderer>()->material().GetFloat("_FillAmount");
    }
    // A level of `balls` balls that all land in the bin, played to its end.
    void CollectAll(int balls, const std::string& minBalls) {
        // Six seconds have to be enough for all the balls to be fired and to land. The final
        // assertion checks this, so that the HUD is compared with a known ball count, but when it
        // fails it ends only this helper.
        LevelLayout layout;
        layout.balls = balls;
        layout.minBalls = minBalls;
        LoadGame(layout);
        Tick();
        cannon().StartSpawn();
        RunFor(6);
        ASSERT_EQ(bin().BallsCollected(), balls);
    }
    std::vector<bool> StarsShown() const {
        std::vector<bool> shown;
        // Reads each star's own switch, which says nothing about whether the parent "Stars" is
        // shown.
        for (int i = 0; i < 3; ++i) shown.push_back(Hud("Stars/Star" + std::to_string(i)).activeSelf());
        return shown;
    }
};

TEST_F(HudTest, BelowTheThresholdNoStarShowsTheWaterRisesAndTheCountCountsUp) {
    CollectAll(2, "[4, 6, 8, 10]");
    // The second number is the first threshold of the level, not the number of balls.
    EXPECT_EQ(TextOf("BallsCollected/Count"), "2/4");
    EXPECT_EQ(TextOf("Safe/LevelNumber"), "Level 1");
    EXPECT_FALSE(Hud("Stars").activeSelf());
    // The water runs from 0.08 when empty to 0.95 when full, so 2 balls of 4 give 0.08 + 0.87 *
    // 0.5 = 0.515.
    EXPECT_NEAR(Water(), 0.08f + (0.95f - 0.08f) * 0.5f, 0.01f) << "half full at half the threshold";
    EXPECT_NEAR(Hud("BallsCollected").transform().localScale().x, 1.0f, 1e-4f);
}

TEST_F(HudTest, AtTheThresholdTheStarsStayHiddenTheCountShrinksAwayAndTheBinIsFull) {
    CollectAll(4, "[4, 6, 8, 10]");
    EXPECT_FALSE(Hud("Stars").activeSelf()) << "the threshold itself gives a runtime count of 0";
    EXPECT_NEAR(Water(), 0.95f, 0.01f);
    EXPECT_LT(Hud("BallsCollected").transform().localScale().x, 0.05f);
}

TEST_F(HudTest, StarsShowAndFillByTheRuntimeStarCount) {
    CollectAll(5, "[2, 4, 6, 8]");
    // With thresholds of 2, 4, 6 and 8, five balls lie halfway between the second and the third,
    // which makes 1.5 stars. The first star is full, the second is half filled and the third stays
    // hidden.
    EXPECT_EQ(StarsShown(), (std::vector<bool>{true, true, false}));
    EXPECT_NEAR(Hud("Stars/Star1").GetComponent<Engine::Image>()->fillAmount(), 0.5f, 1e-4f);
    EXPECT_NEAR(Hud("Stars/Star0").GetComponent<Engine::Image>()->fillAmount(), 1.0f, 1e-4f);
}

TEST_F(HudTest, TheInPlayStarsStayHiddenUnderTheWinScreenWhileLateBallsLand) {
    CollectAll(10, "[2, 4, 6, 8]");
    EXPECT_EQ(won_, 1) << "won at the eighth ball, the last two landed after";
    EXPECT_TRUE(Hud("WinScreen").activeSelf());
    EXPECT_FALSE(Hud("Stars").activeSelf());
}

TEST_F(HudTest, TheWinScreenShowsTheFinalStarsRewardAndTheButtonsForThem) {
    struct Case {
        const char* minBalls;
        int stars;
    };
    // The first set can be reached in full and earns three stars. In the second, 30 and 40 are out
    // of reach, so passing the threshold of 2 leaves one star.
    for (const Case c : {Case{"[1, 2, 3, 4]", 3}, Case{"[1, 2, 30, 40]", 1}}) {
        SCOPED_TRACE(c.minBalls);
        // Each case gets a fresh engine, so no screen or stored progress carries over from the one
        // before.
        RestartEngine();
        LevelLayout layout;
        layout.minBalls = c.minBalls;
        LoadGame(layout);
        cannon().StartSpawn();
        RunFor(8);
        ASSERT_TRUE(Hud("WinScreen").activeSelf());
        int shown = 0;
        for (int i = 0; i < 3; ++i) shown += Hud("WinScreen/Panel/Stars/Star" + std::to_string(i)).activeSelf();
        EXPECT_EQ(shown, c.stars);
        EXPECT_EQ(TextOf("WinScreen/Panel/Reward/Value"), std::to_string(manager().LevelReward()));
        // Exactly one of the two button groups may show, chosen by whether all three stars were
        // earned.
        EXPECT_EQ(Hud("WinScreen/Panel/FullStars").activeSelf(), c.stars == 3);
        EXPECT_EQ(Hud("WinScreen/Panel/NotFullStars").activeSelf(), c.stars != 3);
        EXPECT_FALSE(Hud("LoseScreen").activeSelf());
    }
}

TEST_F(HudTest, ALostLevelShowsTheLoseScreenAndItsRetryPlaysTheSameLevelAgain) {
    LoadGame(MissingLevel());
    cannon().StartSpawn();
    RunFor(12);
    ASSERT_TRUE(Hud("LoseScreen").activeSelf());
    EXPECT_FALSE(Hud("WinScreen").activeSelf());
    // The restart is called directly on the component, and the tick after it lets the scene load
    // take effect before the HUD is looked up again.
    Hud("LoseScreen/Panel/Buttons/Retry").GetComponent<Core::UI::SceneRestarter>()->RestartScene();
    Tick();
    EXPECT_EQ(engine().storedSettings().GetInt(Core::Levels::LevelManager::LevelNumberKey, 0), 0);
    EXPECT_FALSE(Hud("LoseScreen").activeSelf()) << "the scene was loaded anew";
}

TEST_F(HudTest, TheNextButtonStepsTheStoredLevelAndReloads) {
    LevelLayout layout;
    layout.minBalls = "[1, 2, 3, 4]";
    LoadGame(layout);
    cannon().StartSpawn();
    RunFor(8);
    Hud("WinScreen/Panel/FullStars/Next").GetComponent<Core::UI::SceneRestarter>()->RestartScene();
    Tick();
    // The fallback is 0, so reading 1 proves that the button wrote the next level number.
    EXPECT_EQ(engine().storedSettings().GetInt(Core::Levels::LevelManager::LevelNumberKey, 0), 1);
    // The label counts from 1 while the stored number counts from 0.
    EXPECT_EQ(TextOf("Safe/LevelNumber"), "Level 2");
}

TEST_F(HudTest, TheSettingsMenuClosesAfterItsIdleTimeOrAtATouchAndTheSoundSwitchShowsItsState) {
    LoadGame(LevelLayout{});
    Tick();
    auto& settings = *Hud("Safe/Settings").GetComponent<Core::UI::SettingsButton>();
    settings.SwitchSettings();
    EXPECT_TRUE(Hud("Safe/Settings/Menu/Sound").activeInHierarchy());
    // The menu is used at 2.5 s and is still open at 5 s, though it closes by 6 s. The idle time
    // therefore lies between 2.5 and 3.5 s after the last use, and without the restart the menu
    // would be gone by the first check.
    RunFor(2.5f);
    settings.ActivateDidSomething();
    RunFor(2.5f);
    EXPECT_TRUE(settings.IsOpened()) << "a use restarts the countdown";
    RunFor(1);
    EXPECT_FALSE(settings.IsOpened());
    EXPECT_FALSE(Hud("Safe/Settings/Menu/Sound").activeInHierarchy());

    settings.SwitchSettings();
    // Raises the event itself instead of sending a pointer, so this covers the menu's reaction and
    // not the touch detection.
    Hud("InputSurface").GetComponent<Core::UI::TouchInputHandler>()->FingerPut.Raise();
    EXPECT_FALSE(settings.IsOpened()) << "closed by a finger on the play field";

    settings.SwitchSettings();
    auto& sound = *Hud("Safe/Settings/Menu/Sound").GetComponent<Core::UI::SoundSwitch>();
    // The sprite is kept from before the switch, so the test needs to know only that it changes
    // and not which picture belongs to which state.
    const Engine::Sprite* on = Hud("Safe/Settings/Menu/Sound").GetComponent<Engine::Image>()->sprite();
    sound.Switch();
    EXPECT_FALSE(Engine::FindObjectsOfType<Core::GameSettings>().front()->SoundAllowed());
    EXPECT_NE(Hud("Safe/Settings/Menu/Sound").GetComponent<Engine::Image>()->sprite(), on);
}

TEST_F(HudTest, MoneyChangesWhileTheIndicatorIsOffShowWhenItIsBack) {
    LoadGame(LevelLayout{});
    Tick();
    // The indicator cannot follow the change while it is off. The text is read without a tick
    // after switching it on, so it has to refresh on being enabled.
    Hud("Safe/Money/Value").SetActive(false);
    money().Add(75);
    Hud("Safe/Money/Value").SetActive(true);
    EXPECT_EQ(TextOf("Safe/Money/Value"), "75");
}

}  // namespace

namespace {

// The shipped screens through the game's own buttons and flow, sampled frame
// by frame while their animations play.
class HudScreensTest : public HudTest {
protected:
    // A pointer press and release at the middle of a HUD element.
    void Press(const std::string& path) {
        const auto& rect = dynamic_cast<const Engine::RectTransform&>(Hud(path).transform());
        Engine::Vector3 corners[4];
        rect.GetWorldCorners(corners);
        // Corners 0 and 2 lie diagonally opposite, so their average is the centre of the rect.
        const Engine::Vector3 middle = (corners[0] + corners[2]) / 2.0f;
        auto& queue = engine().GetSubsystem<Engine::PointerQueue>();
        queue.Push({Engine::PointerPhase::Down, {middle.x, middle.y}, 0});
        Tick();
        // The release is only queued here and takes effect with the caller's next tick. The press
        // has already been handled by then.
        queue.Push({Engine::PointerPhase::Up, {middle.x, middle.y}, 0});
    }
    static Kestrow::UI::Screens::GameScreen& Screen(const std::string& path) {
        return *Hud(path).GetComponent<Kestrow::UI::Screens::GameScreen>();
    }
    // Frames until the screen at `path` is open, at most `seconds`.
    void RunUntilOpened(const std::string& path, float seconds) {
        // Stops at the first frame in which the screen is open, so that sampling can begin near
        // the start of its animation. The frame limit keeps a screen that does not open from
        // hanging the test.
        for (int frame = 0; frame < static_cast<int>(seconds / kFrame) && !Screen(path).IsOpened(); ++frame) Tick();
        ASSERT_TRUE(Screen(path).IsOpened()) << path;
    }
    struct Samples {
        float firstScale = 0;
        float peakScale = 0;
        float lastScale = 0;
        float firstAlpha = 0;
        float lastAlpha = 0;
    };
    // Reads the panel's scale and the backdrop's alpha for `seconds`.
    Samples Sample(const std::string& panel, const std::string& backdrop, float seconds) {
        // The first frame is kept apart from the last, so a caller can compare where the animation
        // began with where it ended. The peak in between reveals an overshoot that neither of them
        // would show.
        Samples samples;
        for (int frame = 0; frame < static_cast<int>(seconds / kFrame); ++frame) {
            Tick();
            const float scale = Hud(panel).transform().localScale().y;
            // A screen without a backdrop reports an alpha of 0 throughout.
            const float alpha = backdrop.empty() ? 0.0f : Hud(backdrop).GetComponent<Engine::Image>()->color().a;
            if (frame == 0) {
                samples.firstScale = scale;
                samples.firstAlpha = alpha;
            }
            samples.peakScale = std::max(samples.peakScale, scale);
            samples.lastScale = scale;
            samples.lastAlpha = alpha;
        }
        return samples;
    }
};

TEST_F(HudScreensTest, EveryScreenPopsInWithABackEaseAndShrinksAwayWhenItCloses) {
    struct Case {
        const char* screen;
        const char* panel;
        const char* backdrop;
        // The actions are stored as functions because each must run against the scene its own case
        // loads, after the engine has been restarted.
        std::function<void()> open;
        std::function<void()> close;
    };
    // Builds an action for later use. Keeping the bare pointer is enough because the paths passed
    // in are string literals, which live as long as the program.
    const auto press = [this](const char* path) { return [this, path] { Press(path); }; };
    const auto fire = [this] { cannon().StartSpawn(); };
    const auto closeScreen = [](const char* path) { return [path] { Screen(path).Close(); }; };
    // The settings menu is its own panel and is closed by the button that opened it. The win and
    // lose screens open through play, so they are closed by a direct call.
    const Case cases[] = {
        {"HintsWindow", "HintsWindow/Panel", "HintsWindow/Backdrop",
         press("Safe/HintButton"), press("HintsWindow/Panel/Close")},
        {"Safe/Settings/Menu", "Safe/Settings/Menu", "",
         press("Safe/Settings"), press("Safe/Settings")},
        {"WinScreen", "WinScreen/Panel", "WinScreen/Backdrop",
         fire, closeScreen("WinScreen")},
        {"LoseScreen", "LoseScreen/Panel", "LoseScreen/Backdrop",
         fire, closeScreen("LoseScreen")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.screen);
        RestartEngine();
        // The lose screen needs a level whose balls miss, while the others use the default layout
        // with low thresholds, so that a win comes early.
        LevelLayout layout = std::string(c.screen) == "LoseScreen" ? MissingLevel() : LevelLayout{};
        layout.minBalls = "[1, 2, 3, 4]";
        // The hint button shows from the third level on.
        engine().storedSettings().SetInt(Core::Levels::LevelManager::LevelNumberKey, 2);
        LoadGame(layout);
        Tick();
        c.open();
        // The limit is long because the win and lose screens appear only after the balls have been
        // played. A screen opened by a button ends the wait much sooner.
        RunUntilOpened(c.screen, 14);
        const Samples opening = Sample(c.panel, c.backdrop, 0.7f);
        EXPECT_LT(opening.firstScale, 0.9f) << "the panel starts small";
        EXPECT_GT(opening.peakScale, 1.01f) << "the back ease overshoots";
        EXPECT_NEAR(opening.lastScale, 1.0f, 1e-3f);
        if (*c.backdrop != '\0') {
            // Compared with the alpha reached at the end, so the check holds whatever final
            // darkness the backdrop is authored with.
            EXPECT_LT(opening.firstAlpha, 0.5f * opening.lastAlpha) << "the backdrop fades in";
            EXPECT_GT(opening.lastAlpha, 0.5f);
        }

        c.close();
        // The sample is short enough to end within the closing animation. The further half second
        // then has to see it finished.
        const Samples closing = Sample(c.panel, c.backdrop, 0.15f);
        EXPECT_TRUE(Hud(c.screen).activeSelf()) << "a closing screen stays while it animates";
        EXPECT_LT(closing.lastScale, 1.0f);
        RunFor(0.5f);
        EXPECT_FALSE(Hud(c.screen).activeSelf()) << "and switches itself off after its animations";
        EXPECT_FALSE(Screen(c.screen).IsOpened());
    }
}

TEST_F(HudScreensTest, TheWinScreenShowsItsStarsOneAfterAnotherCountsTheRewardAndSlidesItsButtonsIn) {
    LevelLayout layout;
    layout.minBalls = "[1, 2, 3, 4]";
    LoadGame(layout);
    cannon().StartSpawn();
    RunUntilOpened("WinScreen", 10);
    const auto starShown = [](int i) { return Hud("WinScreen/Panel/Stars/Star" + std::to_string(i)).activeSelf(); };
    const auto& buttons = dynamic_cast<const Engine::RectTransform&>(Hud("WinScreen/Panel/FullStars").transform());
    // Taken as soon as the screen opens, before the buttons have slid in, to serve as the baseline
    // for the check at the end.
    const float buttonsStartY = buttons.anchoredPosition().y;
    const int reward = manager().LevelReward();
    // A tiny reward could jump from 0 to its full value with no number in between to catch, so the
    // level has to pay more than that.
    ASSERT_GT(reward, 10);

    bool countedBetween = false;
    std::vector<int> order;  // the stars in the order they appear
    for (int frame = 0; frame < 120; ++frame) {
        Tick();
        for (int i = 0; i < 3; ++i) {
            // Each star is recorded once, in the first frame it is seen. Since the list keeps the
            // order of arrival, it can be compared directly with 0, 1, 2.
            if (starShown(i) && std::find(order.begin(), order.end(), i) == order.end()) order.push_back(i);
        }
        // The label must hold a number on every frame, as std::stoi throws on other text.
        const int counted = std::stoi(TextOf("WinScreen/Panel/Reward/Value"));
        // Stays true once any frame has shown a value strictly between 0 and the full reward.
        countedBetween = countedBetween || (counted > 0 && counted < reward);
    }
    EXPECT_EQ(order, (std::vector<int>{0, 1, 2}));
    EXPECT_TRUE(countedBetween) << "the reward counts up";
    EXPECT_EQ(TextOf("WinScreen/Panel/Reward/Value"), std::to_string(reward));
    EXPECT_GT(buttons.anchoredPosition().y, buttonsStartY + 100) << "the buttons slid in from below";
    for (int i = 0; i < 3; ++i) {
        EXPECT_NEAR(Hud("WinScreen/Panel/Stars/Star" + std::to_string(i)).transform().localScale().x, 1.0f, 1e-3f);
    }
}

TEST_F(HudScreensTest, TheFireButtonShowsItIsHeldAndPulsesOnThePress) {
    LoadGame(LevelLayout{});
    Tick();
    const auto& rect = dynamic_cast<const Engine::RectTransform&>(Hud("Safe/LaunchButton").transform());
    Engine::Vector3 corners[4];
    rect.GetWorldCorners(corners);
    const Engine::Vector3 middle = (corners[0] + corners[2]) / 2.0f;
    auto& queue = engine().GetSubsystem<Engine::PointerQueue>();
    // Pushed by hand instead of through Press, which would queue the release along with it, while
    // this test needs the finger to stay down.
    queue.Push({Engine::PointerPhase::Down, {middle.x, middle.y}, 0});
    // A few frames in, the pulse is still running and can be told from the resting scale.
    Tick(4);
    EXPECT_TRUE(Hud("Safe/LaunchButton/Held").activeSelf());
    EXPECT_GT(rect.localScale().x, 1.02f) << "the press pulse";
    // The finger is still down for this second, long enough for the cannon to fire and for the
    // pulse to settle back to 1.
    RunFor(1);
    EXPECT_GT(cannon().BallsLaunched().size(), 0u);
    EXPECT_NEAR(rect.localScale().x, 1.0f, 1e-3f);
    queue.Push({Engine::PointerPhase::Up, {middle.x, middle.y}, 0});
    Tick();
    EXPECT_FALSE(Hud("Safe/LaunchButton/Held").activeSelf());
}

TEST_F(HudScreensTest, TheHudKeepsInsideTheSafeAreaAndOutOfItWithoutOne) {
    // The corners of the HUD's fixed elements, in screen pixels.
    const auto bounds = [] {
        // The bounds start inverted, so the first corner replaces all four. Elements spanning 10
        // to 50 and 30 to 90 in x would end with x = 10 and a width of 80.
        Engine::Rect all{1e9f, 1e9f, -2e9f, -2e9f};
        float xMax = -1e9f;
        float yMax = -1e9f;
        for (const char* path : {"Safe/Settings", "Safe/LevelNumber", "Safe/Money", "Safe/HintButton", "Safe/LaunchButton"}) {
            Engine::Vector3 corners[4];
            dynamic_cast<const Engine::RectTransform&>(Hud(path).transform()).GetWorldCorners(corners);
            for (const Engine::Vector3& corner : corners) {
                all.x = std::min(all.x, corner.x);
                all.y = std::min(all.y, corner.y);
                xMax = std::max(xMax, corner.x);
                yMax = std::max(yMax, corner.y);
            }
        }
        // Width and height are derived only after all the corners are in, since the left and lower
        // bounds can change until then.
        all.width = xMax - all.x;
        all.height = yMax - all.y;
        return all;
    };
    // The size is set before the scene loads, and again after the restart below, so both layouts
    // are built for the same screen.
    Engine::Screen::SetSize(540, 1170);
    LoadGame(LevelLayout{});
    RunFor(1);  // the level number has slid in
    const Engine::Rect unsafe = bounds();
    // The screen is 1170 pixels high, so a top edge above 1110 reaches into the strip that the
    // second half of the test excludes.
    EXPECT_GT(unsafe.yMax(), 1110) << "without a safe area the top bar reaches into the notch";
    EXPECT_LT(unsafe.y, 60);

    RestartEngine();
    Engine::Screen::SetSize(540, 1170);
    // This area runs from y = 60 to 60 + 1050 = 1110, which gives the limits checked below.
    Engine::Screen::SetSafeArea({0, 60, 540, 1050});
    LoadGame(LevelLayout{});
    RunFor(1);
    const Engine::Rect safe = bounds();
    EXPECT_GE(safe.x, 0);
    EXPECT_GE(safe.y, 60);
    EXPECT_LE(safe.xMax(), 540);
    EXPECT_LE(safe.yMax(), 1110);
    // Without this lower limit, a layout pushed far down the screen would also count as inside the
    // safe area.
    EXPECT_GT(safe.yMax(), 1000) << "the top bar still sits at the top of the safe part";
}

TEST_F(HudScreensTest, WorldAnchoredCountersFollowTheirObjectsAfterAResize) {
    LoadGame(LevelLayout{});
    Tick();
    // Copied by value, so it keeps the old position when the counter moves.
    const Engine::Vector3 before = Hud("BallsCollected").transform().position();
    Engine::Screen::SetSize(1280, 720);
    // The counter is moved during a tick, so its position may be read only after this one.
    Tick();
    const Engine::Transform& binTransform = bin().transform();
    // Projects a point one unit from the bin against its forward direction, using the camera as it
    // is after the resize. The counter's offset is measured from there in screen pixels.
    const Engine::Vector3 screen =
        Engine::Camera::main()->WorldToScreenPoint(binTransform.position() - binTransform.forward());
    const Engine::Vector3 after = Hud("BallsCollected").transform().position();
    EXPECT_GT((after - before).magnitude(), 10.0f);
    // Below the bin, or at one of the other authored places where that is not clear.
    const Engine::Vector3 placements[] = {{0, -100, 0}, {170, 0, 0}, {-170, 0, 0}, {0, 280, 0}, {170, 100, 0}, {-170, 100, 0}};
    // Depth is dropped, since the placements are offsets in the screen plane. An offset of (170.2,
    // 0.1) is about 0.22 away from (170, 0) and so matches within the half pixel allowed.
    const Engine::Vector3 offset{after.x - screen.x, after.y - screen.y, 0};
    EXPECT_TRUE(std::any_of(std::begin(placements), std::end(placements),
                            [&](const Engine::Vector3& placement) { return (offset - placement).magnitude() < 0.5f; }))
        << "at an authored offset from the bin: " << offset.x << ", " << offset.y;
}

}  // namespace

namespace {

// Uses the plain engine fixture because it loads the scenes as they are, without a level written
// for the test.
class ShippedButtonsTest : public EngineTest {};

TEST_F(ShippedButtonsTest, EveryButtonOfEveryShippedSceneIsAPressButton) {
    OpenShippedContent(engine());
    Engine::SceneManager& scenes = engine().sceneManager();
    // Guards the loop below, which would pass without checking anything if no scenes were listed.
    ASSERT_GE(scenes.SceneCount(), 2);
    int pressButtons = 0;
    for (int index = 0; index < scenes.SceneCount(); ++index) {
        SCOPED_TRACE(index);
        // A scene that fails to load ends the test, as the searches after it would look at the
        // wrong objects.
        ASSERT_TRUE(scenes.LoadNow(index));
        // Passing true makes the search cover inactive objects too, so buttons on closed screens
        // are included.
        EXPECT_TRUE(Engine::FindObjectsOfType<Engine::Button>(true).empty()) << "a button that acts on release";
        pressButtons += static_cast<int>(Engine::FindObjectsOfType<Core::UI::UIButton>(true).size());
        Tick();
    }
    // The total over all the scenes shows that the search does find buttons, so the empty result
    // for the other type means something.
    EXPECT_GT(pressButtons, 10);
}

}  // namespace
