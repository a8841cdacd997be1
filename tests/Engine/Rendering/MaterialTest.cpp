/*
 * Checks how materials store values and how a mesh renderer chooses between the material it shares
 * and one of its own. Property names map to integer ids, and the two forms reach the same stored
 * value. A renderer draws its shared material until material() is first called, and from then on
 * an own copy, so later edits stay with that renderer. The fixture holds one shared material, and
 * the tests compare addresses to tell it from the copies.
 */
#include <gtest/gtest.h>

#include "Engine/Core/ObjectTemplate.h"
#include "Engine/Core/Runtime.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/Rendering/Material.h"
#include "Engine/Rendering/MeshRenderer.h"
#include "Support/EngineTest.h"

namespace {

using Engine::Color;
using Engine::Material;
using MaterialTest = EngineTest;

TEST_F(MaterialTest, FloatPropertiesByNameAndById) {
    // Ids are asked for before a material exists, so they belong to the Material class as a whole
    // and hold for each instance.
    const int fill = Material::PropertyToId("_FillAmount");
    EXPECT_EQ(Material::PropertyToId("_FillAmount"), fill);
    EXPECT_NE(Material::PropertyToId("_Glow"), fill);
    EXPECT_EQ(Material::PropertyName(fill), "_FillAmount");
    EXPECT_THROW(Material::PropertyName(-1), std::out_of_range);

    Material& material = engine().CreateAsset<Material>("Water");
    // An unset property reads as 0, so HasProperty is what tells it from a stored 0.
    EXPECT_FALSE(material.HasProperty(fill));
    EXPECT_EQ(material.GetFloat(fill), 0);
    material.SetFloat(fill, 0.25f);
    EXPECT_EQ(material.GetFloat("_FillAmount"), 0.25f);
    material.SetFloat("_FillAmount", 0.75f);
    EXPECT_EQ(material.GetFloat(fill), 0.75f);
    EXPECT_TRUE(material.HasProperty("_FillAmount"));
}

class RendererMaterialTest : public EngineTest {
protected:
    // The reference has to be bound in the initializer list. That works because the EngineTest
    // base, which supplies engine(), is constructed first.
    RendererMaterialTest() : shared(engine().CreateAsset<Material>("Band")) {
        shared.SetColor(Color::red);
        shared.SetFloat("_FillAmount", 0.5f);
    }

    Engine::MeshRenderer& AddRenderer() {
        auto& renderer = Engine::SceneObject::Create("Band").AddComponent<Engine::MeshRenderer>();
        renderer.SetSharedMaterial(&shared);
        return renderer;
    }

    Material& shared;
};

TEST_F(RendererMaterialTest, MaterialIsAPerRendererCopyMadeOnFirstUse) {
    Engine::MeshRenderer& one = AddRenderer();
    Engine::MeshRenderer& other = AddRenderer();
    // This has to come before the first material() call, which switches what is drawn.
    EXPECT_EQ(one.drawnMaterial(), &shared);

    Material& own = one.material();
    EXPECT_NE(&own, &shared);
    EXPECT_EQ(&one.material(), &own);
    EXPECT_EQ(own.name(), "Band (Instance)");
    EXPECT_EQ(own.color(), Color::red);
    EXPECT_EQ(own.GetFloat("_FillAmount"), 0.5f);

    own.SetColor(Color(1, 0, 0, 0.2f));
    own.SetFloat("_FillAmount", 0.9f);
    EXPECT_EQ(shared.color(), Color::red);
    EXPECT_EQ(shared.GetFloat("_FillAmount"), 0.5f);
    EXPECT_EQ(one.sharedMaterial(), &shared);
    EXPECT_EQ(one.drawnMaterial(), &own);
    EXPECT_EQ(other.drawnMaterial(), &shared);
}

TEST_F(RendererMaterialTest, TheOwnCopyGoesWithTheRendererOrANewSharedMaterial) {
    Engine::MeshRenderer& renderer = AddRenderer();
    // The Ref does not keep the copy alive: it tests false once the copy is destroyed, which is
    // how the checks below see it go.
    Engine::Ref<Material> own = &renderer.material();
    Material& replacement = engine().CreateAsset<Material>("Other");
    renderer.SetSharedMaterial(&replacement);
    Tick();
    EXPECT_FALSE(own);
    EXPECT_EQ(renderer.drawnMaterial(), &replacement);

    own = &renderer.material();
    Engine::Destroy(renderer.sceneObject());
    Tick();
    EXPECT_FALSE(own);
    // Destroying the renderer takes only its own copy; the shared asset outlives it.
    EXPECT_TRUE(Engine::Ref<Material>(&shared));
}

TEST_F(RendererMaterialTest, ACopiedRendererSharesTheAssetNotTheCopy) {
    Engine::MeshRenderer& original = AddRenderer();
    original.material().SetColor(Color::blue);
    // The original is drawing its blue copy by now, so this shows that Instantiate carries over
    // the shared material only.
    auto* copy = Engine::Instantiate(original.sceneObject()).GetComponent<Engine::MeshRenderer>();
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->sharedMaterial(), &shared);
    EXPECT_EQ(copy->drawnMaterial(), &shared);
}

TEST_F(RendererMaterialTest, WithoutASharedMaterialTheCopyIsDefaultWhite) {
    auto& renderer = Engine::SceneObject::Create("Plain").AddComponent<Engine::MeshRenderer>();
    // Null is expected only before material() is called, since that call creates the white, lit
    // default.
    EXPECT_EQ(renderer.drawnMaterial(), nullptr);
    EXPECT_EQ(renderer.material().color(), Color::white);
    EXPECT_EQ(renderer.material().shader(), Engine::MaterialShader::Lit);
}

}  // namespace
