/*
 * Tests vibration components that work without a loaded game: one that pulses after a delay and
 * one that pulses when a body enters its trigger. Each test describes its objects as JSON, builds
 * them under a root carrying the resolver and the game settings, runs time and reads the recorded
 * pulses.
 */
#include <gtest/gtest.h>

#include <string>

#include "Core/GameSettings.h"
#include "Core/ShippedContent.h"
#include "Engine/Content/ContentDatabase.h"
#include "Engine/Core/ObjectTemplate.h"
#include "Engine/Core/Runtime.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/Core/Transform.h"
#include "Engine/Physics/Rigidbody.h"
#include "Engine/Platform/Haptics.h"
#include "Engine/Platform/StoredSettings.h"
#include "Support/EngineTest.h"

namespace {

using Engine::HapticType;
using Engine::Haptics;

// Reactions that need no game: built beside the game settings, injected by
// a resolver on their root.
class StandaloneVibrationsTest : public EngineTest {
protected:
    // The argument is pasted between the brackets of the children array, so it must be one or more
    // JSON objects separated by commas, without brackets of its own.
    Engine::SceneObject& Build(const std::string& children) {
        Engine::ContentDatabase& content = OpenShippedContent(engine());
        auto& built = static_cast<Engine::ObjectTemplate&>(content.LoadText("tests/Pulses.template.json", R"({"name": "Root",
          "components": [{"type": "Kestrow.DIFramework.Resolver", "fields": {"_dependencySource": "All"}},
                         {"type": "Core.GameSettings"}],
          "children": [)" + children + "]}"));
        return Engine::Instantiate(built);
    }
    // The fields come as a complete JSON object with braces; the text added after them closes the
    // component, the component list and the child.
    static std::string Delayed(const char* fields) {
        return std::string(R"({"name": "Delayed", "components": [{"type": "Core.Vibrations.DelayedVibration", "fields": )") +
               fields + "}]}";
    }
    static Engine::SceneObject& Child(Engine::SceneObject& root, const char* name) {
        return root.transform().Find(name)->sceneObject();
    }
};

TEST_F(StandaloneVibrationsTest, ADelayedPulseComesAfterItsDelayEvenWhenDisabledMeanwhile) {
    Engine::SceneObject& root = Build(Delayed(R"({"_runWhenEnabled": true, "_delay": 0.5, "_hapticType": "HeavyImpact"})"));
    // Disabled before any time has run, so the pulse has to survive its object being inactive for
    // the whole wait.
    Child(root, "Delayed").SetActive(false);
    RunFor(0.4f);
    EXPECT_TRUE(Haptics::played().empty());
    RunFor(0.2f);
    ASSERT_EQ(Haptics::played().size(), 1u);
    EXPECT_EQ(Haptics::played()[0].type, HapticType::HeavyImpact);
    // No time is run before the objects are built, so the recorded time can be compared with the
    // delay itself, give or take two frames.
    EXPECT_NEAR(Haptics::played()[0].time, 0.5f, 2 * kFrame);
}

TEST_F(StandaloneVibrationsTest, NoDelayedPulseWhenNotSetToRunOrDestroyedOrSwitchedOff) {
    struct Case {
        const char* what;
        const char* fields;
        bool destroy;
        bool vibrationOn;
    };
    const Case cases[] = {
        {"not set to run", R"({"_runWhenEnabled": false})", false, true},
        {"destroyed while waiting", R"({"_runWhenEnabled": true, "_delay": 0.2})", true, true},
        {"vibration off", R"({"_runWhenEnabled": true, "_delay": 0.2})", false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A fresh engine for each case keeps settings and objects from carrying over; the setting
        // is then stored before the objects that depend on it are built.
        RestartEngine();
        engine().storedSettings().SetInt(Core::GameSettings::VibrationEnabledKey, c.vibrationOn ? 1 : 0);
        Engine::SceneObject& root = Build(Delayed(c.fields));
        if (c.destroy) Engine::Destroy(Child(root, "Delayed"));
        // Well past the 0.2 s delay, so a pulse that was still pending would have shown up.
        RunFor(0.5f);
        EXPECT_TRUE(Haptics::played().empty());
    }
}

TEST_F(StandaloneVibrationsTest, ABodyEnteringTheTriggerPulsesOnce) {
    Engine::SceneObject& root = Build(R"({"name": "Gate", "components": [
        {"type": "Engine.BoxCollider", "fields": {"isTrigger": true, "size": [1, 1, 1]}},
        {"type": "Core.Vibrations.TriggerEnterVibration"}]},
      {"name": "Visitor", "transform": {"position": [5, 0, 0]}, "components": [
        {"type": "Engine.Rigidbody", "fields": {"isKinematic": true, "useGravity": false}},
        {"type": "Engine.SphereCollider", "fields": {"radius": 0.2}}]})");
    Tick(5);
    EXPECT_TRUE(Haptics::played().empty());
    // The gate reaches 0.5 units from the origin and the visitor, radius 0.2, starts at x = 5,
    // clear of it. This move puts it at the centre, where it stays while time runs on.
    Child(root, "Visitor").GetComponent<Engine::Rigidbody>()->MovePosition(Engine::Vector3::zero);
    RunFor(0.3f);
    ASSERT_EQ(Haptics::played().size(), 1u) << "staying inside pulses no more";
    EXPECT_EQ(Haptics::played()[0].type, HapticType::LightImpact);
}

}  // namespace
