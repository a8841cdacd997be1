/*
 * Registers the tag collection interface with reflection under its dotted name.
 */
#include "Entities/ITagCollection.h"

#include "Engine/Reflection/TypeBuilder.h"

ENGINE_REGISTER_TYPE(Kestrow::Entities::ITagCollection, "Kestrow.Entities.ITagCollection");
