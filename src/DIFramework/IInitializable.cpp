/*
 * Registers the on-demand initialisation interface with reflection, without listing members.
 */
#include "DIFramework/IInitializable.h"

#include "Engine/Reflection/TypeBuilder.h"

ENGINE_REGISTER_TYPE(Kestrow::DIFramework::IInitializable, "Kestrow.DIFramework.IInitializable");
