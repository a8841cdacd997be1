/*
 * Builds a running headless game out of the shipped content, so that a benchmark starts from a
 * level in play and not from a cold start. The constructor wires runtime, content, optional
 * drawing backend and stored level number in that order, loads the first scene and ticks until the
 * cannon's level is up. Later calls work on that same runtime: Frame advances it by one fixed
 * step, and cannon and FireWholeBank look their objects up in the live scene, so they need InGame
 * to hold first.
 */
#include "support/ShippedGame.h"

#include <nlohmann/json.hpp>

#include <fstream>
#include <string>

#include "Core/BallHandling/Ball.h"
#include "Core/BallHandling/BallSpawner.h"
#include "Core/Levels/LevelManager.h"
#include "Engine/Audio/AudioSystem.h"
#include "Engine/Content/ContentDatabase.h"
#include "Engine/Core/SceneManager.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/Platform/StoredSettings.h"
#include "Engine/Rendering/OffscreenBackend.h"
#include "Engine/Rendering/RenderSystem.h"

namespace {

// The level's intro and the first steps of its tutorial.
constexpr int kOpeningFrames = 120;
// An upper bound, not a wait: the bootstrap loop stops at the first frame that is in game. 600
// frames of 1/60 s are ten seconds of game time.
constexpr int kLongestBootstrap = 600;  // frames

// A file that cannot be opened reads as empty input, on which parse throws, so a wrong path ends
// the setup here.
nlohmann::json ReadJson(const std::filesystem::path& file) {
    std::ifstream in(file);
    return nlohmann::json::parse(in);
}

// Replaces the shipped config of level `level` by the same with `balls` balls.
void OverrideBalls(Engine::ContentDatabase& content, int level, int balls) {
    // The level list maps the 0-based level to the path of its config. That path, relative to the
    // content directory, is both the file read here and the name under which the changed text is
    // loaded. A level outside the list makes at() throw.
    const nlohmann::json list = ReadJson(ShippedContent() / "levels/LevelList.asset.json");
    const std::string path = list["fields"]["_levelConfigs"].at(static_cast<std::size_t>(level))["asset"];
    nlohmann::json config = ReadJson(ShippedContent() / path);
    config["fields"]["_balls"] = balls;
    content.LoadText(path, config.dump());
}

}  // namespace

// Deletes whatever an earlier run left under this name, so stored settings start empty. Two games
// alive at once need different names, or the second removes the first one's data.
Engine::RuntimeOptions FreshRuntimeOptions(const char* name) {
    const std::filesystem::path data = std::filesystem::temp_directory_path() / name;
    std::filesystem::remove_all(data);
    Engine::RuntimeOptions options;
    options.dataDirectory = data;
    return options;
}

std::filesystem::path ShippedContent() { return std::filesystem::path(ELASTICA_SOURCE_DIR) / "content"; }

ShippedGame::ShippedGame(const char* name, int level, int balls, std::optional<Size> drawnSize)
    : engine_(FreshRuntimeOptions(name)), content_(Engine::ContentDatabase::Open(engine_, ShippedContent())) {
    // The override comes after the project is loaded, as it replaces a config that is already
    // there.
    content_.LoadProject();
    if (balls > 0) OverrideBalls(content_, level, balls);
    if (drawnSize) {
        auto& render = engine_.GetSubsystem<Engine::RenderSystem>();
        render.SetBackend(std::make_unique<Engine::OffscreenBackend>(drawnSize->width, drawnSize->height));
        render.SetDrawEveryFrame(true);
    }
    // The level number has to be stored before the first scene loads, since the game picks its
    // level up from the settings while it boots.
    engine_.storedSettings().SetInt(Core::Levels::LevelManager::LevelNumberKey, level);
    engine_.sceneManager().LoadNow(0);
    for (int i = 0; i < kLongestBootstrap && !InGame(); ++i) Frame();
    for (int i = 0; i < kOpeningFrames; ++i) Frame();
}

// The scene index alone is not enough: the spawner has to exist too, and cannon() takes the first
// one without a check.
bool ShippedGame::InGame() {
    return engine_.sceneManager().activeSceneIndex() == kGameScene &&
           !Engine::FindObjectsOfType<Core::BallHandling::BallSpawner>().empty();
}

Core::BallHandling::BallSpawner& ShippedGame::cannon() {
    return *Engine::FindObjectsOfType<Core::BallHandling::BallSpawner>().front();
}

void ShippedGame::Frame() { engine_.Tick(kFrame); }

void ShippedGame::FireWholeBank() {
    // Two passes over one list: every ball is active before the first is switched off, so the
    // world holds the whole bank at once. A single pass would show it one ball at a time.
    const auto balls = Engine::FindObjectsOfType<Core::BallHandling::Ball>(true);
    for (Core::BallHandling::Ball* ball : balls) ball->sceneObject().SetActive(true);
    for (Core::BallHandling::Ball* ball : balls) ball->sceneObject().SetActive(false);
    cannon().SetEnabled(true);
    cannon().StartSpawn();
}
