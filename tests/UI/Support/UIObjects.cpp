/*
 * Builds objects for UI tests in the current engine runtime, which must exist before the call.
 */
#include "UI/Support/UIObjects.h"

#include "Engine/Core/Runtime.h"
#include "Engine/Core/Transform.h"
#include "Engine/Reflection/TypeOf.h"
#include "Engine/UI/RectTransform.h"

namespace UITests {

Engine::SceneObject& CreateUIObject(std::string name, Engine::SceneObject* parent, bool active) {
    Engine::SceneObject& object = Engine::Current().CreateSceneObject(
        std::move(name), parent ? &parent->transform() : nullptr, Engine::TypeOf<Engine::RectTransform>());
    // Creation takes no active flag, so the object is switched off afterwards, before the caller
    // can add components.
    if (!active) object.SetActive(false);
    return object;
}

}  // namespace UITests
