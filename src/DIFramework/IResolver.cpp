/*
 * Registers the resolver interface with reflection under its qualified name.
 */
#include "DIFramework/IResolver.h"

#include "Engine/Reflection/TypeBuilder.h"

ENGINE_REGISTER_TYPE(Kestrow::DIFramework::IResolver, "Kestrow.DIFramework.IResolver");
