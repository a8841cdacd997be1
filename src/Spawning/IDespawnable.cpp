/*
 * Defines the shared empty event argument and registers the despawnable interface for reflection.
 */
#include "Spawning/IDespawnable.h"

#include "Engine/Reflection/TypeBuilder.h"

namespace Kestrow::Spawning {

const EmptyEventArgs EmptyEventArgs::Empty{};

}  // namespace Kestrow::Spawning

ENGINE_REGISTER_TYPE(Kestrow::Spawning::IDespawnable, "Kestrow.Spawning.IDespawnable");
