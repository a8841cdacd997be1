#pragma once

#include <string>
#include <string_view>

#include "Engine/Core/Ref.h"
#include "Engine/Core/ScriptedComponent.h"
#include "Engine/Platform/Analytics/EventProperties.h"
#include "Engine/Reflection/Reflect.h"

namespace Engine::Analytics {
class Client;
}

namespace Helpers::AmplitudeHelper {

// The game's one way to report analytics events: configures the analytics client when it starts,
// counts sessions in stored settings and offers one operation per event. Its object survives
// scene loads. Every operation drops its event until the client is initialised.
class AmplitudeHelper : public Engine::ScriptedComponent {
public:
    static constexpr const char* SessionCountKey = "session_count";

    // The first wrapper created, or nullptr while there is none (or it was destroyed).
    static AmplitudeHelper* Inctance();

    void Awake() override;
    void Start() override;

    void TutorialStarted();
    void TutorialNStarted(int number);
    void TutorialNCompleted(int number);
    void TutorialCompleted();
    void LevelStarted(int level_id);
    void LevelCompleted(int level_id);
    void LevelFailed(int level_id);
    void LevelRestart(int level_id);
    void LevelPartNStarted(int level_id, int number);
    void LevelPartNFinished(int level_id, int number);
    void UsedBooster(int level_id);
    void InterstitialStarted(const std::string& placement);
    void InterstitialComplete(const std::string& placement);
    void RewardedStarted(const std::string& placement);
    void RewardedComplete(const std::string& placement);
    void BannerStarted();
    void BannerCompleted();
    void PurchaseSuccess();
    void PurchaseInappSuccess();
    void PurchaseSubscriptionSuccess();
    void SubscriptionShow();
    void SendEvent(std::string_view eventName);
    void SendEvent(std::string_view eventName, const Engine::Analytics::EventProperties& eventProps);

private:
    ENGINE_REFLECT(AmplitudeHelper)
    void Initialize();
    void SessionFirst();
    void SessionStart();
    void SendLevelEvent(std::string_view eventName, int level_id);
    void SendPlacementEvent(std::string_view eventName, const std::string& placement);

    // Deployment settings: the service's key (never logged) and the URL batches are posted to.
    // Either one empty keeps every event queued on the device.
    std::string apiKey;
    std::string serverUrl;
    Engine::Analytics::Client* _amplitude = nullptr;

    static Engine::Ref<AmplitudeHelper> _instance;
};

}  // namespace Helpers::AmplitudeHelper
