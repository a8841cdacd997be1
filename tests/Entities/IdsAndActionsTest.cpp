/*
 * Checks how an id component finds the entity on its own object and how an action asset passes an
 * entity on to its implementation. Refusals are matched by exception type and exact text, which
 * includes object names and registered type names, so renaming either changes the expected
 * messages.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "Engine/Core/Runtime.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/Reflection/TypeBuilder.h"
#include "Entities/Actions/EntityActionAssetBase.h"
#include "Entities/CachedEntity.h"
#include "Entities/Ids/EntityIdBase.h"
#include "Support/EngineTest.h"

namespace EntitiesTests::IdsAndActions {

class PlayerId : public Kestrow::Entities::Ids::EntityIdBase {};

class CountAction : public Kestrow::Entities::Actions::EntityActionAssetBase {
public:
    // Stays null until InvokeFor runs, and so shows whether Invoke let the call through and for
    // which entity.
    Kestrow::Entities::IEntity* target = nullptr;

protected:
    // Takes a reference, so a null entity has to be stopped in Invoke before this point.
    void InvokeFor(Kestrow::Entities::IEntity& entity) override { target = &entity; }
};

}  // namespace EntitiesTests::IdsAndActions

using namespace EntitiesTests::IdsAndActions;

ENGINE_REGISTER_TYPE(PlayerId, "EntitiesTests.PlayerId").Base<Kestrow::Entities::Ids::EntityIdBase>();
ENGINE_REGISTER_TYPE(CountAction, "EntitiesTests.CountAction")
    .Base<Kestrow::Entities::Actions::EntityActionAssetBase>();

namespace {

using EntityIdTest = EngineTest;

TEST_F(EntityIdTest, NamesTheEntityOnItsObject) {
    Engine::SceneObject& player = Engine::SceneObject::Create("Player");
    auto& entity = player.AddComponent<Kestrow::Entities::CachedEntity>();
    auto& id = player.AddComponent<PlayerId>();
    // The cast turns the component pointer into its IEntity part, whose address can differ from
    // that of the component.
    EXPECT_EQ(&id.Entity(), static_cast<Kestrow::Entities::IEntity*>(&entity));
}

TEST_F(EntityIdTest, WithoutAnEntityItThrowsNamingItself) {
    Engine::SceneObject& player = Engine::SceneObject::Create("Player");
    // The entity sits one level below the id, which shows that children are not searched.
    player.CreateChild("Body").AddComponent<Kestrow::Entities::CachedEntity>();
    auto& id = player.AddComponent<PlayerId>();
    try {
        id.Entity();
        FAIL() << "expected an error";
    } catch (const std::logic_error& error) {
        EXPECT_STREQ(error.what(), "Player (EntitiesTests.PlayerId) does not have an entity attached.");
    }
}

using EntityActionTest = EngineTest;

TEST_F(EntityActionTest, InvokesForTheEntityAndRefusesNull) {
    auto& action = engine().CreateAsset<CountAction>("Count");
    auto& entity = Engine::SceneObject::Create("Player").AddComponent<Kestrow::Entities::CachedEntity>();
    action.Invoke(&entity);
    EXPECT_EQ(action.target, static_cast<Kestrow::Entities::IEntity*>(&entity));
    try {
        action.Invoke(nullptr);
        FAIL() << "expected an error";
    } catch (const std::invalid_argument& error) {
        EXPECT_STREQ(error.what(), "Value cannot be null. (Parameter 'entity')");
    }
}

}  // namespace
