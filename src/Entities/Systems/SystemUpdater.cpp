/*
 * Gathers an entity's systems once, in Awake, into one list for each moment at which systems run.
 * The engine's later hooks each walk their own list through ExecuteAllThatShould, which asks every
 * system whether it should act at that time. A component added to the hierarchy after Awake is not
 * picked up by the updater itself.
 */
#include "Entities/Systems/SystemUpdater.h"

#include "Engine/Core/SceneObject.h"
#include "Engine/Core/Time.h"
#include "Engine/Platform/Log.h"
#include "Engine/Reflection/TypeBuilder.h"
#include "Entities/Systems/SystemsExtensions.h"

namespace Kestrow::Entities::Systems {

namespace {

template <class S>
void Collect(const Engine::SceneObject& object, std::vector<Engine::Ref<S>>& systems) {
    // Emptied first, so that collecting again replaces the list and does not run systems twice.
    systems.clear();
    for (S* system : object.GetComponentsInChildren<S>(true)) systems.emplace_back(system);
}

}  // namespace

void SystemUpdater::Awake() {
    _entity = GetComponent<IEntity>();
    if (!_entity) {
        Engine::Log::Error("No entity was found at " + Engine::TextForm(sceneObject()) + ". Disabling the updater.",
                           this);
        // The other hooks would pass the null entity to ExecuteAllThatShould, which throws on it.
        SetEnabled(false);
        return;
    }
    // A system that implements several of these interfaces lands in several lists and is run from
    // each.
    Collect(sceneObject(), InitSystems);
    Collect(sceneObject(), FrameSystems);
    Collect(sceneObject(), PhysicsStepSystems);
    Collect(sceneObject(), LateFrameSystems);
}

// Without a delta time this picks the overload that calls Init; the hooks below pick the one that
// calls Execute.
void SystemUpdater::Start() { ExecuteAllThatShould(InitSystems, _entity.get()); }

void SystemUpdater::Update() { ExecuteAllThatShould(FrameSystems, _entity.get(), Engine::Time::deltaTime()); }

void SystemUpdater::FixedUpdate() {
    ExecuteAllThatShould(PhysicsStepSystems, _entity.get(), Engine::Time::fixedDeltaTime());
}

void SystemUpdater::LateUpdate() {
    ExecuteAllThatShould(LateFrameSystems, _entity.get(), Engine::Time::deltaTime());
}

}  // namespace Kestrow::Entities::Systems

ENGINE_REGISTER_TYPE(Kestrow::Entities::Systems::SystemUpdater, "Kestrow.Entities.Systems.SystemUpdater")
    .Base<Engine::ScriptedComponent>();
