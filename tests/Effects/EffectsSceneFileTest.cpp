/*
 * Loads an authored scene through the content database and checks its effects as game time passes.
 * The fixture instantiates the scene and keeps its roots, and the tests reach the components by
 * root index and child name, so the order and names in the scene file matter. One test follows a
 * spark from resolver to spawner to pool and back; the other samples a camera shake's gain as
 * frames are ticked.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <stdexcept>
#include <vector>

#include "Effects/CameraShake.h"
#include "Effects/Effect.h"
#include "Effects/Spawning/EffectType.h"
#include "Effects/Spawning/TypedEffectSpawnerResolver.h"
#include "Engine/Content/ContentDatabase.h"
#include "Engine/Core/ObjectTemplate.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/Core/Transform.h"
#include "Engine/Rendering/CameraNoise.h"
#include "Engine/Rendering/ParticleSystem.h"
#include "Engine/Rendering/VirtualCamera.h"
#include "Support/EngineTest.h"

namespace {

using Kestrow::Effects::CameraShake;
using Kestrow::Effects::Effect;
using Kestrow::Effects::Spawning::EffectType;
using Kestrow::Effects::Spawning::TypedEffectSpawnerResolver;

// Effects as content authors them, wired by resolvers: a pool of sparks
// served by effect type, each spark with a lifetime; a camera rig with a shake
// that rises and falls.
class EffectsSceneFileTest : public EngineTest {
protected:
    EffectsSceneFileTest()
        : content_(Engine::ContentDatabase::Open(
              engine(), std::filesystem::path(ELASTICA_SOURCE_DIR) / "tests" / "Effects" / "fixtures" / "Effects")) {
        roots_ = Engine::InstantiateAll(content_.LoadScene("scenes/Effects.scene.json"));
    }

    // Loading by path gives back the same asset object each time, so the pointer matches the one
    // the scene's spawner was registered under.
    EffectType& Type(const std::string& name) { return content_.LoadAsset<EffectType>("assets/" + name + ".asset.json"); }

    Engine::ContentDatabase& content_;
    std::vector<Engine::SceneObject*> roots_;
};

TEST_F(EffectsSceneFileTest, SparksAreSpawnedByTypeAndReturnWhenBurntOut) {
    ASSERT_EQ(roots_.size(), 2u);
    auto* resolver = roots_[0]->GetComponent<TypedEffectSpawnerResolver>();
    ASSERT_NE(resolver, nullptr);
    Engine::Transform& pool = *roots_[0]->transform().Find("Sparks");
    ASSERT_EQ(pool.childCount(), 2);

    Engine::Ref<Effect> sparks = resolver->Get(&Type("Sparks")).Spawn({2, 1, 0}, Engine::Quaternion::identity);
    ASSERT_TRUE(sparks);
    EXPECT_EQ(sparks->transform().position(), Engine::Vector3(2, 1, 0));
    EXPECT_EQ(sparks->GetComponent<Engine::ParticleSystem>()->particleCount(), 12);
    RunFor(0.7f);
    EXPECT_FALSE(sparks->sceneObject().activeSelf()) << "back in the pool once burnt out";
    EXPECT_EQ(pool.childCount(), 2);

    // A spark that stays alive (looping) is despawned by its lifetime.
    Engine::Ref<Effect> again = resolver->Get(&Type("Sparks")).Spawn({}, Engine::Quaternion::identity);
    // The pool holds two sparks. The first went back behind the one not yet used, so this spawn
    // takes the other.
    EXPECT_NE(again.get(), sparks.get()) << "the spark that was free all along goes first";
    again->GetComponent<Engine::ParticleSystem>()->SetLooping(true);
    // 4.9 s and then 5.1 s after the spawn bracket the authored lifetime. Looping keeps the
    // particles from ending the spark earlier.
    RunFor(4.9f);
    EXPECT_TRUE(again->sceneObject().activeSelf());
    RunFor(0.2f);
    EXPECT_FALSE(again->sceneObject().activeSelf());

    // A type without a spawner is refused by an exception and not by a log entry, so the log stays
    // empty.
    EXPECT_THROW(resolver->Get(&Type("Smoke")), std::invalid_argument);
    EXPECT_TRUE(log().entries().empty());
}

TEST_F(EffectsSceneFileTest, TheShakeFollowsItsAuthoredCurve) {
    Engine::SceneObject& rig = *roots_[1];
    auto* shake = rig.transform().Find("Shake")->sceneObject().GetComponent<CameraShake>();
    ASSERT_NE(shake, nullptr);
    auto* noise = rig.GetComponent<Engine::CameraNoise>();
    shake->Activate();
    EXPECT_FLOAT_EQ(noise->amplitudeGain(), 0) << "the curve starts at 0";
    Tick(15);
    EXPECT_NEAR(noise->amplitudeGain(), 0.5f, 1e-3f) << "the curve's peak, at half the duration, times the gain";
    // At 60 frames a second the peak at frame 15 is 0.25 s in, so the shake lasts 30 frames; 31
    // frames in all take it just past its end.
    Tick(16);
    EXPECT_FALSE(shake->enabled());
    EXPECT_NEAR(noise->amplitudeGain(), 0, 1e-5f);
}

}  // namespace
