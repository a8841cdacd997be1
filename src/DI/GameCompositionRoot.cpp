/*
 * Triggers the baking as the game scene wakes and registers nothing. If the registry and selected
 * modules are unchanged since an earlier bake, the call just returns that bake's count.
 */
#include "DI/GameCompositionRoot.h"

#include "DI/BakedInjectionAtStartUp.h"
#include "DIFramework/ContainerBuilder.h"
#include "Engine/Reflection/TypeBuilder.h"

namespace DI {

void GameCompositionRoot::Awake() { BakeGameInjectionIfEnabled(); }

void GameCompositionRoot::ComposeDependencies(Kestrow::DIFramework::ContainerBuilder& builder) { (void)builder; }

}  // namespace DI

ENGINE_REGISTER_TYPE(DI::GameCompositionRoot, "DI.GameCompositionRoot")
    .Base<Kestrow::DIFramework::Containers::DependencyContainerBase>()
    .ExecutionOrder(-3000);
