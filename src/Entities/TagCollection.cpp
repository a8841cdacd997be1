/*
 * Registers the tag collection with reflection, as an engine object and ITagCollection.
 */
#include "Entities/TagCollection.h"

#include "Engine/Reflection/TypeBuilder.h"

ENGINE_REGISTER_TYPE(Kestrow::Entities::TagCollection, "Kestrow.Entities.TagCollection")
    .Base<Engine::Object>()
    .Interface<Kestrow::Entities::ITagCollection>();
