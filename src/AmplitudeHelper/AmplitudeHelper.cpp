/*
 * Turns game happenings into named analytics events and hands them to the engine's analytics
 * client. The public methods fix an event's name and properties, and all of them end in one of the
 * two SendEvent overloads, which drop the event while no client is set. Awake makes the component
 * reachable through a static reference, and Start then sets up the client and reports the session.
 * The number of sessions is kept in the stored settings, so it carries over from run to run.
 */
#include "AmplitudeHelper/AmplitudeHelper.h"

#include "Engine/Core/Runtime.h"
#include "Engine/Platform/Analytics/Client.h"
#include "Engine/Platform/StoredSettings.h"
#include "Engine/Reflection/TypeBuilder.h"

namespace Helpers::AmplitudeHelper {

namespace {

// The event name of a template such as "tutorial_{0}_started" for this number.
std::string NumberedName(std::string_view prefix, int number, std::string_view suffix) {
    // The views are turned into strings because std::string has no + for a string_view. The number
    // is not padded: 3 gives "tutorial_3_started".
    return std::string(prefix) + std::to_string(number) + std::string(suffix);
}

}  // namespace

// Shared by all components of this type and set by the first Awake.
Engine::Ref<AmplitudeHelper> AmplitudeHelper::_instance;

// Null until a component has woken, so callers have to check or run later than that.
AmplitudeHelper* AmplitudeHelper::Inctance() { return _instance.get(); }

// The first component stays the instance; a later one does not replace it. The object outlives
// scene changes, so the client pointer and the reference stay in use across levels.
void AmplitudeHelper::Awake() {
    if (!_instance) _instance = this;
    Engine::DontDestroyOnLoad(*this);
}

// The order matters. Initialize sets the client that the two session events need, and SessionFirst
// has to read the count before SessionStart raises it; the other way round, "session_first" would
// never be sent.
void AmplitudeHelper::Start() {
    Initialize();
    SessionFirst();
    SessionStart();
}

// Address, logging and session tracking are set before Init, so the client starts with them in
// place. The key and the address come from the registered fields, so they have to be filled in
// before Start.
void AmplitudeHelper::Initialize() {
    Engine::Analytics::Client& client = Engine::Analytics::Client::Instance();
    client.SetServerUrl(serverUrl);
    client.SetLoggingEnabled(true);
    client.SetTrackingSessionEvents(true);
    client.Init(apiKey);
    // From here on SendEvent passes events on. The pointer refers to the client's shared instance
    // and does not own it.
    _amplitude = &client;
}

// A count that was never stored reads as 0, which marks the first session.
void AmplitudeHelper::SessionFirst() {
    if (Engine::Current().storedSettings().GetInt(SessionCountKey, 0) == 0) SendEvent("session_first");
}

// Uses the client without a null check, so it may run only after Initialize.
void AmplitudeHelper::SessionStart() {
    Engine::Runtime& runtime = Engine::Current();
    const int count = runtime.storedSettings().GetInt(SessionCountKey, 0);
    // Holds the count from before this session: the first run sends 0 and stores 1, the second
    // sends 1 and stores 2. The value sent is thus the number of earlier sessions.
    const Engine::Analytics::EventProperties properties{
        {"session_count", count}, {"custom_id", _amplitude->deviceId()}};
    runtime.storedSettings().SetInt(SessionCountKey, count + 1);
    SendEvent("session_start", properties);
}

void AmplitudeHelper::TutorialStarted() { SendEvent("tutorial_started"); }

// The number goes into the name and into a property, so each step is an event of its own and can
// still be filtered by value. For 2 the event is "tutorial_2_started" with number 2.
void AmplitudeHelper::TutorialNStarted(int number) {
    SendEvent(NumberedName("tutorial_", number, "_started"), {{"number", number}});
}

void AmplitudeHelper::TutorialNCompleted(int number) {
    SendEvent(NumberedName("tutorial_", number, "_completed"), {{"number", number}});
}

void AmplitudeHelper::TutorialCompleted() { SendEvent("tutorial_completed"); }

// The five level events differ in name only; SendLevelEvent gives them all the same "level_id"
// property.
void AmplitudeHelper::LevelStarted(int level_id) { SendLevelEvent("level_started", level_id); }
void AmplitudeHelper::LevelCompleted(int level_id) { SendLevelEvent("level_completed", level_id); }
void AmplitudeHelper::LevelFailed(int level_id) { SendLevelEvent("level_failed", level_id); }
void AmplitudeHelper::LevelRestart(int level_id) { SendLevelEvent("level_restart", level_id); }
void AmplitudeHelper::UsedBooster(int level_id) { SendLevelEvent("used_booster", level_id); }

// Only the part number becomes part of the name; the level stays a property, so part 2 has the
// same event name in each level.
void AmplitudeHelper::LevelPartNStarted(int level_id, int number) {
    SendEvent(NumberedName("level_part_", number, "_started"), {{"level_id", level_id}, {"number", number}});
}

void AmplitudeHelper::LevelPartNFinished(int level_id, int number) {
    SendEvent(NumberedName("level_part_", number, "_finished"), {{"level_id", level_id}, {"number", number}});
}

// The placement is passed on as the caller gives it, without a check for empty text.
void AmplitudeHelper::InterstitialStarted(const std::string& placement) {
    SendPlacementEvent("interstitial_started", placement);
}
void AmplitudeHelper::InterstitialComplete(const std::string& placement) {
    SendPlacementEvent("interstitial_complete", placement);
}
void AmplitudeHelper::RewardedStarted(const std::string& placement) { SendPlacementEvent("rewarded_started", placement); }
void AmplitudeHelper::RewardedComplete(const std::string& placement) {
    SendPlacementEvent("rewarded_complete", placement);
}

void AmplitudeHelper::BannerStarted() { SendEvent("banner_started"); }
void AmplitudeHelper::BannerCompleted() { SendEvent("banner_completed"); }
void AmplitudeHelper::PurchaseSuccess() { SendEvent("purchase_success"); }
void AmplitudeHelper::PurchaseInappSuccess() { SendEvent("purchase_inapp_success"); }
void AmplitudeHelper::PurchaseSubscriptionSuccess() { SendEvent("purchase_subscription_success"); }
void AmplitudeHelper::SubscriptionShow() { SendEvent("subscription_show"); }

void AmplitudeHelper::SendLevelEvent(std::string_view eventName, int level_id) {
    SendEvent(eventName, {{"level_id", level_id}});
}

void AmplitudeHelper::SendPlacementEvent(std::string_view eventName, const std::string& placement) {
    SendEvent(eventName, {{"placement", placement}});
}

// Events sent before Start has run are dropped without a message, not queued, so callers need no
// check of their own.
void AmplitudeHelper::SendEvent(std::string_view eventName) {
    if (_amplitude != nullptr) _amplitude->LogEvent(eventName);
}

// The same null rule as above. The properties are built by the caller even when the event is then
// dropped.
void AmplitudeHelper::SendEvent(std::string_view eventName, const Engine::Analytics::EventProperties& eventProps) {
    if (_amplitude != nullptr) _amplitude->LogEvent(eventName, eventProps);
}

}  // namespace Helpers::AmplitudeHelper

using Helpers::AmplitudeHelper::AmplitudeHelper;

// The strings are the names by which reflection finds the fields and methods, so renaming a C++
// member does not change them. Each method listed takes no argument; the events with a level,
// number or placement are called from C++.
ENGINE_REGISTER_TYPE(AmplitudeHelper, "Helpers.AmplitudeHelper.AmplitudeHelper")
    .Base<Engine::ScriptedComponent>()
    .Field("apiKey", &AmplitudeHelper::apiKey)
    .Field("serverUrl", &AmplitudeHelper::serverUrl)
    .Method("TutorialStarted", &AmplitudeHelper::TutorialStarted)
    .Method("TutorialCompleted", &AmplitudeHelper::TutorialCompleted)
    .Method("BannerStarted", &AmplitudeHelper::BannerStarted)
    .Method("BannerCompleted", &AmplitudeHelper::BannerCompleted)
    .Method("PurchaseSuccess", &AmplitudeHelper::PurchaseSuccess)
    .Method("PurchaseInappSuccess", &AmplitudeHelper::PurchaseInappSuccess)
    .Method("PurchaseSubscriptionSuccess", &AmplitudeHelper::PurchaseSubscriptionSuccess)
    .Method("SubscriptionShow", &AmplitudeHelper::SubscriptionShow);
