/*
 * Registers the marker component with its interface, so a lookup for the interface finds it on a
 * scene object.
 */
#include "DIFramework/Containers/IgnoreByContainer.h"

#include "Engine/Reflection/TypeBuilder.h"

ENGINE_REGISTER_TYPE(Kestrow::DIFramework::Containers::IgnoreByContainer,
                     "Kestrow.DIFramework.Containers.IgnoreByContainer")
    .Base<Engine::ScriptedComponent>()
    .Interface<Kestrow::DIFramework::Containers::IIgnoreByContainer>();
