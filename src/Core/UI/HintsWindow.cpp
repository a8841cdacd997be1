/*
 * Passes opening and closing on to the GameScreen found on the same object and keeps no open flag
 * of its own, so the screen's state is the only one.
 */
#include "Core/UI/HintsWindow.h"

#include "Engine/Core/SceneObject.h"
#include "Engine/Platform/Log.h"
#include "Engine/Reflection/TypeBuilder.h"
#include "UI/Screens/GameScreen.h"

namespace Core::UI {

namespace {

// Returns null after logging the error, so Open and Close then do nothing.
Kestrow::UI::Screens::GameScreen* ScreenOf(const HintsWindow& window) {
    auto* screen = window.sceneObject().GetComponent<Kestrow::UI::Screens::GameScreen>();
    if (screen == nullptr) Engine::Log::Error("Hints window has no game screen on its object.", &window);
    return screen;
}

}  // namespace

void HintsWindow::Open() {
    if (auto* screen = ScreenOf(*this)) screen->Open();
}

void HintsWindow::Close() {
    if (auto* screen = ScreenOf(*this)) screen->Close();
}

bool HintsWindow::IsOpened() const {
    // Looks the screen up directly, so a mere query logs no error; without a screen the window
    // counts as closed.
    const auto* screen = sceneObject().GetComponent<Kestrow::UI::Screens::GameScreen>();
    return screen != nullptr && screen->IsOpened();
}

}  // namespace Core::UI

using Core::UI::HintsWindow;

ENGINE_REGISTER_TYPE(HintsWindow, "Core.UI.HintsWindow")
    .Base<Engine::ScriptedComponent>()
    .Method("Open", &HintsWindow::Open)
    .Method("Close", &HintsWindow::Close);
