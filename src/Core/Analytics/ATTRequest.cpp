/*
 * Registers a component without behaviour, so that content can name it.
 */
#include "Core/Analytics/ATTRequest.h"

#include "Engine/Reflection/TypeBuilder.h"

ENGINE_REGISTER_TYPE(Core::Analytics::ATTRequest, "Core.Analytics.ATTRequest").Base<Engine::ScriptedComponent>();
