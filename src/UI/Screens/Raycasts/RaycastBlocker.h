#pragma once

#include "Engine/Core/Ref.h"
#include "Engine/Core/ScriptedComponent.h"
#include "Engine/Reflection/Reflect.h"
#include "Engine/UI/Image.h"
#include "UI/Screens/Raycasts/IRaycastBlocker.h"

namespace Engine {
class SceneObject;
}

namespace Kestrow::UI::Screens::Raycasts {

// A fully transparent image stretched over a screen, catching the pointer
// while active. Brings its image when the object has none.
class RaycastBlocker final : public Engine::ScriptedComponent, public IRaycastBlocker {
public:
    // Creates a "Raycast Blocker" object as the last child of `root`,
    // stretched over it.
    static RaycastBlocker& CreateAt(Engine::SceneObject& root);

    // Whether the image receives pointer input.
    bool Active() const override { return _image->raycastTarget(); }
    void SetActive(bool active) override { _image->SetRaycastTarget(active); }

    void Awake() override;

private:
    ENGINE_REFLECT(RaycastBlocker)

    Engine::Ref<Engine::Image> _image;
};

}  // namespace Kestrow::UI::Screens::Raycasts
