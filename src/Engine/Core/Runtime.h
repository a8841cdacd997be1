#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <typeindex>
#include <vector>

#include "Engine/Core/AliveToken.h"
#include "Engine/Core/CoroutineScheduler.h"
#include "Engine/Core/HookList.h"
#include "Engine/Core/ProjectSettings.h"
#include "Engine/Core/Random.h"
#include "Engine/Core/SceneManager.h"
#include "Engine/Core/Subsystem.h"
#include "Engine/Core/Time.h"
#include "Engine/Reflection/TypeOf.h"

namespace Engine {

class Asset;
class Component;
class EngineObject;
class ObjectTemplate;
class SceneObject;
class StoredSettings;
class Transform;

struct RuntimeOptions {
    // Where stored settings and the device id live; empty: resolved from the
    // environment on first use.
    std::filesystem::path dataDirectory;
    std::uint32_t seed = 0;
    ProjectSettings project;
};

// One running game: its objects, assets, clock, random generator, scenes,
// routines and subsystems. Constructing one makes it current (Current());
// tests make a fresh one each. The caller drives the clock through Tick.
class Runtime {
public:
    explicit Runtime(RuntimeOptions options = {});
    Runtime(const Runtime&) = delete;
    Runtime& operator=(const Runtime&) = delete;
    // Destroys every object (with OnDisable and OnDestroy), then the assets and
    // subsystems, and stops being current.
    ~Runtime();

    // One frame of `deltaSeconds` of real time: pending Starts; fixed steps
    // (FixedUpdate, physics) while the accumulator holds a step; input;
    // Update; coroutines; tweens; LateUpdate; deferred destruction; a
    // requested scene load; render.
    void Tick(float deltaSeconds);

    Clock& clock() { return clock_; }
    const Clock& clock() const { return clock_; }
    ProjectSettings& project() { return project_; }
    Random& random() { return random_; }
    SceneManager& sceneManager() { return sceneManager_; }
    CoroutineScheduler& coroutines() { return coroutines_; }

    // The data directory, resolved and created (0700) on first use.
    const std::filesystem::path& dataDirectory();
    // Stored settings in the data directory, opened on first use; in memory
    // only when there is no data directory to keep them in.
    StoredSettings& storedSettings();
    // How many Awake, OnEnable and Start calls have thrown.
    std::size_t startFailures() const { return startFailures_; }

    template <class S>
    S& GetSubsystem() {
        if (Subsystem* found = FindSubsystem(typeid(S))) return static_cast<S&>(*found);
        auto made = std::make_unique<S>(*this);
        S& subsystem = *made;
        subsystems_.push_back({typeid(S), std::move(made)});
        return subsystem;
    }
    template <class S>
    S* FindSubsystem() {
        return static_cast<S*>(FindSubsystem(typeid(S)));
    }

    // Live objects -----------------------------------------------------------
    SceneObject& CreateSceneObject(std::string name, Transform* parent = nullptr);
    // With a transform of another type (a RectTransform for UI objects).
    SceneObject& CreateSceneObject(std::string name, Transform* parent, const Type& transformType);
    // Marks the object; at the end of the frame it is disabled, destroyed and
    // freed, and its Refs become absent. A scene object takes its subtree.
    void Destroy(EngineObject& object);
    void DestroyImmediate(EngineObject& object);
    // The top-level object of `object` survives scene loads.
    void DontDestroyOnLoad(SceneObject& object);
    // Live components and assets assignable to `type`, in creation order
    // (components before assets). Without includeInactive only components on
    // objects active in the hierarchy count.
    void FindObjectsOfType(const Type& type, bool includeInactive, std::vector<Object*>& found) const;
    std::size_t SceneObjectCount() const;

    // Assets -----------------------------------------------------------------
    Asset& AdoptAsset(std::unique_ptr<Asset> asset);
    template <class A>
    A& CreateAsset(std::string name = {}) {
        auto asset = std::make_unique<A>();
        asset->SetName(std::move(name));
        return static_cast<A&>(AdoptAsset(std::move(asset)));
    }
    const std::vector<std::unique_ptr<Asset>>& assets() const { return assets_; }

    // Templates named by path in content (TemplateRef) are loaded through this.
    using TemplateLoader = std::function<ObjectTemplate&(const std::string& path)>;
    void SetTemplateLoader(TemplateLoader loader) { templateLoader_ = std::move(loader); }
    // Throws std::runtime_error when no loader is set or the loader fails.
    ObjectTemplate& LoadTemplate(const std::string& path);

    // Lifecycle, for the engine's own classes --------------------------------
    // Wakes and enables the given components that should be active, in
    // execution order (stable), each fully before the next.
    void Activate(std::vector<Component*>& components);
    void ActivateOne(Component& component);
    void Deactivate(Component& component);
    void AdoptSceneObject(std::unique_ptr<SceneObject> object);
    void RegisterComponent(Component& component);
    // Unloads every object that does not survive scene loads, at once.
    void DestroyNonPersistentObjects();

    // A reusable list for the engine's own walks, so that activating and
    // deactivating objects during a frame allocates nothing.
    class ScratchList {
    public:
        explicit ScratchList(Runtime& engine);
        ScratchList(const ScratchList&) = delete;
        ScratchList& operator=(const ScratchList&) = delete;
        ~ScratchList();
        std::vector<Component*>& items() { return *items_; }

    private:
        Runtime& engine_;
        std::unique_ptr<std::vector<Component*>> items_;
    };

private:
    struct SubsystemEntry {
        std::type_index type;
        std::unique_ptr<Subsystem> subsystem;
    };

    Subsystem* FindSubsystem(std::type_index type) const;
    void RunPendingStarts();
    void FixedStep();
    void DestroyPending();
    void DestroySceneObjectNow(SceneObject& object);
    void DestroyComponentNow(Component& component);
    void DestroyAssetNow(Asset& asset);
    void Unregister(SceneObject& object);
    void Unregister(Component& component);
    void Compact();

    Runtime* previous_;
    Clock clock_;
    ProjectSettings project_;
    Random random_;
    std::filesystem::path dataDirectory_;
    bool dataDirectoryReady_ = false;
    std::unique_ptr<StoredSettings> storedSettings_;
    SceneManager sceneManager_;
    CoroutineScheduler coroutines_;
    std::vector<SubsystemEntry> subsystems_;
    std::vector<std::unique_ptr<std::vector<Component*>>> freeScratch_;
    TemplateLoader templateLoader_;

    std::vector<std::unique_ptr<SceneObject>> objects_;
    std::vector<Component*> components_;
    std::vector<std::unique_ptr<Asset>> assets_;
    using Watched = std::pair<EngineObject*, AliveToken>;
    std::vector<Watched> pendingDestroy_;
    std::vector<Watched> destroyingNow_;
    std::vector<Component*> pendingStarts_;
    std::vector<Component*> startsRunning_;
    HookList fixedUpdates_{0};
    HookList updates_{1};
    HookList lateUpdates_{2};
    double fixedAccumulator_ = 0;
    std::size_t startFailures_ = 0;
    // Freed places in objects_ and components_, closed up once they are half
    // of the list, so that destroying an object costs amortised O(1).
    std::size_t objectHoles_ = 0;
    std::size_t componentHoles_ = 0;
    bool shuttingDown_ = false;
};

// The current engine; throws std::logic_error when there is none.
Runtime& Current();
bool HasCurrent();

void Destroy(EngineObject& object);
void Destroy(EngineObject* object);
void DestroyImmediate(EngineObject& object);
void DontDestroyOnLoad(SceneObject& object);
void DontDestroyOnLoad(Component& component);

template <class T>
std::vector<T*> FindObjectsOfType(bool includeInactive = false) {
    std::vector<Object*> objects;
    Current().FindObjectsOfType(TypeOf<T>(), includeInactive, objects);
    std::vector<T*> found;
    found.reserve(objects.size());
    for (Object* object : objects) found.push_back(static_cast<T*>(TypeOf<T>().Cast(object)));
    return found;
}
template <class T>
T* FindObjectOfType(bool includeInactive = false) {
    std::vector<T*> found = FindObjectsOfType<T>(includeInactive);
    return found.empty() ? nullptr : found.front();
}

}  // namespace Engine
