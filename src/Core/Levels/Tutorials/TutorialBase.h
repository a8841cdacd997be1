#pragma once

#include "Engine/Core/Ref.h"
#include "Engine/Core/ScriptedComponent.h"
#include "Engine/Math/Vector3.h"
#include "Engine/Reflection/Reflect.h"

namespace Engine {
class Camera;
class Image;
class Sprite;
}  // namespace Engine

namespace Core::Rubber {
class RubberSliceCollider;
}

namespace Core::UI {
class TutorialVisuals;
}

namespace Core::Levels {
class LevelManager;
}

namespace Core::Levels::Tutorials {

// A guided tutorial in the object template of the level it teaches. On start
// it shows the shared tutorial visuals and runs StartTutorial; it drives the
// pointing finger with looping tween sequences and keeps the cannon off until
// the player has done the gesture.
class TutorialBase : public Engine::ScriptedComponent {
public:
    void Construct(LevelManager* levelManager, UI::TutorialVisuals* tutorialVisuals, Engine::Camera* camera,
                   Rubber::RubberSliceCollider* rubberSliceCollider);

    void Start() override;

protected:
    // The tutorial's opening; called once, on start.
    virtual void StartTutorial() = 0;

    // Where a world position shows on the HUD now (UI positions are screen pixels).
    Engine::Vector3 ScreenPointOf(const Engine::Vector3& world) const;
    void DisableCannon() const;
    void EnableCannon() const;
    // The endless finger loop of the first two tutorials, with the finger-loop
    // identity as id: idle at `from` (converted as each loop starts), press,
    // glide to the screen point of `to` (converted now), rest.
    void StartGlideLoop(const Engine::Vector3& from, const Engine::Vector3& to, float moveDuration);
    // Ends the finger loop by its identity.
    void StopFingerLoop() const;
    const void* FingerLoopId() const { return &_fingerLoopId; }

    Engine::Ref<Engine::Sprite> _fingerIdle;
    Engine::Ref<Engine::Sprite> _fingerTap;
    float _fingerStayDuration = 0.5f;
    Engine::Ref<Engine::Image> _fingerImage;

    Engine::Ref<LevelManager> _levelManager;
    Engine::Ref<UI::TutorialVisuals> _tutorialVisuals;
    Engine::Ref<Engine::Camera> _camera;
    Engine::Ref<Rubber::RubberSliceCollider> _rubberSliceCollider;

private:
    ENGINE_REFLECT(TutorialBase)
    // Only its address matters: the id of this tutorial's finger loop.
    struct LoopIdentity {
    } _fingerLoopId;
};

}  // namespace Core::Levels::Tutorials
