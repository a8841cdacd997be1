#include "Core/UI/HintsWindow.h"

#include "Engine/Core/SceneObject.h"
#include "Engine/Reflection/TypeBuilder.h"

namespace Core::UI {

void HintsWindow::Open() {
    sceneObject().SetActive(true);
    _blackBack->SetActive(true);
}

void HintsWindow::Close() {
    sceneObject().SetActive(false);
    _blackBack->SetActive(false);
}

}  // namespace Core::UI

using Core::UI::HintsWindow;

ENGINE_REGISTER_TYPE(HintsWindow, "Core.UI.HintsWindow")
    .Base<Engine::ScriptedComponent>()
    .Field("_blackBack", &HintsWindow::_blackBack)
    .Method("Open", &HintsWindow::Open)
    .Method("Close", &HintsWindow::Close);
