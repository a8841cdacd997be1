/*
 * Copies the pose and shake of one chosen virtual camera to the main camera. Enabling and
 * disabling maintain the list in RenderWorld, and Live() searches that list anew on each call, so
 * a changed priority counts at the next LateUpdate.
 */
#include "Engine/Rendering/VirtualCamera.h"

#include "Engine/Core/Runtime.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/Core/Time.h"
#include "Engine/Core/Transform.h"
#include "Engine/Rendering/Camera.h"
#include "Engine/Rendering/CameraNoise.h"
#include "Engine/Rendering/RenderWorld.h"
#include "Engine/Reflection/TypeBuilder.h"

namespace Engine {

VirtualCamera* VirtualCamera::Live() {
    VirtualCamera* live = nullptr;
    for (VirtualCamera* camera : Current().GetSubsystem<RenderWorld>().virtualCameras()) {
        // The strict comparison keeps the first of equals: priorities 10, 20, 20 in list order
        // give the second camera.
        if (live == nullptr || camera->priority_ > live->priority_) live = camera;
    }
    return live;
}

CameraNoise* VirtualCamera::GetNoise() const { return GetComponent<CameraNoise>(); }

void VirtualCamera::OnEnable() { Current().GetSubsystem<RenderWorld>().Add(*this); }

void VirtualCamera::OnDisable() {
    Current().GetSubsystem<RenderWorld>().Remove(*this);
    // Clears the shake even if this camera was not live; a live camera's next LateUpdate sets it
    // again.
    if (Camera* camera = Camera::main()) camera->SetViewShake(Vector3::zero, Quaternion::identity);
}

void VirtualCamera::LateUpdate() {
    if (Live() != this) return;
    Camera* camera = Camera::main();
    if (camera == nullptr) return;
    // On a shared object the pose is already the same, so only the shake is passed on.
    if (&camera->sceneObject() != &sceneObject()) {
        camera->transform().SetPositionAndRotation(transform().position(), transform().rotation());
    }
    Vector3 offset;
    Quaternion turn;
    const CameraNoise* noise = GetNoise();
    if (noise != nullptr && noise->isActiveAndEnabled()) noise->Sample(Time::time(), offset, turn);
    camera->SetViewShake(offset, turn);
}

}  // namespace Engine

ENGINE_REGISTER_TYPE(Engine::VirtualCamera, "Engine.VirtualCamera")
    .Base<Engine::Behaviour>()
    .Field("priority", &Engine::VirtualCamera::priority_);
