/*
 * Plays attempts at shipped levels and compares the analytics events left in the on-disk queue
 * with the expected ones. Attempt() stores the level number, starts the analytics wrapper, loads
 * the game scene and, unless just the start matters, fires the cannon until the level is won or
 * lost. GameEvents() then reads the queue file and drops the events that are not about levels or
 * tutorials. Some tests call RestartEngine() between attempts, relying on stored settings and the
 * queue outliving the engine.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "Core/GameLevelTest.h"
#include "Core/ShippedContent.h"
#include "Core/UI/UIButton.h"
#include "Engine/Content/ContentDatabase.h"
#include "Engine/Core/ObjectTemplate.h"
#include "Engine/Core/Runtime.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/Core/Transform.h"
#include "Engine/Platform/Analytics/Client.h"
#include "Engine/Platform/Analytics/EventQueue.h"
#include "Engine/Platform/StoredSettings.h"
#include "Engine/UI/PointerEventData.h"

namespace {

using Core::Levels::LevelManager;

// The wrapper as the bootstrap scene carries it; the shipped game scene carries the reporters.
constexpr const char* WrapperScene = R"({"objects": [
  {"name": "Analytics", "components": [
    {"type": "Helpers.AmplitudeHelper.AmplitudeHelper", "fields": {"apiKey": "", "serverUrl": ""}}]}]})";
struct Sent {
    std::string name;
    nlohmann::json properties;
    bool operator==(const Sent&) const = default;
};

// Found by GoogleTest through argument-dependent lookup, so a failed comparison prints event names
// and JSON instead of raw bytes.
void PrintTo(const Sent& sent, std::ostream* out) { *out << sent.name << " " << sent.properties.dump(); }

class GameAnalyticsTest : public GameLevelTest {
protected:
    enum class Outcome { StartOnly, Win, Lose };

    // One attempt at the stored level, as a launch of the game plays it: the wrapper starts, then
    // the game scene with its reporters loads, and the cannon fires until the level ends.
    void Attempt(int storedLevel, Outcome outcome, bool withWrapper = true) {
        // Must be stored before the scene loads, since the level to play is chosen from it. The
        // number counts from zero: a stored 3 is reported as level 4.
        engine().storedSettings().SetInt(LevelManager::LevelNumberKey, storedLevel);
        Engine::ContentDatabase& content = OpenShippedContent(engine());
        if (withWrapper) {
            content.LoadText("tests/Wrapper.scene.json", WrapperScene);
            Engine::InstantiateAll(content.LoadScene("tests/Wrapper.scene.json"));
            // Gives the wrapper a frame to start before the reporters exist.
            Tick();
        }
        // The default layout is the one expected to win; the missing one makes the level end in a
        // loss.
        LoadGame(outcome == Outcome::Lose ? MissingLevel() : LevelLayout{});
        Tick();
        if (outcome == Outcome::StartOnly) return;
        cannon().StartSpawn();
        RunFor(12);
        // A fatal assertion in a helper leaves the helper alone, so the calling test still goes on
        // to compare its events.
        ASSERT_EQ(outcome == Outcome::Win ? won_ : lost_, 1);
    }

    // The level and tutorial events queued for sending, oldest first.
    std::vector<Sent> GameEvents() const {
        std::vector<Sent> sent;
        // Opens the queue by its file name in the data directory, so the events are read as stored
        // rather than taken from the client in memory.
        Engine::Analytics::EventQueue queue(dataDirectory() / Engine::Analytics::Client::QueueFileName);
        for (const auto& event : queue.Oldest(1000)) {
            const nlohmann::json body = nlohmann::json::parse(event.body);
            const std::string name = body["event_type"];
            // Names starting with `$` or `session_` are dropped, leaving the expected lists free
            // of events that do not come from playing a level.
            if (name.starts_with('$') || name.starts_with("session_")) continue;
            sent.push_back({name, body["event_properties"]});
        }
        return sent;
    }

    // The lose screen's retry button, whose first bound call reports the restart.
    static Core::UI::UIButton& RetryButton() {
        // Inactive objects are included because the lose screen is not showing when the test asks
        // for its button.
        for (Core::UI::UIButton* button : Engine::FindObjectsOfType<Core::UI::UIButton>(true)) {
            const Engine::Transform* parent = button->transform().parent();
            // The name alone may not be unique, so the parent's name is checked as well.
            if (button->name() == "Retry" && parent != nullptr && parent->sceneObject().name() == "Buttons") return *button;
        }
        throw std::logic_error("no retry button on the lose screen");
    }
};

struct AttemptCase {
    int storedLevel;
    bool win;
    std::vector<Sent> expected;
};

class GameAnalyticsAttemptTest : public GameAnalyticsTest, public ::testing::WithParamInterface<AttemptCase> {};

TEST_P(GameAnalyticsAttemptTest, SendsTheEventsOfTheAttempt) {
    Attempt(GetParam().storedLevel, GetParam().win ? Outcome::Win : Outcome::Lose);
    EXPECT_EQ(GameEvents(), GetParam().expected);
}

// Has to be an explicit empty object: empty braces would create a JSON null, which does not
// compare equal to an object.
const nlohmann::json None = nlohmann::json::object();

// Stored levels 0 to 2 send tutorial events and the later ones level events. Losing a tutorial
// sends nothing beyond its start, and `tutorial_completed` comes with winning the third.
INSTANTIATE_TEST_SUITE_P(
    Attempts, GameAnalyticsAttemptTest,
    ::testing::Values(
        AttemptCase{0, true, {{"tutorial_1_started", {{"number", 1}}}}},
        AttemptCase{1, false, {{"tutorial_2_started", {{"number", 2}}}}},
        AttemptCase{2, true, {{"tutorial_3_started", {{"number", 3}}}, {"tutorial_completed", None}}},
        AttemptCase{2, false, {{"tutorial_3_started", {{"number", 3}}}}},
        AttemptCase{3, true, {{"level_started", {{"level_id", 4}}}, {"level_completed", {{"level_id", 4}}}}},
        AttemptCase{4, false, {{"level_started", {{"level_id", 5}}}, {"level_failed", {{"level_id", 5}}}}}));

TEST_F(GameAnalyticsTest, ALevelIsReportedAsStartedOncePerInstallation) {
    Attempt(5, Outcome::StartOnly);
    RestartEngine();
    Attempt(5, Outcome::Win);
    // The second attempt adds its completion but no second start, because the key stored by the
    // first attempt survives the restart.
    EXPECT_EQ(GameEvents(), (std::vector<Sent>{{"level_started", {{"level_id", 6}}}, {"level_completed", {{"level_id", 6}}}}));
    EXPECT_TRUE(engine().storedSettings().HasKey("LevelStart5"));
    // The fallback of -1 differs from the expected value, so a 0 must really have been stored.
    EXPECT_EQ(engine().storedSettings().GetInt("LevelStart5", -1), 0);
}

TEST_F(GameAnalyticsTest, TheRestartButtonReportsTheShownLevelNumber) {
    Attempt(9, Outcome::StartOnly);
    Engine::PointerEventData press;
    RetryButton().OnPointerDown(press);
    // Stored level 9 is shown, and so reported, as level 10.
    EXPECT_EQ(GameEvents(), (std::vector<Sent>{{"level_started", {{"level_id", 10}}}, {"level_restart", {{"level_id", 10}}}}));
}

TEST_F(GameAnalyticsTest, WithoutAWrapperNothingIsSentAndTheStartIsReportedLater) {
    Attempt(6, Outcome::Lose, /*withWrapper=*/false);
    EXPECT_EQ(GameEvents(), std::vector<Sent>{});
    // A start that could not be sent is not marked as reported, which is what lets the later
    // launch send it.
    EXPECT_FALSE(engine().storedSettings().HasKey("LevelStart6"));
    EXPECT_EQ(log().Count(Engine::LogLevel::Error), 0u);
    RestartEngine();
    Attempt(6, Outcome::StartOnly);
    EXPECT_EQ(GameEvents(), (std::vector<Sent>{{"level_started", {{"level_id", 7}}}}));
}

}  // namespace
