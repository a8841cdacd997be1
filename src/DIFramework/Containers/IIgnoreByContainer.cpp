/*
 * Gives the marker interface a runtime type, so GetComponent can look for it.
 */
#include "DIFramework/Containers/IIgnoreByContainer.h"

#include "Engine/Reflection/TypeBuilder.h"

ENGINE_REGISTER_TYPE(Kestrow::DIFramework::Containers::IIgnoreByContainer,
                     "Kestrow.DIFramework.Containers.IIgnoreByContainer");
