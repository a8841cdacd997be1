/*
 * Runs fades and colour tweens on a material asset and reads the colour back once their time has
 * passed. It also checks that a tween whose material is destroyed ends without an error in the
 * log.
 */
#include "Engine/Tweening/MaterialTweens.h"

#include <gtest/gtest.h>

#include "Engine/Core/Runtime.h"
#include "Engine/Rendering/Material.h"
#include "Support/EngineTest.h"

namespace {

namespace Tweening = Engine::Tweening;
using Engine::Color;
using Engine::Material;

using MaterialTweensTest = EngineTest;

TEST_F(MaterialTweensTest, FadeChangesOnlyTheAlphaAndColorTheWholeColour) {
    Material& material = engine().CreateAsset<Material>("Band");
    material.SetColor({0.9f, 0.2f, 0.1f, 1});
    Tweening::FadeTo(material, 0, 0.5f);
    RunFor(0.5f);
    EXPECT_EQ(material.color(), Color(0.9f, 0.2f, 0.1f, 0));

    Tweening::ColorTo(material, Color::white, 0.5f);
    RunFor(0.5f);
    EXPECT_EQ(material.color(), Color::white);
}

TEST_F(MaterialTweensTest, ATweenOfADestroyedMaterialEndsQuietly) {
    Material& material = engine().CreateAsset<Material>("Copy");
    const Tweening::Tween fade = Tweening::FadeTo(material, 0, 1);
    RunFor(0.25f);
    // Only 0.25 s of the 1 s fade has passed, so the tween still has writes ahead when its target
    // goes away.
    Engine::Destroy(material);
    RunFor(0.5f);
    EXPECT_FALSE(fade.IsActive());
    EXPECT_EQ(log().Count(Engine::LogLevel::Error), 0u);
}

}  // namespace
