/*
 * Registers the four pointer handler interfaces with the reflection system by name, with neither
 * bases nor fields.
 */
#include "Engine/UI/PointerHandlers.h"

#include "Engine/Reflection/TypeBuilder.h"

ENGINE_REGISTER_TYPE(Engine::IPointerDownHandler, "Engine.IPointerDownHandler");
ENGINE_REGISTER_TYPE(Engine::IPointerUpHandler, "Engine.IPointerUpHandler");
ENGINE_REGISTER_TYPE(Engine::IDragHandler, "Engine.IDragHandler");
ENGINE_REGISTER_TYPE(Engine::IPointerClickHandler, "Engine.IPointerClickHandler");
