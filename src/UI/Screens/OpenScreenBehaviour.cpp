/*
 * Passes the frame step on to the one-argument OnUpdate while the screen is open.
 */
#include "UI/Screens/OpenScreenBehaviour.h"

#include "Engine/Reflection/TypeBuilder.h"
#include "UI/Screens/IGameScreen.h"

namespace Kestrow::UI::Screens {

// A closed screen still sends frames while it waits for its listeners; those are dropped here.
void OpenScreenBehaviour::OnUpdate(IGameScreen& gameScreen, float deltaTime) {
    if (gameScreen.IsOpened()) OnUpdate(deltaTime);
}

}  // namespace Kestrow::UI::Screens

ENGINE_REGISTER_TYPE(Kestrow::UI::Screens::OpenScreenBehaviour, "Kestrow.UI.Screens.OpenScreenBehaviour")
    .Base<Engine::ScriptedComponent>()
    .Interface<Kestrow::UI::Screens::IScreenListener>();
