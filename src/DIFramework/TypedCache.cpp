#include "DIFramework/TypedCache.h"

#include <algorithm>

#include "DIFramework/ArgumentErrors.h"
#include "Engine/Core/EngineObject.h"
#include "Engine/Reflection/Type.h"

namespace Kestrow::DIFramework {

TypedCache::Entry TypedCache::MakeEntry(Engine::Object* obj) {
    Entry entry{obj, nullptr};
    if (const auto* engineObject = dynamic_cast<const Engine::EngineObject*>(obj)) {
        entry.alive = engineObject->LivenessToken();
    }
    return entry;
}

bool TypedCache::TryGet(const Engine::Type& type, Engine::Object*& obj) {
    if (auto found = _objects.find(&type); found != _objects.end()) {
        if (found->second.IsLive()) {
            obj = found->second.object;
            return true;
        }
        ForgetDestroyedObjects();
    }
    for (const Entry& entry : _allObjects) {
        if (!entry.IsLive()) continue;
        if (entry.object->GetType().IsAssignableTo(type)) {
            _objects.insert_or_assign(&type, entry);
            obj = entry.object;
            return true;
        }
    }
    obj = nullptr;
    return false;
}

bool TypedCache::TryRegister(Engine::Object* obj, Engine::Object*& existingObject) {
    CheckNotNull(obj, "obj");
    const Engine::Type& key = obj->GetType();
    if (auto found = _objects.find(&key); found != _objects.end()) {
        if (found->second.IsLive()) {
            existingObject = found->second.object;
            return false;
        }
        ForgetDestroyedObjects();
    }
    const Entry entry = MakeEntry(obj);
    _allObjects.push_back(entry);
    _objects.insert_or_assign(&key, entry);
    existingObject = nullptr;
    return true;
}

void TypedCache::AddAllObjectsTo(std::vector<Engine::Object*>& targetList) const {
    for (const Entry& entry : _allObjects) {
        if (entry.IsLive()) targetList.push_back(entry.object);
    }
}

void TypedCache::Clear() {
    _allObjects.clear();
    _objects.clear();
}

void TypedCache::ForgetDestroyedObjects() {
    std::erase_if(_allObjects, [](const Entry& entry) { return !entry.IsLive(); });
    std::erase_if(_objects, [](const auto& keyed) { return !keyed.second.IsLive(); });
}

}  // namespace Kestrow::DIFramework
