// Registrations of the engine's core classes.
#include "Engine/Core/Asset.h"
#include "Engine/Core/Behaviour.h"
#include "Engine/Core/Component.h"
#include "Engine/Core/EngineObject.h"
#include "Engine/Core/ObjectTemplate.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/Core/ScriptedComponent.h"
#include "Engine/Core/Transform.h"
#include "Engine/Reflection/TypeBuilder.h"

// Object is the root and names no base; each later class names its direct base, whose own line
// stands above it. From Behaviour the chain runs through Component and EngineObject to Object.
ENGINE_REGISTER_TYPE(Engine::Object, "Engine.Object");
ENGINE_REGISTER_TYPE(Engine::EngineObject, "Engine.EngineObject").Base<Engine::Object>();
ENGINE_REGISTER_TYPE(Engine::SceneObject, "Engine.SceneObject").Base<Engine::EngineObject>();
ENGINE_REGISTER_TYPE(Engine::Component, "Engine.Component").Base<Engine::EngineObject>();
ENGINE_REGISTER_TYPE(Engine::Behaviour, "Engine.Behaviour").Base<Engine::Component>();
ENGINE_REGISTER_TYPE(Engine::ScriptedComponent, "Engine.ScriptedComponent").Base<Engine::Behaviour>();
// The one class here with fields: the three local values are bound by member pointer, so renaming
// a member needs a change here, while the quoted field name can stay as it is.
ENGINE_REGISTER_TYPE(Engine::Transform, "Engine.Transform")
    .Base<Engine::Component>()
    .Field("localPosition", &Engine::Transform::localPosition_)
    .Field("localRotation", &Engine::Transform::localRotation_)
    .Field("localScale", &Engine::Transform::localScale_);
// Assets branch off at EngineObject, beside SceneObject and Component, so no asset type below
// counts as a component.
ENGINE_REGISTER_TYPE(Engine::Asset, "Engine.Asset").Base<Engine::EngineObject>();
ENGINE_REGISTER_TYPE(Engine::ConfigurationAsset, "Engine.ConfigurationAsset").Base<Engine::Asset>();
ENGINE_REGISTER_TYPE(Engine::ObjectTemplate, "Engine.ObjectTemplate").Base<Engine::Asset>();
