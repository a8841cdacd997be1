#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Core/BallHandling/BallBin.h"
#include "Core/BallHandling/BallSpawner.h"
#include "Core/GameLevelTest.h"
#include "Core/GameSettings.h"
#include "Core/UI/HideUntilLevel.h"
#include "Core/UI/SceneRestarter.h"
#include "Core/UI/SettingsButton.h"
#include "Core/UI/SoundSwitch.h"
#include "Core/UI/StarsIndicatorDynamic.h"
#include "Core/UI/TouchInputHandler.h"
#include "Engine/Core/Runtime.h"
#include "Engine/Core/SceneManager.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/Core/Transform.h"
#include "Engine/Input/PointerQueue.h"
#include "Engine/Platform/StoredSettings.h"
#include "Engine/Rendering/Camera.h"
#include "Engine/Rendering/Material.h"
#include "Engine/Rendering/Renderer.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"

namespace {

using Engine::SceneObject;

// The shipped game scene's HUD and level screens over a level written per test.
class HudTest : public GameLevelTest {
protected:
    // The scene object at a path below the HUD canvas (or the canvas itself).
    static SceneObject& Hud(const std::string& path = "") {
        for (Engine::Transform* transform : Engine::FindObjectsOfType<Engine::Transform>(true)) {
            if (transform->parent() == nullptr && transform->sceneObject().name() == "HUD") {
                return path.empty() ? transform->sceneObject() : *Find(*transform, path);
            }
        }
        throw std::logic_error("no HUD");
    }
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
        for (int i = 0; i < 3; ++i) shown.push_back(Hud("Stars/Star" + std::to_string(i)).activeSelf());
        return shown;
    }
};

TEST_F(HudTest, BelowTheThresholdNoStarShowsTheWaterRisesAndTheCountCountsUp) {
    CollectAll(2, "[4, 6, 8, 10]");
    EXPECT_EQ(TextOf("BallsCollected/Count"), "2/4");
    EXPECT_EQ(TextOf("Safe/LevelNumber"), "Level 1");
    EXPECT_FALSE(Hud("Stars").activeSelf());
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
    EXPECT_EQ(StarsShown(), (std::vector<bool>{true, true, false}));
    EXPECT_NEAR(Hud("Stars/Star1").GetComponent<Engine::Image>()->fillAmount(), 0.5f, 1e-4f);
    EXPECT_NEAR(Hud("Stars/Star0").GetComponent<Engine::Image>()->fillAmount(), 1.0f, 1e-4f);
}

TEST_F(HudTest, TheWinScreenShowsTheFinalStarsRewardAndTheButtonsForThem) {
    struct Case {
        const char* minBalls;
        int stars;
    };
    for (const Case c : {Case{"[1, 2, 3, 4]", 3}, Case{"[1, 2, 30, 40]", 1}}) {
        SCOPED_TRACE(c.minBalls);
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
    EXPECT_EQ(engine().storedSettings().GetInt(Core::Levels::LevelManager::LevelNumberKey, 0), 1);
    EXPECT_EQ(TextOf("Safe/LevelNumber"), "Level 2");
}

TEST_F(HudTest, TheSettingsMenuClosesAfterItsIdleTimeOrAtATouchAndTheSoundSwitchShowsItsState) {
    LoadGame(LevelLayout{});
    Tick();
    auto& settings = *Hud("Safe/Settings").GetComponent<Core::UI::SettingsButton>();
    settings.SwitchSettings();
    EXPECT_TRUE(Hud("Safe/Settings/Menu/Sound").activeInHierarchy());
    RunFor(2.5f);
    settings.ActivateDidSomething();
    RunFor(2.5f);
    EXPECT_TRUE(settings.IsOpened()) << "a use restarts the countdown";
    RunFor(1);
    EXPECT_FALSE(settings.IsOpened());
    EXPECT_FALSE(Hud("Safe/Settings/Menu/Sound").activeInHierarchy());

    settings.SwitchSettings();
    Hud("InputSurface").GetComponent<Core::UI::TouchInputHandler>()->FingerPut.Raise();
    EXPECT_FALSE(settings.IsOpened()) << "closed by a finger on the play field";

    settings.SwitchSettings();
    auto& sound = *Hud("Safe/Settings/Menu/Sound").GetComponent<Core::UI::SoundSwitch>();
    const Engine::Sprite* on = Hud("Safe/Settings/Menu/Sound").GetComponent<Engine::Image>()->sprite();
    sound.Switch();
    EXPECT_FALSE(Engine::FindObjectsOfType<Core::GameSettings>().front()->SoundAllowed());
    EXPECT_NE(Hud("Safe/Settings/Menu/Sound").GetComponent<Engine::Image>()->sprite(), on);
}

TEST_F(HudTest, MoneyChangesWhileTheIndicatorIsOffShowWhenItIsBack) {
    LoadGame(LevelLayout{});
    Tick();
    Hud("Safe/Money/Value").SetActive(false);
    money().Add(75);
    Hud("Safe/Money/Value").SetActive(true);
    EXPECT_EQ(TextOf("Safe/Money/Value"), "75");
}

}  // namespace
