#pragma once

#include <concepts>
#include <cstddef>
#include <vector>

#include "Engine/Core/Ref.h"
#include "Entities/ArgumentErrors.h"
#include "Entities/Systems/Execute/IExecuteSystem.h"
#include "Entities/Systems/Init/IInitSystem.h"

namespace Kestrow::Entities::Systems {

namespace detail {
void WarnNullExecuteSystem(std::size_t index);
void WarnNullInitSystem(std::size_t index);
// Calls the Execute of the system's kind: frame, physics step or late frame,
// the first that it is. Throws std::invalid_argument "Unknown execute system
// type: {type}." for a system of none of them.
void ExecuteByKind(Execute::IExecuteSystem& system, IEntity* entity, float deltaTime);
}  // namespace detail

// Executes, in list order, every system that should be executed for the
// entity. The list may change while it runs: each index below its current
// size is visited once. An absent entry (empty or destroyed) is skipped with
// the warning "An execute system at {index} is null. Skipping.". Throws
// std::invalid_argument naming "entity" when it is null. Inlined into the
// updater's per-frame hooks, which run it for every entity every frame.
template <std::derived_from<Execute::IExecuteSystem> S>
[[gnu::always_inline]] inline void ExecuteAllThatShould(const std::vector<Engine::Ref<S>>& systems, IEntity* entity,
                                                       float deltaTime) {
    if (entity == nullptr) ThrowArgumentNull("entity");
    for (std::size_t index = 0; index < systems.size(); ++index) {
        S* system = systems[index].get();
        if (system == nullptr) {
            detail::WarnNullExecuteSystem(index);
        } else if (system->ShouldBeExecuted(entity)) {
            // A list of one kind (the updater's) fixed the kind when it was
            // collected; only a mixed list asks each system for its kind.
            if constexpr (std::derived_from<S, Execute::IFrameSystem> || std::derived_from<S, Execute::IPhysicsStepSystem> ||
                          std::derived_from<S, Execute::ILateFrameSystem>) {
                system->Execute(entity, deltaTime);
            } else {
                detail::ExecuteByKind(*system, entity, deltaTime);
            }
        }
    }
}

// Initialises, in list order, every system that should be executed for the
// entity; the same rules, with the warning "An init system at {index} is
// null. Skipping.".
template <std::derived_from<Init::IInitSystem> S>
void ExecuteAllThatShould(const std::vector<Engine::Ref<S>>& systems, IEntity* entity) {
    if (entity == nullptr) ThrowArgumentNull("entity");
    for (std::size_t index = 0; index < systems.size(); ++index) {
        S* system = systems[index].get();
        if (system == nullptr) {
            detail::WarnNullInitSystem(index);
        } else if (system->ShouldBeExecuted(entity)) {
            system->Init(entity);
        }
    }
}

}  // namespace Kestrow::Entities::Systems
