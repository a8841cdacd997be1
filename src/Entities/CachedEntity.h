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
    void* GetAs(const Engine::Type& type, Engine::Ref<Engine::Component>& component) override;
    bool TryGet(const Engine::Type& type, Engine::Ref<Engine::Component>& component) override;
    // The same array on every call, until (with RemoveDestroyedComponents)
    // one of its members has been destroyed.
    ComponentArray GetMany(const Engine::Type& type) override;
    // Made on first use.
    ITagCollection& Tags() override;

    void OnDisable() override;

private:
    ENGINE_REFLECT(CachedEntity)

    ComponentArray GetMany(const Engine::Type& type, bool lookUp);

    bool _searchInInactiveChildren = false;
    bool _removeDestroyedComponents = false;
    bool _clearTagsOnDisable = false;
    // What each type's search found (also nothing), in a flat list: an
    // entity is asked for few types, each many times. `asType` is the found
    // component seen as the type.
    struct Lookup {
        const Engine::Type* type;
        Engine::Ref<Engine::Component> component;
        void* asType;
        bool found;
    };
    Lookup* FindLookup(const Engine::Type& type) {
        for (Lookup& lookup : _lookups) {
            if (lookup.type == &type) return &lookup;
        }
        return nullptr;
    }
    // The lookup that answers for `type`, searching (again) when there is
    // none or when its component was destroyed and destroyed ones are dropped.
    Lookup& LookUp(const Engine::Type& type) {
        Lookup* lookup = FindLookup(type);
        if (lookup != nullptr && !(lookup->found && _removeDestroyedComponents && !lookup->component)) [[likely]] {
            return *lookup;
        }
        return Search(type, lookup);
    }
    // Searches the object and its children for `type`, into `lookup` or a new
    // lookup when it is null.
    Lookup& Search(const Engine::Type& type, Lookup* lookup);
    [[noreturn]] void ThrowNotFound(const Engine::Type& type) const;

    std::vector<Lookup> _lookups;
    std::unordered_map<const Engine::Type*, ComponentArray> _manyCache;
    std::unique_ptr<TagCollection> _tagCollection;
    std::vector<Engine::Component*> _searchResults;
};

}  // namespace Kestrow::Entities
