/*
 * Declares a text that follows the money storage; the text comes from a reflected field, the
 * storage from Construct.
 */
#pragma once

#include "Engine/Core/Ref.h"
#include "Engine/Core/ScriptedComponent.h"
#include "Engine/Reflection/Reflect.h"

namespace Engine {
class Text;
}

namespace Core::Economics {
class MoneyStorage;
}

namespace Core::UI {

// Shows the money balance while enabled.
class MoneyIndicator : public Engine::ScriptedComponent {
public:
    // Has to run before OnEnable, which subscribes to the storage.
    void Construct(Economics::MoneyStorage* moneyStorage);
    void OnEnable() override;
    void OnDisable() override;

private:
    ENGINE_REFLECT(MoneyIndicator)
    void Refresh();

    Engine::Ref<Engine::Text> _tmpText;
    // Tested in OnDisable before the unsubscription.
    Engine::Ref<Economics::MoneyStorage> _moneyStorage;
};

}  // namespace Core::UI
