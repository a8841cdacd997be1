/*
 * Holds the parts of ExecuteAllThatShould that need not be inlined: the warnings for absent
 * entries and the dispatch for lists whose element type does not fix the kind.
 */
#include "Entities/Systems/SystemsExtensions.h"

#include <string>
#include <typeinfo>

#include "Engine/Platform/Log.h"
#include "Engine/Reflection/Type.h"

namespace Kestrow::Entities::Systems::detail {

namespace {

std::string TypeNameOf(const Execute::IExecuteSystem& system) {
    // The typeid of a reference gives the object's actual class, not the interface. A class
    // without a registered type falls back to the compiler's own name for it.
    const Engine::Type* type = Engine::Type::FromId(typeid(system));
    return type != nullptr && type->IsRegistered() ? type->FullName() : std::string(typeid(system).name());
}

}  // namespace

void WarnNullExecuteSystem(std::size_t index) {
    Engine::Log::Warning("An execute system at " + std::to_string(index) + " is null. Skipping.");
}

void WarnNullInitSystem(std::size_t index) {
    Engine::Log::Warning("An init system at " + std::to_string(index) + " is null. Skipping.");
}

void ExecuteByKind(Execute::IExecuteSystem& system, IEntity* entity, float deltaTime) {
    // The order decides for a system of several kinds: one that is both frame and late frame is
    // executed once, as a frame system. The casts must be dynamic, because the kinds inherit
    // IExecuteSystem virtually.
    if (auto* frame = dynamic_cast<Execute::IFrameSystem*>(&system)) {
        frame->Execute(entity, deltaTime);
    } else if (auto* physicsStep = dynamic_cast<Execute::IPhysicsStepSystem*>(&system)) {
        physicsStep->Execute(entity, deltaTime);
    } else if (auto* lateFrame = dynamic_cast<Execute::ILateFrameSystem*>(&system)) {
        lateFrame->Execute(entity, deltaTime);
    } else {
        ThrowArgument("Unknown execute system type: " + TypeNameOf(system) + ".", "system");
    }
}

}  // namespace Kestrow::Entities::Systems::detail
