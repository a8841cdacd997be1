/*
 * Makes the marker type known to reflection by name, with a default constructor.
 */
#include "Bootstrap/BootstrapLoadedFlag.h"

#include "Engine/Reflection/TypeBuilder.h"

ENGINE_REGISTER_TYPE(Kestrow::Bootstrap::BootstrapLoadedFlag, "Kestrow.Bootstrap.BootstrapLoadedFlag")
    .Base<Engine::Object>()
    .Constructor<>();
