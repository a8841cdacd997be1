#pragma once

#include <string>
#include <string_view>

#include "Engine/Core/Object.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/Reflection/FieldInfo.h"
#include "Engine/Reflection/Type.h"

namespace UITests {

// A live UI object (with a RectTransform) at the top level or under `parent`.
Engine::SceneObject& CreateUIObject(std::string name, Engine::SceneObject* parent = nullptr, bool active = true);

// Writes an authored field as content would.
template <class V>
void SetField(Engine::Object& object, std::string_view field, const V& value) {
    object.GetType().FindField(field)->Set<V>(object, value);
}

}  // namespace UITests
