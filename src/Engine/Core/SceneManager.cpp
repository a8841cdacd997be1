/*
 * Switches scenes in two stages: a request only records an index, and the load runs once the
 * frame's hooks are done, so objects are not destroyed while their own hooks run. A load fetches
 * the new description before it clears anything.
 */
#include "Engine/Core/SceneManager.h"

#include <stdexcept>

#include "Engine/Core/Runtime.h"
#include "Engine/Core/ObjectTemplate.h"
#include "Engine/Platform/Log.h"

namespace Engine {

void SceneManager::CheckIndex(int index) const {
    if (index < 0 || index >= SceneCount()) {
        throw std::out_of_range("scene index " + std::to_string(index) + " is not in the scene list (" +
                                std::to_string(SceneCount()) + " scenes)");
    }
}

const SceneEntry& SceneManager::GetScene(int index) const {
    CheckIndex(index);
    return scenes_[static_cast<std::size_t>(index)];
}

void SceneManager::LoadScene(int index) { Current().sceneManager().RequestLoad(index); }

int SceneManager::ActiveSceneIndex() { return Current().sceneManager().activeSceneIndex(); }

void SceneManager::RequestLoad(int index) {
    // Counted first because CheckIndex throws; a request already pending then stays as it was.
    if (index < 0 || index >= SceneCount()) ++failedLoads_;
    CheckIndex(index);
    // The last valid request before the load wins.
    pending_ = index;
}

void SceneManager::RunPendingLoad() {
    if (!pending_) return;
    const int index = *pending_;
    // Cleared before loading, so that a request made by the new scene's own hooks survives until
    // the next frame.
    pending_.reset();
    LoadNow(index);
}

bool SceneManager::LoadNow(int index) {
    const SceneEntry& entry = GetScene(index);
    const ObjectTemplate* scene = nullptr;
    try {
        scene = &entry.load();
    } catch (const std::exception& error) {
        Log::Error("scene " + std::to_string(index) + " (" + entry.name + ") could not be loaded: " + error.what());
        ++failedLoads_;
        return false;
    }
    engine_.DestroyNonPersistentObjects();
    // Set before the objects are built, so their hooks already read the new index.
    active_ = index;
    InstantiateAll(*scene);
    SceneLoaded.Raise(index);
    return true;
}

}  // namespace Engine
