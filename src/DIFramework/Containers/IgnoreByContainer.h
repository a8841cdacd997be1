#pragma once

#include "DIFramework/Containers/IIgnoreByContainer.h"
#include "Engine/Core/ScriptedComponent.h"

namespace Kestrow::DIFramework::Containers {

// Keeps the components of its scene object out of every container.
class IgnoreByContainer : public Engine::ScriptedComponent, public IIgnoreByContainer {};

}  // namespace Kestrow::DIFramework::Containers
