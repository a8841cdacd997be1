/*
 * Runs the analytics wrapper inside a test engine and checks what lands in the client's event
 * queue on disk. Launch creates a wrapper and ticks once so that it starts; Queued then opens the
 * queue file and reduces its events to name and properties for comparison. The data directory and
 * the stored settings carry over RestartEngine, which lets a test play a second launch. Events
 * accumulate within a test, so tests that look for new ones compare against an earlier queue size.
 */
#include <gtest/gtest.h>

#include <functional>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "AmplitudeHelper/AmplitudeHelper.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/Platform/Analytics/Client.h"
#include "Engine/Platform/Analytics/EventQueue.h"
#include "Engine/Platform/Device.h"
#include "Engine/Platform/StoredSettings.h"
#include "Support/EngineTest.h"

namespace {

using Helpers::AmplitudeHelper::AmplitudeHelper;

// An event cut down to the parts the tests compare; the other keys of the stored body are ignored.
struct Sent {
    std::string name;
    nlohmann::json properties;
    // Compares both members. JSON objects compare by key and value, so the order in which
    // properties are written in an expectation does not matter.
    bool operator==(const Sent&) const = default;
};

// GoogleTest finds this function by argument-dependent lookup and uses it to print both sides of a
// failed comparison as readable text.
void PrintTo(const Sent& sent, std::ostream* out) { *out << sent.name << " " << sent.properties.dump(); }

class AmplitudeHelperTest : public EngineTest {
protected:
    // A wrapper on its own object, started by one frame.
    AmplitudeHelper& Launch() {
        AmplitudeHelper& wrapper = Engine::SceneObject::Create("Analytics").AddComponent<AmplitudeHelper>();
        // The wrapper drops events sent before its first frame, so a test that expects events must
        // tick before it calls an operation.
        Tick();
        return wrapper;
    }

    // The game's events in the analytics queue (without the client's own session events), oldest first.
    std::vector<Sent> Queued() const {
        std::vector<Sent> sent;
        Engine::Analytics::EventQueue queue(dataDirectory() / Engine::Analytics::Client::QueueFileName);
        // The 1000 is an upper bound on what is read. Tests that compare sizes or look at the last
        // event rely on staying below it.
        for (const auto& event : queue.Oldest(1000)) {
            const nlohmann::json body = nlohmann::json::parse(event.body);
            const std::string name = body["event_type"];
            // The dollar prefix is what separates the client's events from the game's, so a game
            // event with such a name would be left out as well.
            if (name.starts_with('$')) continue;
            sent.push_back({name, body["event_properties"]});
        }
        return sent;
    }
};

TEST_F(AmplitudeHelperTest, TheFirstLaunchSendsSessionFirstThenSessionStartWithCountZero) {
    Launch();
    const std::string device = Engine::Device::UniqueIdentifier(dataDirectory());
    // The event carries the count from before this launch, 0, while the stored value checked below
    // is already 1.
    EXPECT_EQ(Queued(), (std::vector<Sent>{{"session_first", nlohmann::json::object()},
                                            {"session_start", {{"session_count", 0}, {"custom_id", device}}}}));
    // The default of -1 makes a key that was never written fail differently from a stored 0.
    EXPECT_EQ(engine().storedSettings().GetInt(AmplitudeHelper::SessionCountKey, -1), 1);
}

TEST_F(AmplitudeHelperTest, ALaterLaunchSendsOnlySessionStartWithTheCount) {
    Launch();
    RestartEngine();
    // Events of the first launch are still queued after the restart. Their number, 2 for
    // session_first and session_start, is the index at which the second launch begins.
    const std::size_t firstLaunch = Queued().size();
    Launch();
    const std::vector<Sent> queued = Queued();
    const std::vector<Sent> secondLaunch(queued.begin() + static_cast<std::ptrdiff_t>(firstLaunch), queued.end());
    EXPECT_EQ(secondLaunch, (std::vector<Sent>{{"session_start", {{"session_count", 1},
                                                                 {"custom_id", Engine::Device::UniqueIdentifier(dataDirectory())}}}}));
    // The second launch sends the stored 1 as its count and then raises it to 2.
    EXPECT_EQ(engine().storedSettings().GetInt(AmplitudeHelper::SessionCountKey), 2);
}

TEST_F(AmplitudeHelperTest, TheClientReportsTheSessionItself) {
    Launch();
    // Reads the queue directly because Queued filters out the client's own events. The session
    // event must be the oldest, ahead of the wrapper's session_first.
    Engine::Analytics::EventQueue queue(dataDirectory() / Engine::Analytics::Client::QueueFileName);
    const nlohmann::json first = nlohmann::json::parse(queue.Oldest(1).at(0).body);
    EXPECT_EQ(first["event_type"], Engine::Analytics::Client::SessionStartEvent) << "automatic session events are on";
}

TEST_F(AmplitudeHelperTest, EveryOperationSendsItsEvent) {
    using Props = nlohmann::json;
    // Spelled as an explicit object, because a default-constructed JSON value is null and would
    // not equal empty properties.
    const Props none = Props::object();
    // Each case pairs a call with the single event it must add. A braced list of name and value
    // pairs becomes a JSON object, so {{"number", 2}} means {"number":2}. Numbered operations put
    // the number in both places: TutorialNStarted(2) gives the name tutorial_2_started and the
    // property number 2.
    const struct {
        std::function<void(AmplitudeHelper&)> operation;
        Sent expected;
    } cases[] = {
        {[](AmplitudeHelper& a) { a.TutorialStarted(); }, {"tutorial_started", none}},
        {[](AmplitudeHelper& a) { a.TutorialNStarted(2); }, {"tutorial_2_started", {{"number", 2}}}},
        {[](AmplitudeHelper& a) { a.TutorialNCompleted(3); }, {"tutorial_3_completed", {{"number", 3}}}},
        {[](AmplitudeHelper& a) { a.TutorialCompleted(); }, {"tutorial_completed", none}},
        {[](AmplitudeHelper& a) { a.LevelStarted(6); }, {"level_started", {{"level_id", 6}}}},
        {[](AmplitudeHelper& a) { a.LevelCompleted(7); }, {"level_completed", {{"level_id", 7}}}},
        {[](AmplitudeHelper& a) { a.LevelFailed(8); }, {"level_failed", {{"level_id", 8}}}},
        {[](AmplitudeHelper& a) { a.LevelRestart(10); }, {"level_restart", {{"level_id", 10}}}},
        {[](AmplitudeHelper& a) { a.LevelPartNStarted(7, 2); }, {"level_part_2_started", {{"level_id", 7}, {"number", 2}}}},
        {[](AmplitudeHelper& a) { a.LevelPartNFinished(7, 12); },
         {"level_part_12_finished", {{"level_id", 7}, {"number", 12}}}},
        {[](AmplitudeHelper& a) { a.UsedBooster(4); }, {"used_booster", {{"level_id", 4}}}},
        {[](AmplitudeHelper& a) { a.InterstitialStarted("menu"); }, {"interstitial_started", {{"placement", "menu"}}}},
        {[](AmplitudeHelper& a) { a.InterstitialComplete("menu"); }, {"interstitial_complete", {{"placement", "menu"}}}},
        {[](AmplitudeHelper& a) { a.RewardedStarted("hints"); }, {"rewarded_started", {{"placement", "hints"}}}},
        {[](AmplitudeHelper& a) { a.RewardedComplete("hints"); }, {"rewarded_complete", {{"placement", "hints"}}}},
        {[](AmplitudeHelper& a) { a.BannerStarted(); }, {"banner_started", none}},
        {[](AmplitudeHelper& a) { a.BannerCompleted(); }, {"banner_completed", none}},
        {[](AmplitudeHelper& a) { a.PurchaseSuccess(); }, {"purchase_success", none}},
        {[](AmplitudeHelper& a) { a.PurchaseInappSuccess(); }, {"purchase_inapp_success", none}},
        {[](AmplitudeHelper& a) { a.PurchaseSubscriptionSuccess(); }, {"purchase_subscription_success", none}},
        {[](AmplitudeHelper& a) { a.SubscriptionShow(); }, {"subscription_show", none}},
        {[](AmplitudeHelper& a) { a.SendEvent("custom"); }, {"custom", none}},
        {[](AmplitudeHelper& a) { a.SendEvent("custom_props", {{"count", 3}, {"where", "shop"}}); },
         {"custom_props", {{"count", 3}, {"where", "shop"}}}},
    };
    AmplitudeHelper& wrapper = Launch();
    for (const auto& c : cases) {
        // The queue already holds the launch events and those of earlier cases, so each case is
        // judged by growth: 2 before the first case, 3 after it.
        const std::size_t before = Queued().size();
        c.operation(wrapper);
        const std::vector<Sent> queued = Queued();
        // A wrong count ends the whole test here, so the line below can take the last event as
        // this case's. A mere mismatch there lets the remaining cases run.
        ASSERT_EQ(queued.size(), before + 1) << c.expected.name;
        EXPECT_EQ(queued.back(), c.expected);
    }
}

TEST_F(AmplitudeHelperTest, EventsBeforeTheWrapperStartsAreDropped) {
    // Launch is not used, since the call must fall between creating the wrapper and its first
    // frame.
    AmplitudeHelper& wrapper = Engine::SceneObject::Create("Analytics").AddComponent<AmplitudeHelper>();
    wrapper.LevelStarted(4);
    Tick();
    for (const Sent& sent : Queued()) EXPECT_NE(sent.name, "level_started");
}

TEST_F(AmplitudeHelperTest, TheFirstWrapperStaysTheInstanceAndSurvivesSceneLoads) {
    AmplitudeHelper& first = Launch();
    // Creates a second wrapper on another scene object while the first is alive; the first must
    // remain the instance.
    AmplitudeHelper& second = Launch();
    EXPECT_EQ(AmplitudeHelper::Inctance(), &first);
    // Plays the part of a scene load: the first wrapper must outlive it and still be the instance
    // after the next frame.
    engine().DestroyNonPersistentObjects();
    Tick();
    EXPECT_EQ(AmplitudeHelper::Inctance(), &first);
    // Destroys the scene object rather than the component, and a frame passes before the instance
    // is expected to be null.
    Engine::Destroy(first.sceneObject());
    Tick();
    EXPECT_EQ(AmplitudeHelper::Inctance(), nullptr) << "a destroyed wrapper is no longer the instance";
    (void)second;
}

}  // namespace
