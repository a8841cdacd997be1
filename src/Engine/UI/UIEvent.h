#pragma once

#include <functional>
#include <string>
#include <vector>

#include "Engine/Core/EngineObject.h"
#include "Engine/Core/Event.h"
#include "Engine/Core/Ref.h"

namespace Engine {
class MethodInfo;
}

namespace Engine::UI {

// A UI callback list that content can fill: bound calls (a target object and
// one of its registered public methods without parameters), followed by
// listeners added in code. Copying an event copies its bound calls only.
class Event {
public:
    struct BoundCall {
        Ref<EngineObject> target;
        const MethodInfo* method = nullptr;
    };

    Event() = default;
    Event(const Event& other) : calls_(other.calls_) {}
    Event& operator=(const Event& other) {
        calls_ = other.calls_;
        return *this;
    }

    // Throws std::invalid_argument when the method is not public, takes
    // parameters, or is not a method of the target's type.
    void AddBoundCall(EngineObject& target, const MethodInfo& method);
    const std::vector<BoundCall>& BoundCalls() const { return calls_; }
    std::vector<BoundCall>& MutableBoundCalls() { return calls_; }

    void AddListener(const void* key, std::function<void()> listener) { listeners_.Subscribe(key, std::move(listener)); }
    void RemoveListener(const void* key) { listeners_.Unsubscribe(key); }

    // Calls the bound calls in order (absent targets are skipped), then the
    // listeners. An error in a bound call is logged and the rest still run.
    void Invoke();

private:
    std::vector<BoundCall> calls_;
    ::Engine::Event<> listeners_;
};

}  // namespace Engine::UI
