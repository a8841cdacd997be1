/*
 * Registers the screen and screen listener interfaces with the reflection system under their full
 * names.
 */
#include "Engine/Reflection/TypeBuilder.h"
#include "UI/Screens/IGameScreen.h"
#include "UI/Screens/IScreenListener.h"

ENGINE_REGISTER_TYPE(Kestrow::UI::Screens::IGameScreen, "Kestrow.UI.Screens.IGameScreen");
ENGINE_REGISTER_TYPE(Kestrow::UI::Screens::IScreenListener, "Kestrow.UI.Screens.IScreenListener");
