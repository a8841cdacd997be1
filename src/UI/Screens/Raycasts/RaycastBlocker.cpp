/*
 * Covers a screen with an invisible image that takes its pointer input. CreateAt makes the object,
 * adds the component and parents it to the screen, while Awake finds or adds the image and
 * stretches it. Active and SetActive go straight to that image, so they need Awake to have run.
 */
#include "UI/Screens/Raycasts/RaycastBlocker.h"

#include "Engine/Core/Runtime.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/Reflection/TypeBuilder.h"
#include "Engine/UI/RectTransform.h"

namespace Kestrow::UI::Screens::Raycasts {

RaycastBlocker& RaycastBlocker::CreateAt(Engine::SceneObject& root) {
    Engine::SceneObject& blockerObject =
        Engine::Current().CreateSceneObject("Raycast Blocker", nullptr, Engine::TypeOf<Engine::RectTransform>());
    RaycastBlocker& blocker = blockerObject.AddComponent<RaycastBlocker>();
    blockerObject.transform().SetParent(&root.transform(), false);
    return blocker;
}

void RaycastBlocker::Awake() {
    Engine::Image* image = GetComponent<Engine::Image>();
    if (image == nullptr) image = &sceneObject().AddComponent<Engine::Image>();
    _image = image;
    // Zero alpha only hides the image; catching the pointer is a separate flag, which Awake leaves
    // unchanged.
    image->SetColor({0, 0, 0, 0});
    transform().SetAsLastSibling();
    if (auto* rect = dynamic_cast<Engine::RectTransform*>(&transform())) {
        // Anchors on opposite corners with no size difference make the rectangle follow its
        // parent's size.
        rect->SetAnchorMin({0, 0});
        rect->SetAnchorMax({1, 1});
        rect->SetAnchoredPosition({0, 0});
        rect->SetSizeDelta({0, 0});
    }
}

}  // namespace Kestrow::UI::Screens::Raycasts

ENGINE_REGISTER_TYPE(Kestrow::UI::Screens::Raycasts::RaycastBlocker, "Kestrow.UI.Screens.Raycasts.RaycastBlocker")
    .Base<Engine::ScriptedComponent>()
    .DisallowMultiple();
