#pragma once

#include <cstdint>
#include <string>

#include "Engine/Core/AliveToken.h"
#include "Engine/Core/Object.h"

namespace Engine {

// Anything the engine owns and can destroy: scene objects, components and
// assets. Each carries a liveness token that Ref<T> watches, so a reference
// to a destroyed object reads as absent instead of dangling.
class EngineObject : public Object {
public:
    EngineObject();
    EngineObject(const EngineObject&) = delete;
    EngineObject& operator=(const EngineObject&) = delete;
    ~EngineObject() override;

    // A component's name is its scene object's.
    virtual const std::string& name() const { return name_; }
    virtual void SetName(std::string name) { name_ = std::move(name); }
    // Unique for the process, increasing in creation order.
    std::int64_t GetInstanceID() const { return instanceId_; }

    // True once Destroy has been called on it (the object still exists until
    // the end of the frame).
    bool IsDestroyRequested() const { return destroyRequested_; }
    // True until the object is freed.
    bool IsAlive() const { return *alive_; }

    const AliveToken& LivenessToken() const { return alive_; }

private:
    friend class Runtime;
    friend class SceneObject;

    std::string name_;
    std::int64_t instanceId_;
    bool destroyRequested_ = false;
    bool freeing_ = false;
    AliveToken alive_;
};

// The absent test for raw engine-object pointers: true when the pointer is
// null. A raw pointer is usable only while its object exists: the liveness
// token turns false as the object is freed, when only a Ref<T> can still read
// it, so a usable pointer always names a live object.
inline bool IsAbsent(const EngineObject* object) { return object == nullptr; }

}  // namespace Engine
