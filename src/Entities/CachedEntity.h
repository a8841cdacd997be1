#pragma once

#include <memory>
#include <unordered_map>
#include <vector>

#include "Engine/Reflection/Reflect.h"
#include "Entities/EntityBase.h"
#include "Entities/TagCollection.h"

namespace Kestrow::Entities {

// An entity that remembers what it found. The first search for a type looks
// at the object and its descendants; later calls answer from the cache, also
// when nothing was found (a component added afterwards is not seen). Only with
// RemoveDestroyedComponents does it notice cached components that have been
// destroyed and search again; otherwise a destroyed component is still handed
// out, as an absent reference.
class CachedEntity final : public EntityBase {
public:
    using EntityBase::Get;
    using EntityBase::GetMany;
    using EntityBase::TryGet;

    bool SearchInInactiveChildren() const { return _searchInInactiveChildren; }
    void SetSearchInInactiveChildren(bool value) { _searchInInactiveChildren = value; }
    bool RemoveDestroyedComponents() const { return _removeDestroyedComponents; }
    void SetRemoveDestroyedComponents(bool value) { _removeDestroyedComponents = value; }

    // Throws std::logic_error "There is no component of type {type} in
    // {object} or its children." when there is none.
    Engine::Ref<Engine::Component> Get(const Engine::Type& type) override;
    bool TryGet(const Engine::Type& type, Engine::Ref<Engine::Component>& component) override;
    // The same array on every call, until (with RemoveDestroyedComponents)
    // one of its members has been destroyed.
    ComponentArray GetMany(const Engine::Type& type) override;
    // Made on first use.
    ITagCollection& Tags() override;

    void OnDisable() override;

private:
    ENGINE_REFLECT(CachedEntity)

    bool TryGet(const Engine::Type& type, Engine::Ref<Engine::Component>& component, bool lookUp);
    ComponentArray GetMany(const Engine::Type& type, bool lookUp);

    bool _searchInInactiveChildren = false;
    bool _removeDestroyedComponents = false;
    bool _clearTagsOnDisable = false;
    // What each type's search found (also nothing), in a flat list: an
    // entity is asked for few types, each many times.
    struct Lookup {
        const Engine::Type* type;
        Engine::Ref<Engine::Component> component;
        bool found;
    };
    Lookup* FindLookup(const Engine::Type& type);

    std::vector<Lookup> _lookups;
    std::unordered_map<const Engine::Type*, ComponentArray> _manyCache;
    std::unique_ptr<TagCollection> _tagCollection;
    std::vector<Engine::Component*> _searchResults;
};

}  // namespace Kestrow::Entities
