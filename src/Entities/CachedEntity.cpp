/*
 * Answers component queries on an entity's object and its children, and remembers the results.
 * Single lookups keep one entry per search with the component and its pointer cast to the
 * requested type; lists are kept in a map by type. It also owns the entity's tags, which are
 * created on first use and can be cleared on disable.
 */
#include "Entities/CachedEntity.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "Engine/Core/SceneObject.h"
#include "Engine/Reflection/TypeBuilder.h"

namespace Kestrow::Entities {

namespace {

// Cached entries always held a component when stored, so an absent one has
// been destroyed since.
bool IsDestroyed(const Engine::Ref<Engine::Component>& component) { return !component; }

bool AtLeastOneIsDestroyed(const ComponentArray& components) {
    return std::any_of(components->begin(), components->end(),
                       [](const Engine::Ref<Engine::Component>& component) { return IsDestroyed(component); });
}

}  // namespace

Engine::Ref<Engine::Component> CachedEntity::Get(const Engine::Type& type) {
    const Lookup& lookup = LookUp(type);
    if (!lookup.found) ThrowNotFound(type);
    return lookup.component;
}

// Returns the pointer already cast to the requested type and hands back the component alongside
// it.
void* CachedEntity::GetAs(const Engine::Type& type, Engine::Ref<Engine::Component>& component) {
    const Lookup& lookup = LookUp(type);
    if (!lookup.found) ThrowNotFound(type);
    component = lookup.component;
    return lookup.asType;
}

bool CachedEntity::TryGet(const Engine::Type& type, Engine::Ref<Engine::Component>& component) {
    const Lookup& lookup = LookUp(type);
    component = lookup.component;
    return lookup.found;
}

// Searches the hierarchy and records the outcome, even when nothing is found. A null `lookup` adds
// a new entry; otherwise the given entry is refreshed in place.
CachedEntity::Lookup& CachedEntity::Search(const Engine::Type& type, Lookup* lookup) {
    Engine::Component* found = sceneObject().GetComponentInChildren(type, _searchInInactiveChildren);
    if (lookup == nullptr) lookup = &_lookups.emplace_back(Lookup{&type, {}, nullptr, false});
    lookup->found = found != nullptr;
    lookup->component.Reset(found);
    lookup->asType = type.Cast(found);
    return *lookup;
}

void CachedEntity::ThrowNotFound(const Engine::Type& type) const {
    throw std::logic_error("There is no component of type " + Engine::TextForm(type) + " in " +
                           Engine::TextForm(sceneObject()) + " or its children.");
}

ComponentArray CachedEntity::GetMany(const Engine::Type& type) { return GetMany(type, true); }

ComponentArray CachedEntity::GetMany(const Engine::Type& type, bool lookUp) {
    if (lookUp) {
        if (auto cached = _manyCache.find(&type); cached != _manyCache.end()) {
            // One destroyed component is enough to rebuild the whole list. Passing false skips the
            // cache, so this recurses only once. With the option off, the cached list may hold
            // absent references.
            if (_removeDestroyedComponents && AtLeastOneIsDestroyed(cached->second)) return GetMany(type, false);
            return cached->second;
        }
    }
    // A member used as a scratch list, so repeated searches can reuse its memory; the results are
    // copied into a list of their own.
    _searchResults.clear();
    sceneObject().GetComponentsInChildren(type, _searchInInactiveChildren, _searchResults);
    auto components = std::make_shared<std::vector<Engine::Ref<Engine::Component>>>(_searchResults.begin(),
                                                                                   _searchResults.end());
    _searchResults.clear();
    ComponentArray array = std::move(components);
    // Replaces the cached array instead of editing it, so arrays handed out earlier keep their
    // contents. An empty result is cached too and never counts as destroyed.
    _manyCache.insert_or_assign(&type, array);
    return array;
}

ITagCollection& CachedEntity::Tags() {
    if (!_tagCollection) _tagCollection = std::make_unique<TagCollection>();
    return *_tagCollection;
}

void CachedEntity::OnDisable() {
    if (_clearTagsOnDisable) Tags().Clear();
}

}  // namespace Kestrow::Entities

using Kestrow::Entities::CachedEntity;

ENGINE_REGISTER_TYPE(CachedEntity, "Kestrow.Entities.CachedEntity")
    .Base<Kestrow::Entities::EntityBase>()
    .Field("_searchInInactiveChildren", &CachedEntity::_searchInInactiveChildren)
    .Field("_removeDestroyedComponents", &CachedEntity::_removeDestroyedComponents)
    .Field("_clearTagsOnDisable", &CachedEntity::_clearTagsOnDisable);
