/*
 * Lets a renderer share a material until someone asks for its own, and lists it in the RenderWorld
 * while it is enabled.
 */
#include "Engine/Rendering/Renderer.h"

#include "Engine/Core/Runtime.h"
#include "Engine/Rendering/Material.h"
#include "Engine/Rendering/RenderWorld.h"
#include "Engine/Reflection/TypeBuilder.h"

namespace Engine {

void Renderer::SetSharedMaterial(Material* material) {
    sharedMaterial_.Reset(material);
    // Without this the old copy would still be drawn, as drawnMaterial prefers it.
    DestroyOwnMaterial();
}

Material& Renderer::material() {
    if (Material* own = ownMaterial_.get()) return *own;
    // Later changes to the shared material's reference do not matter here: the copy is kept and
    // returned from now on.
    Material& copy = sharedMaterial_ ? sharedMaterial_->CreateCopy()
                                     : Current().CreateAsset<Material>("Default-Material (Instance)");
    ownMaterial_.Reset(&copy);
    return copy;
}

Material* Renderer::drawnMaterial() const {
    if (Material* own = ownMaterial_.get()) return own;
    return sharedMaterial_.get();
}

void Renderer::OnEnable() { Current().GetSubsystem<RenderWorld>().Add(*this); }
void Renderer::OnDisable() { Current().GetSubsystem<RenderWorld>().Remove(*this); }
void Renderer::OnDestroy() { DestroyOwnMaterial(); }

void Renderer::DestroyOwnMaterial() {
    // Only the copy is destroyed; the shared material may serve other renderers.
    if (Material* own = ownMaterial_.get()) Destroy(*own);
    ownMaterial_.Reset();
}

}  // namespace Engine

ENGINE_REGISTER_TYPE(Engine::Renderer, "Engine.Renderer")
    .Base<Engine::Behaviour>()
    .Field("sharedMaterial", &Engine::Renderer::sharedMaterial_);
