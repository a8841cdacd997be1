/*
 * Each public lookup clears its output, checks its context if it takes one, and passes the work to
 * a helper that searches and throws the matching validation error on a miss. The hierarchy lookups
 * first turn the context into a scene object through ObjectOf, so the component and scene object
 * overloads share one search and differ in the object the error names. RequireAnywhere asks the
 * runtime instead, as its search has no starting point. The anchor lookup chains the parent and
 * children helpers, so its errors are theirs.
 */
#include "Validation/Require.h"

#include <vector>

#include "DIFramework/ArgumentErrors.h"
#include "Engine/Core/Runtime.h"
#include "Validation/ComponentValidationErrors.h"
#include "Validation/IAnchor.h"

namespace Kestrow::Validation {

using DIFramework::CheckPresent;

namespace {

// The lookups report the context as given (a component's name is its scene
// object's).
void RequireOn(const Engine::EngineObject& reported, const Engine::SceneObject& object, const Engine::Type& type,
               Engine::Component*& component) {
    // The result is stored before the test, so the output is already null when the error is
    // thrown.
    component = object.GetComponent(type);
    if (component == nullptr) throw ComponentValidationError(reported, type);
}

void RequireInParentOf(const Engine::EngineObject& reported, const Engine::SceneObject& object,
                       const Engine::Type& type, Engine::Component*& component) {
    component = object.GetComponentInParent(type, false);
    if (component == nullptr) throw ParentComponentValidationError(reported, type);
}

void RequireInChildrenOf(const Engine::EngineObject& reported, const Engine::SceneObject& object,
                         const Engine::Type& type, Engine::Component*& component) {
    component = object.GetComponentInChildren(type, false);
    if (component == nullptr) throw ChildrenComponentValidationError(reported, type);
}

void RequireAnywhereFrom(const Engine::EngineObject* context, const Engine::Type& type,
                         Engine::EngineObject*& found) {
    std::vector<Engine::Object*> objects;
    // The search hands back Engine::Object pointers, which may include objects that are not engine
    // objects, hence the cast below. The first candidate that IsAbsent does not reject wins, and
    // an empty list goes straight to the throw.
    Engine::Current().FindObjectsOfType(type, false, objects);
    found = nullptr;
    for (Engine::Object* object : objects) {
        auto* engineObject = dynamic_cast<Engine::EngineObject*>(object);
        if (!Engine::IsAbsent(engineObject)) {
            found = engineObject;
            return;
        }
    }
    // A null context is valid here: it comes from the overload without one and drops the "called
    // from" part of the message.
    throw AnywhereComponentValidationError(type, context);
}

void RequireFromAnchorOf(const Engine::EngineObject& reported, const Engine::SceneObject& object,
                         const Engine::Type& type, Engine::Component*& component) {
    // The anchor step can throw before the children lookup writes the output, so it is cleared
    // first.
    component = nullptr;
    Engine::Component* anchor = nullptr;
    // The parent search includes the starting object, so a context that has an anchor on its own
    // scene object searches its own subtree.
    RequireInParentOf(reported, object, Engine::TypeOf<IAnchor>(), anchor);
    // IAnchor is not derived from Component, so this is a cross-cast from the component to its
    // interface side. The reference form throws std::bad_cast instead of giving null.
    const Engine::SceneObject& anchorObject = dynamic_cast<IAnchor&>(*anchor).sceneObject();
    // The anchor's object is both starting point and reported context. With a context Bolt below
    // an anchor object Box, a missing Foo reads "Component of type Foo was not found in Box nor in
    // its children.".
    RequireInChildrenOf(anchorObject, anchorObject, type, component);
}

// The context's scene object; throws when the context is absent.
const Engine::SceneObject& ObjectOf(const Engine::Component* context) {
    // Must come before the next line, which calls through the pointer.
    CheckPresent(context, "context");
    return context->sceneObject();
}

const Engine::SceneObject& ObjectOf(const Engine::SceneObject* context) {
    CheckPresent(context, "context");
    return *context;
}

}  // namespace

void Require(const Engine::Component* context, const Engine::Type& type, Engine::Component*& component) {
    // Cleared ahead of ObjectOf, so an absent context also leaves the output null when it throws.
    // The other public lookups keep the same order.
    component = nullptr;
    const Engine::SceneObject& object = ObjectOf(context);
    // The search runs on the scene object, while the error is given the component that asked.
    RequireOn(*context, object, type, component);
}

void Require(const Engine::SceneObject* context, const Engine::Type& type, Engine::Component*& component) {
    component = nullptr;
    const Engine::SceneObject& object = ObjectOf(context);
    RequireOn(object, object, type, component);
}

void RequireInParent(const Engine::Component* context, const Engine::Type& type, Engine::Component*& component) {
    component = nullptr;
    const Engine::SceneObject& object = ObjectOf(context);
    RequireInParentOf(*context, object, type, component);
}

void RequireInParent(const Engine::SceneObject* context, const Engine::Type& type, Engine::Component*& component) {
    component = nullptr;
    const Engine::SceneObject& object = ObjectOf(context);
    RequireInParentOf(object, object, type, component);
}

void RequireInChildren(const Engine::Component* context, const Engine::Type& type, Engine::Component*& component) {
    component = nullptr;
    const Engine::SceneObject& object = ObjectOf(context);
    RequireInChildrenOf(*context, object, type, component);
}

void RequireInChildren(const Engine::SceneObject* context, const Engine::Type& type, Engine::Component*& component) {
    component = nullptr;
    const Engine::SceneObject& object = ObjectOf(context);
    RequireInChildrenOf(object, object, type, component);
}

void RequireAnywhere(const Engine::EngineObject* context, const Engine::Type& type, Engine::EngineObject*& found) {
    found = nullptr;
    // The context is needed just for the error text, yet an absent one is still refused before the
    // search starts.
    CheckPresent(context, "context");
    RequireAnywhereFrom(context, type, found);
}

void RequireAnywhere(const Engine::Type& type, Engine::EngineObject*& found) {
    found = nullptr;
    RequireAnywhereFrom(nullptr, type, found);
}

void RequireFromAnchor(const Engine::Component* context, const Engine::Type& type, Engine::Component*& component) {
    component = nullptr;
    const Engine::SceneObject& object = ObjectOf(context);
    RequireFromAnchorOf(*context, object, type, component);
}

void RequireFromAnchor(const Engine::SceneObject* context, const Engine::Type& type, Engine::Component*& component) {
    component = nullptr;
    const Engine::SceneObject& object = ObjectOf(context);
    RequireFromAnchorOf(object, object, type, component);
}

}  // namespace Kestrow::Validation
