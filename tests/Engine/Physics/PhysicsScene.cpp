/*
 * Supplies the physics tests with small scenes and a log of what touched what. Box and Ball build
 * an object with an optional body, a collider and a ContactProbe; Step then ticks the engine, and
 * probes append their contacts to one shared list. Tests read that list through ContactsOf, and
 * the fixture's constructor empties it.
 */
#include "PhysicsScene.h"

#include "Engine/Core/Time.h"
#include "Engine/Physics/BoxCollider.h"
#include "Engine/Physics/Rigidbody.h"
#include "Engine/Physics/SphereCollider.h"
#include "Engine/Reflection/TypeBuilder.h"

namespace PhysicsTests {

std::vector<std::string>& Contacts() {
    // Created on first use and kept until the program ends, so entries outlive the scene that
    // produced them.
    static std::vector<std::string> contacts;
    return contacts;
}

std::vector<std::string> ContactsOf(const std::string& self) {
    // The separator is part of the prefix, so asking for "Ball" does not also match "Ball2: ...".
    const std::string prefix = self + ": ";
    std::vector<std::string> found;
    for (const std::string& entry : Contacts()) {
        if (entry.starts_with(prefix)) found.push_back(entry.substr(prefix.size()));
    }
    return found;
}

void ContactProbe::OnTriggerEnter(Engine::Collider& other) {
    Note("Enter", other);
    // The contact is logged before the callback runs, so anything the callback logs comes after
    // it.
    if (onEnter) onEnter(other);
}

void ContactProbe::Note(const char* kind, Engine::Collider& other) {
    Contacts().push_back(sceneObject().name() + ": " + kind + " " + other.sceneObject().name() + " @" +
                         std::to_string(Engine::Time::frameCount()));
}

PhysicsTest::PhysicsTest() { Contacts().clear(); }

void PhysicsTest::Step(int steps) {
    for (int i = 0; i < steps; ++i) engine().Tick(fixedStep());
}

namespace {

void AddBody(Engine::SceneObject& object, Body body) {
    // Without a Rigidbody the object has just its collider.
    if (body == Body::None) return;
    auto& rigidbody = object.AddComponent<Engine::Rigidbody>();
    // Gravity is off, so a body does not start falling while a test steps.
    rigidbody.SetUseGravity(false);
    rigidbody.SetIsKinematic(body == Body::Kinematic);
}

}  // namespace

Engine::SceneObject& PhysicsTest::Box(const std::string& name, const Engine::Vector3& position,
                                      const Engine::Vector3& size, bool trigger, Body body) {
    Engine::SceneObject& object = Engine::SceneObject::Create(name);
    object.transform().SetPosition(position);
    // The body goes on first, so it is already present when the collider is added.
    AddBody(object, body);
    auto& box = object.AddComponent<Engine::BoxCollider>();
    box.SetSize(size);
    box.SetIsTrigger(trigger);
    object.AddComponent<ContactProbe>();
    return object;
}

Engine::SceneObject& PhysicsTest::Ball(const std::string& name, const Engine::Vector3& position, float radius,
                                       bool trigger, Body body) {
    Engine::SceneObject& object = Engine::SceneObject::Create(name);
    object.transform().SetPosition(position);
    AddBody(object, body);
    auto& sphere = object.AddComponent<Engine::SphereCollider>();
    sphere.SetRadius(radius);
    sphere.SetIsTrigger(trigger);
    object.AddComponent<ContactProbe>();
    return object;
}

}  // namespace PhysicsTests

ENGINE_REGISTER_TYPE(PhysicsTests::ContactProbe, "PhysicsTests.ContactProbe").Base<Engine::ScriptedComponent>();
