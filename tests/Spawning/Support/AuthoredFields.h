#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

#include "Engine/Core/Object.h"
#include "Engine/Reflection/FieldInfo.h"
#include "Engine/Reflection/Type.h"

namespace SpawningTests {

// Sets a registered field by name, as content does.
template <class V>
void SetAuthored(Engine::Object& object, std::string_view name, const V& value) {
    const Engine::FieldInfo* field = object.GetType().FindField(name);
    if (field == nullptr) throw std::logic_error("no field " + std::string(name));
    field->Set<V>(object, value);
}

}  // namespace SpawningTests
