/*
 * Sets up the shipped game with its sound, haptic and particle reactions around a small test
 * level, and gives tests ways to drive it and read back what was played. LoadGameWithFeedback()
 * patches the shipped JSON in memory, adds the level and its configuration, then instantiates the
 * scene and counts wins and losses. The accessors for cannon and bin go through manager_, so they
 * need that call first. Readers such as SoundsOf() and Pulses() look at records kept by the
 * engine, and TearDown() turns logged warnings into failures.
 */
#include "Core/Audio/FeedbackGameTest.h"

#include <filesystem>
#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>
#include <stdexcept>

#include "Core/BallHandling/Ball.h"
#include "Core/BallHandling/BallBin.h"
#include "Core/BallHandling/BallSpawner.h"
#include "Core/Levels/LevelManager.h"
#include "Core/Rubber/RubberSliceCollider.h"
#include "Core/Rubber/RubbersManipulator.h"
#include "Core/ShippedContent.h"
#include "Engine/Audio/AudioClip.h"
#include "Engine/Audio/AudioMixer.h"
#include "Engine/Audio/AudioSystem.h"
#include "Engine/Audio/SilentAudioBackend.h"
#include "Engine/Content/ContentDatabase.h"
#include "Engine/Core/ObjectTemplate.h"
#include "Engine/Core/Runtime.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/Physics/Collider.h"
#include "Engine/Platform/LogEntry.h"

namespace {

using nlohmann::json;

// Loads the shipped content file at `path` changed by `change`, in place of the file.
void Patch(Engine::ContentDatabase& content, const std::string& path, const std::function<void(json&)>& change) {
    // Read from the source tree each time, so a change starts from the shipped file and not from
    // an earlier patch. A file that cannot be opened makes the parse below throw.
    std::ifstream file(std::filesystem::path(ELASTICA_SOURCE_DIR) / "content" / path);
    json document = json::parse(file);
    change(document);
    content.LoadText(path, document.dump());
}

// Two pins with a hint between them, a cannon, a bin and the play area.
std::string LevelTemplate(const std::string& binPosition) {
    // `binPosition` is pasted in as JSON and must be a complete array such as `[0, -40, 0]`. The
    // child names are what the `ref` fields above them resolve to, so the two have to be renamed
    // together.
    return R"({"name": "TestLevel",
      "components": [
        {"type": "Kestrow.DIFramework.Resolver", "fields": {"_dependencySource": "All"}},
        {"type": "Core.Levels.LevelObjectsInfo", "fields": {"_ballBin": {"ref": "Bin"}, "_ballSpawner": {"ref": "Cannon"},
                                                           "_levelHints": {"ref": "."}}},
        {"type": "Core.Levels.LevelHints", "fields": {
          "_hints": [{"pin0": {"ref": "PinA"}, "pin1": {"ref": "PinB"}, "Unlocked": true}],
          "_hintDottedOutline": {"template": "templates/HintOutline.template.json"},
          "_hintsConfig": {"asset": "assets/HintsConfig.asset.json"}}}],
      "children": [
        {"template": "templates/Pin.template.json", "name": "PinA", "transform": {"position": [-2, 6, 0]}},
        {"template": "templates/Pin.template.json", "name": "PinB", "transform": {"position": [2, 6, 0]}},
        {"template": "templates/Cannon.template.json", "name": "Cannon", "transform": {"position": [-6, 0, 0], "rotation": [0, 0, 45]}},
        {"template": "templates/Bin.template.json", "name": "Bin", "transform": {"position": )" +
           binPosition + R"(}},
        {"template": "templates/PlayArea.template.json", "name": "PlayArea", "transform": {"position": [0, 2, 0]}}]})";
}

std::string LevelConfig(const FeedbackGameTest::Level& level) {
    // `minBalls` is likewise a ready JSON array, which lets a test vary its length as well as its
    // numbers.
    return R"({"type": "Core.Levels.LevelConfig", "fields": {"_balls": )" + std::to_string(level.balls) +
           R"(, "_minBalls": )" + level.minBalls + R"(, "_reward": [10, 20, 30, 40],
        "_levelTemplate": {"template": "tests/Level.template.json"},
        "_rubberTemplate": {"template": "templates/RubberBand.template.json"},
        "_cutRubberTemplate": {"template": "templates/CutRubberBand.template.json"},
        "_ballMaterials": [{"asset": "assets/materials/BallCoral.asset.json"}]}})";
}

// Whether the shipped file already carries the reaction: then it is played as shipped.
bool Mentions(const json& document, std::string_view text) { return document.dump().find(text) != std::string::npos; }

template <class T>
T& Only() {
    // Both none and several count as an error, so a test cannot silently act on the wrong object.
    const std::vector<T*> found = Engine::FindObjectsOfType<T>();
    if (found.size() != 1) throw std::logic_error("expected one " + Engine::TypeOf<T>().FullName());
    return *found.front();
}

}  // namespace

FeedbackGameTest::Level FeedbackGameTest::Missing() {
    Level level;
    // The play area sits at height 2 and the bin at -40, so balls leave the area without being
    // collected.
    level.binPosition = "[0, -40, 0]";
    return level;
}

void FeedbackGameTest::LoadGameWithFeedback(const Level& level) {
    Engine::ContentDatabase& content = OpenShippedContent(engine());
    // Each file before the files that refer to it.
    Patch(content, "templates/Cannon.template.json", [](json& cannon) {
        // Set before the check below, so the cannon launches balls with effects even when it
        // already carries its own. The spawner is expected to be the first component.
        cannon["components"][0]["fields"]["_ballTemplate"] = R"({"template": "templates/Effects/BallWithEffects.template.json"})"_json;
        if (Mentions(cannon, "templates/Effects/CannonEffects")) return;
        cannon["children"].push_back(R"({"template": "templates/Effects/CannonEffects.template.json", "name": "Effects",
                                         "transform": {"position": [1.5, 0, 0], "rotation": [0, 90, 0]}})"_json);
    });
    Patch(content, "templates/Bin.template.json", [](json& bin) {
        if (Mentions(bin, "templates/Effects/BinEffects")) return;
        bin["children"].push_back(R"({"template": "templates/Effects/BinEffects.template.json", "name": "Effects"})"_json);
    });
    Patch(content, "templates/SliceProbe.template.json", [](json& probe) {
        if (Mentions(probe, "templates/Effects/SliceTrail")) return;
        probe["children"].push_back(R"({"template": "templates/Effects/SliceTrail.template.json", "name": "Trail"})"_json);
    });
    content.LoadText("tests/Level.template.json", LevelTemplate(level.binPosition));
    content.LoadText("tests/Level.asset.json", LevelConfig(level));
    // The same level fills four entries, so stored level numbers 0 to 3 all lead to it.
    content.LoadText("levels/LevelList.asset.json", R"({"type": "Core.Levels.LevelList", "fields": {"_levelConfigs": [
        {"asset": "tests/Level.asset.json"}, {"asset": "tests/Level.asset.json"}, {"asset": "tests/Level.asset.json"},
        {"asset": "tests/Level.asset.json"}]}})");
    Patch(content, "scenes/Game.scene.json", [](json& scene) {
        if (Mentions(scene, "templates/Effects/GameEffects")) return;
        // The first object of the scene is the composition root; its containers and children are
        // extended here, and the level manager is later looked up below the same root.
        json& composition = scene["objects"][0];
        for (json& component : composition["components"]) {
            // The audio settings are listed as a dependency by path, so the name in that path must
            // match the `Effects` child added afterwards.
            if (component["type"] == "Kestrow.DIFramework.Containers.ListDependencyContainer") {
                component["fields"]["_dependencies"].push_back(
                    R"({"ref": "Composition/Effects", "type": "Core.Audio.AudioSettings"})"_json);
            }
        }
        composition["children"].push_back(
            R"({"template": "templates/Effects/GameEffects.template.json", "name": "Effects"})"_json);
    });
    const std::vector<Engine::SceneObject*> roots = Engine::InstantiateAll(content.LoadScene("scenes/Game.scene.json"));
    // Reset because a test may load the game again after restarting the engine, and the counts
    // should cover the current game alone.
    won_ = 0;
    lost_ = 0;
    // The pointer belongs to the loaded scene and is replaced by the next load.
    manager_ = roots.front()->GetComponentInChildren<Core::Levels::LevelManager>();
    manager_->LevelWin.Subscribe(this, [this] { ++won_; });
    manager_->LevelLose.Subscribe(this, [this] { ++lost_; });
}

void FeedbackGameTest::TearDown() {
    // Warnings and anything more severe fail the test, even when its own expectations were met.
    for (const Engine::LogEntry& entry : log().entries()) {
        EXPECT_LT(entry.level, Engine::LogLevel::Warning) << entry.message;
    }
}

std::vector<Engine::PlayRecord> FeedbackGameTest::SoundsOf(std::string_view clip) {
    std::vector<Engine::PlayRecord> sounds;
    const auto& played = Engine::Current().GetSubsystem<Engine::AudioSystem>().silentBackend()->played();
    for (const Engine::PlayRecord& record : played) {
        // A prefix match on the file name, so `Star` finds `Star1` to `Star3` but not
        // `ScreenStar1`. Records without a clip are skipped.
        if (record.clip && std::filesystem::path(record.clip->path()).filename().string().starts_with(clip)) {
            sounds.push_back(record);
        }
    }
    return sounds;
}

int FeedbackGameTest::Pulses(Engine::HapticType type) {
    int count = 0;
    for (const Engine::HapticRecord& record : Engine::Haptics::played()) count += record.type == type ? 1 : 0;
    return count;
}

float FeedbackGameTest::MasterVolume() {
    // Starts at a value that differs from both volumes the tests expect, 0 and -80, so it cannot
    // pass for either if the parameter is not read.
    float volume = 1;
    Engine::ContentDatabase::OfCurrent()
        .LoadAsset<Engine::AudioMixer>("assets/audio/GameMixer.asset.json")
        .GetFloat("Volume", volume);
    return volume;
}

void FeedbackGameTest::CollectBalls(int count) {
    // Without this early return a count of zero would drop to -1 below, never meet the stop
    // condition, and end in the exception.
    if (count <= 0) return;
    for (Core::BallHandling::Ball* ball : Engine::FindObjectsOfType<Core::BallHandling::Ball>(true)) {
        // Leaves out balls already collected and those in flight; what remains is inactive balls
        // waiting in the bank.
        if (ball->IsCollected() || ball->sceneObject().activeSelf()) continue;
        // Calls the bin's trigger handler directly, so no flight or physics step is needed and
        // several balls can arrive in one frame.
        bin().OnTriggerEnter(*ball->sceneObject().GetComponent<Engine::Collider>());
        if (--count == 0) return;
    }
    // Reached when fewer balls were available than asked for; the ones found have been collected
    // by then.
    throw std::logic_error("the bank has too few balls");
}

Core::BallHandling::BallSpawner& FeedbackGameTest::cannon() const { return *manager_->BallSpawner(); }

Core::BallHandling::BallBin& FeedbackGameTest::bin() const { return *manager_->BallBin(); }

// Searched for in the scene on each call, so the result also fits a game loaded after a restart.
Core::Rubber::RubbersManipulator& FeedbackGameTest::manipulator() { return Only<Core::Rubber::RubbersManipulator>(); }

Core::Rubber::RubberSliceCollider& FeedbackGameTest::sliceProbe() { return Only<Core::Rubber::RubberSliceCollider>(); }
