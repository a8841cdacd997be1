/*
 * Registers the listener with reflection as both a component and a screen listener.
 */
#include "UI/Support/RecordingListener.h"

#include "Engine/Reflection/TypeBuilder.h"

ENGINE_REGISTER_TYPE(UITests::RecordingListener, "UITests.RecordingListener")
    .Base<Engine::ScriptedComponent>()
    .Interface<Kestrow::UI::Screens::IScreenListener>();
