/*
 * Writes a test level as JSON and plays it in the shipped game scene. LoadGame turns a layout into
 * one level template and five level configurations that refer to it, registers these texts in the
 * opened content and only then loads the scene. Afterwards it looks up the level manager and the
 * money storage and subscribes the event counters. The cannon, the bin and the pins exist only
 * from then on, so a test calls LoadGame before it uses them.
 */
#include "Core/GameLevelTest.h"

#include "Core/ShippedContent.h"
#include "Engine/Content/ContentDatabase.h"
#include "Engine/Core/ObjectTemplate.h"
#include "Engine/Core/Runtime.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/Rendering/Camera.h"

namespace {

std::string Vector(const Engine::Vector3& v) {
    // std::to_string writes six decimals, so 5.25 becomes 5.250000 and finer differences are lost.
    return "[" + std::to_string(v.x) + ", " + std::to_string(v.y) + ", " + std::to_string(v.z) + "]";
}

std::string LevelTemplate(const GameLevelTest::LevelLayout& layout) {
    std::string pins;
    for (const auto& [name, position] : layout.pins) {
        // Each pin ends with a comma, because the cannon, the bin and the play area follow in the
        // same array. Bands and hints fill their arrays alone, so those loops put commas only
        // between entries.
        pins += R"({"template": "templates/Pin.template.json", "name": ")" + name + R"(", "transform": {"position": )" +
                Vector(position) + "}},\n";
    }
    std::string pairs;
    for (const auto& [pin0, pin1] : layout.bands) {
        if (!pairs.empty()) pairs += ", ";
        // Pins are referred to by name, so both names of a band or a hint have to appear among the
        // pins of the layout.
        pairs += R"({"Pin0": {"ref": ")" + pin0 + R"("}, "Pin1": {"ref": ")" + pin1 + R"("}})";
    }
    std::string hints;
    for (const auto& [pin0, pin1, unlocked] : layout.hints) {
        if (!hints.empty()) hints += ", ";
        hints += R"({"pin0": {"ref": ")" + pin0 + R"("}, "pin1": {"ref": ")" + pin1 + R"("}, "Unlocked": )" +
                 (unlocked ? "true" : "false") + "}";
    }
    // The references "Bin" and "Cannon" depend on the names given to the children further down;
    // renaming a child means changing its reference too. The bin position is inserted as text and
    // must be a JSON array.
    return R"({
      "name": "TestLevel",
      "components": [
        {"type": "Kestrow.DIFramework.Resolver", "fields": {"_dependencySource": "All"}},
        {"type": "Core.Levels.LevelObjectsInfo", "fields": {"_ballBin": {"ref": "Bin"}, "_ballSpawner": {"ref": "Cannon"},
                                                           "_levelHints": {"ref": "."}}},
        {"type": "Core.Levels.LevelHints", "fields": {"_hints": [)" + hints + R"(],
          "_hintDottedOutline": {"template": "templates/HintOutline.template.json"},
          "_hintsConfig": {"asset": "assets/HintsConfig.asset.json"}, "_showUseless": )" +
           (layout.showUseless ? "true" : "false") + R"(}},
        {"type": "Core.Rubber.BuiltInRubberList", "fields": {"_pinPairs": [)" +
           pairs + R"(]}}
      ],
      "children": [)" +
           pins + R"(
        {"template": "templates/Cannon.template.json", "name": "Cannon",
         "transform": {"position": [-6, 0, 0], "rotation": [0, 0, 45]}},
        {"template": "templates/Bin.template.json", "name": "Bin", "transform": {"position": )" +
           layout.binPosition + R"(}},
        {"template": "templates/PlayArea.template.json", "name": "PlayArea", "transform": {"position": [0, 2, 0]}}
      ]
    })";
}

std::string LevelConfig(const GameLevelTest::LevelLayout& layout) {
    // The thresholds and rewards are inserted as raw JSON, so a test can write arrays of different
    // lengths. The level template path has to equal the one LoadGame registers.
    return R"({"type": "Core.Levels.LevelConfig", "fields": {"_balls": )" + std::to_string(layout.balls) +
           R"(, "_minBalls": )" + layout.minBalls + R"(, "_reward": )" + layout.reward + R"(,
        "_levelTemplate": {"template": "tests/Level.template.json"},
        "_rubberTemplate": {"template": "templates/RubberBand.template.json"},
        "_cutRubberTemplate": {"template": "templates/CutRubberBand.template.json"},
        "_ballMaterials": [{"asset": "assets/materials/BallCoral.asset.json"}, {"asset": "assets/materials/BallSky.asset.json"}]}})";
}

}  // namespace

Core::Rubber::Pin& GameLevelTest::PinNamed(const std::string& name) {
    for (Core::Rubber::Pin* pin : Engine::FindObjectsOfType<Core::Rubber::Pin>()) {
        if (pin->name() == name) return *pin;
    }
    // Throws instead of returning a null, so a mistyped name ends the test with that name in the
    // message.
    throw std::logic_error("no pin " + name);
}

Core::BallHandling::Ball& GameLevelTest::LaunchBall(const Engine::Vector3& position, const Engine::Vector3& direction) {
    Engine::SceneObject& object =
        Engine::Instantiate(Engine::ContentDatabase::OfCurrent().LoadTemplate("templates/Ball.template.json"), position,
                            Engine::Quaternion::LookRotation(direction));
    Core::BallHandling::Ball& ball = *object.GetComponent<Core::BallHandling::Ball>();
    ball.Launch();
    return ball;
}

void GameLevelTest::PushPointer(Engine::PointerPhase phase, const Engine::Vector3& world) {
    const Engine::Vector3 screen = Engine::Camera::main()->WorldToScreenPoint(world);
    engine().GetSubsystem<Engine::PointerQueue>().Push({phase, {screen.x, screen.y}, 0});
    Tick();
}

GameLevelTest::LevelLayout GameLevelTest::MissingLevel() {
    LevelLayout layout;
    layout.binPosition = "[0, -40, 0]";
    return layout;
}

void GameLevelTest::LoadGame(const LevelLayout& layout) {
    Engine::ContentDatabase& content =
        OpenShippedContent(engine());
    content.LoadText("tests/Level.template.json", LevelTemplate(layout));
    // The five configurations are identical, so the stored level number does not change what is
    // played.
    for (const char* path : {"tests/First.asset.json", "tests/Second.asset.json", "tests/Third.asset.json",
                             "tests/Fourth.asset.json", "tests/Fifth.asset.json"}) {
        content.LoadText(path, LevelConfig(layout));
    }
    // The shipped game scene, playing this list instead of the shipped one.
    content.LoadText("levels/LevelList.asset.json", R"({"type": "Core.Levels.LevelList", "fields": {"_levelConfigs": [
        {"asset": "tests/First.asset.json"}, {"asset": "tests/Second.asset.json"}, {"asset": "tests/Third.asset.json"},
        {"asset": "tests/Fourth.asset.json"}, {"asset": "tests/Fifth.asset.json"}]}})");
    content.SetScenes({"scenes/Game.scene.json"});
    // A failed ASSERT returns without a value, so this function has to stay void.
    ASSERT_TRUE(engine().sceneManager().LoadNow(0));
    manager_ = Engine::FindObjectsOfType<Core::Levels::LevelManager>().front();
    money_ = Engine::FindObjectsOfType<Core::Economics::MoneyStorage>().front();
    // Subscribed after the scene has loaded, so events raised during loading are not counted.
    manager_->LevelStarted.Subscribe(this, [this] { ++started_; });
    manager_->LevelWin.Subscribe(this, [this] { ++won_; });
    manager_->LevelLose.Subscribe(this, [this] { ++lost_; });
    // cannon() goes through manager_, which therefore has to be set first.
    cannon().AllBallsGotTerminal.Subscribe(this, [this] { ++allTerminal_; });
}
