#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "Engine/Core/Event.h"

namespace Engine {

class Runtime;
class ObjectTemplate;

// One scene of the game's scene list: a name and how to get its description
// (a template whose roots become the scene's top-level objects).
struct SceneEntry {
    std::string name;
    std::function<const ObjectTemplate&()> load;
};

// The scenes of the game, addressed by their position in the list.
class SceneManager {
public:
    explicit SceneManager(Runtime& engine) : engine_(engine) {}

    void SetScenes(std::vector<SceneEntry> scenes) { scenes_ = std::move(scenes); }
    int SceneCount() const { return static_cast<int>(scenes_.size()); }
    const SceneEntry& GetScene(int index) const;

    // Asks the current engine to replace the loaded scene by scene `index` at
    // the end of the frame. Throws std::out_of_range for an index outside the
    // list.
    static void LoadScene(int index);
    // The index of the loaded scene, or -1 before the first load.
    static int ActiveSceneIndex();

    void RequestLoad(int index);
    bool HasPendingLoad() const { return pending_.has_value(); }
    // Loads scene `index` now: gets its description (a failure is logged and
    // the current scene stays), destroys every object that does not survive
    // scene loads, then builds and activates the new scene as one batch.
    // Returns whether the scene was loaded.
    bool LoadNow(int index);
    void RunPendingLoad();
    int activeSceneIndex() const { return active_; }
    // How many loads failed or were asked for a scene outside the list.
    int failedLoads() const { return failedLoads_; }

    // Raised after a scene was built and activated, with its index.
    Event<int> SceneLoaded;

private:
    void CheckIndex(int index) const;

    Runtime& engine_;
    std::vector<SceneEntry> scenes_;
    std::optional<int> pending_;
    int active_ = -1;
    int failedLoads_ = 0;
};

}  // namespace Engine
