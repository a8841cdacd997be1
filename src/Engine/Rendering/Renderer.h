#pragma once

#include "Engine/Core/Behaviour.h"
#include "Engine/Core/Ref.h"
#include "Engine/Reflection/Reflect.h"

namespace Engine {

class Material;
class SceneBatch;

// Something that draws into the 3D scene while enabled and active. Its
// shared material is the asset content assigned; material() gives the
// renderer a copy of its own, so changing it changes this renderer only.
class Renderer : public Behaviour {
public:
    Material* sharedMaterial() const { return sharedMaterial_.get(); }
    // Assigning a shared material drops the renderer's own copy.
    void SetSharedMaterial(Material* material);
    // The renderer's own material: made on first use as a copy of the shared
    // material (or of a default white lit material when there is none) and
    // destroyed with the renderer.
    Material& material();
    // The material drawn: the own copy once made, else the shared material
    // (nullptr when neither exists).
    Material* drawnMaterial() const;

    // Adds this renderer's triangles for the frame being drawn.
    virtual void AppendTo(SceneBatch& batch) = 0;

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    ENGINE_REFLECT(Renderer)

    void DestroyOwnMaterial();

    Ref<Material> sharedMaterial_;
    Ref<Material> ownMaterial_;
};

}  // namespace Engine
