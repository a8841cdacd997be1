/*
 * Answers resource queries through the current database, and upcasts assets where Asset is
 * complete.
 */
#include "Engine/Content/Resources.h"

#include "Engine/Content/ContentDatabase.h"

namespace Engine {

std::vector<Asset*> Resources::LoadAll(const Type& type) { return ContentDatabase::OfCurrent().LoadResources(type); }

Object* Resources::ToObject(Asset* asset) { return asset; }

}  // namespace Engine
