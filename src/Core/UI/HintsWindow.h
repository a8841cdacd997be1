#pragma once

#include "Engine/Core/Ref.h"
#include "Engine/Core/ScriptedComponent.h"
#include "Engine/Reflection/Reflect.h"

namespace Core::UI {

// The window in which hints are bought, shown over a dark backdrop.
class HintsWindow : public Engine::ScriptedComponent {
public:
    void Open();
    void Close();

private:
    ENGINE_REFLECT(HintsWindow)
    Engine::Ref<Engine::SceneObject> _blackBack;
};

}  // namespace Core::UI
