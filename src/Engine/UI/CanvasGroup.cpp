/*
 * Registers the opacity group's settings with the reflection system, under names that match its
 * private fields.
 */
#include "Engine/UI/CanvasGroup.h"

#include "Engine/Reflection/TypeBuilder.h"

ENGINE_REGISTER_TYPE(Engine::CanvasGroup, "Engine.CanvasGroup")
    .Base<Engine::Behaviour>()
    .Field("alpha", &Engine::CanvasGroup::alpha_)
    .Field("interactable", &Engine::CanvasGroup::interactable_)
    .Field("blocksRaycasts", &Engine::CanvasGroup::blocksRaycasts_);
