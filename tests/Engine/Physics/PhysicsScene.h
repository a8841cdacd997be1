#pragma once

#include <functional>
#include <string>
#include <vector>

#include "Engine/Core/SceneObject.h"
#include "Engine/Core/ScriptedComponent.h"
#include "Engine/Core/Transform.h"
#include "Engine/Physics/Collider.h"
#include "Support/EngineTest.h"

namespace PhysicsTests {

// Every trigger callback a ContactProbe received, as
// "Self: Enter Other @frame" (object names; one physics step per frame in
// PhysicsTest).
std::vector<std::string>& Contacts();
// The entries of Contacts() about `self`, without the "Self: " prefix.
std::vector<std::string> ContactsOf(const std::string& self);

// Notes the trigger callbacks of its object; runs `onEnter` (if set) on each enter.
class ContactProbe : public Engine::ScriptedComponent {
public:
    std::function<void(Engine::Collider& other)> onEnter;

    void OnTriggerEnter(Engine::Collider& other) override;
    void OnTriggerStay(Engine::Collider& other) override { Note("Stay", other); }
    void OnTriggerExit(Engine::Collider& other) override { Note("Exit", other); }

private:
    void Note(const char* kind, Engine::Collider& other);
};

enum class Body { None, Kinematic, Simulated };

// A scene with exactly one physics step per Step().
class PhysicsTest : public EngineTest {
protected:
    PhysicsTest();

    float fixedStep() { return engine().clock().fixedDeltaTime; }
    void Step(int steps = 1);

    // An object with a box collider (and a ContactProbe).
    Engine::SceneObject& Box(const std::string& name, const Engine::Vector3& position, const Engine::Vector3& size,
                             bool trigger, Body body = Body::None);
    // An object with a sphere collider (and a ContactProbe); a body without gravity.
    Engine::SceneObject& Ball(const std::string& name, const Engine::Vector3& position, float radius, bool trigger,
                              Body body = Body::Kinematic);
};

}  // namespace PhysicsTests
