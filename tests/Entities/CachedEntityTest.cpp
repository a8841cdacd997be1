// The cached lookups of an entity over a small hierarchy:
//   Hero [CachedEntity, Armor]
//     Hand [Weapon]
//       Sheath (inactive) [Weapon, Armor, Shield]
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "Engine/Core/Runtime.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/Core/ScriptedComponent.h"
#include "Engine/Reflection/TypeBuilder.h"
#include "Entities/CachedEntity.h"
#include "Support/EngineTest.h"

namespace EntitiesTests::Cached {
// Not a component itself, so a lookup by this type can only succeed through a component that
// implements it.
class IWearable {
public:
    virtual ~IWearable() = default;
};
class Armor : public Engine::ScriptedComponent, public IWearable {};
class Weapon : public Engine::ScriptedComponent {};
class Shield : public Engine::ScriptedComponent {};
// The fixture puts none of these in the hierarchy, which makes it the type for searches that must
// fail.
class Helmet : public Engine::ScriptedComponent {};
}  // namespace EntitiesTests::Cached

using namespace EntitiesTests::Cached;
using Kestrow::Entities::CachedEntity;

ENGINE_REGISTER_TYPE(IWearable, "EntitiesTests.Cached.IWearable");
ENGINE_REGISTER_TYPE(Armor, "EntitiesTests.Cached.Armor").Base<Engine::ScriptedComponent>().Interface<IWearable>();
ENGINE_REGISTER_TYPE(Weapon, "EntitiesTests.Cached.Weapon").Base<Engine::ScriptedComponent>();
ENGINE_REGISTER_TYPE(Shield, "EntitiesTests.Cached.Shield").Base<Engine::ScriptedComponent>();
// The error text for an absent type quotes this registered name, so the two strings have to change
// together.
ENGINE_REGISTER_TYPE(Helmet, "EntitiesTests.Cached.Helmet").Base<Engine::ScriptedComponent>();

namespace {

class CachedEntityTest : public EngineTest {
protected:
    CachedEntityTest()
        : hero(Engine::SceneObject::Create("Hero")), hand(hero.CreateChild("Hand")), sheath(hand.CreateChild("Sheath")) {
        entity = &hero.AddComponent<CachedEntity>();
        armor = &hero.AddComponent<Armor>();
        handWeapon = &hand.AddComponent<Weapon>();
        sheathWeapon = &sheath.AddComponent<Weapon>();
        // Not kept in a field because only its presence counts: a search for Armor yields one
        // result without inactive objects and two with them.
        sheath.AddComponent<Armor>();
        sheathShield = &sheath.AddComponent<Shield>();
        sheath.SetActive(false);
    }

    // Destroys the component and runs the frame that frees it.
    void DestroyNow(Engine::Component& component) {
        Engine::Destroy(component);
        Tick();
    }

    // Declaration order matters: the references are initialised from top to bottom, and each
    // object is created from the one above it.
    Engine::SceneObject& hero;
    Engine::SceneObject& hand;
    Engine::SceneObject& sheath;
    CachedEntity* entity;
    Armor* armor;
    Weapon* handWeapon;
    Weapon* sheathWeapon;
    Shield* sheathShield;
};

TEST_F(CachedEntityTest, GetFindsOnTheObjectAndBelowByClassOrInterface) {
    EXPECT_EQ(entity->Get<Armor>().get(), armor);
    EXPECT_EQ(entity->Get<Weapon>().get(), handWeapon);
    // Armor has two bases, so its IWearable part can lie at another address than the Armor itself.
    // The cast yields the address to compare with.
    EXPECT_EQ(entity->Get<IWearable>().get(), static_cast<IWearable*>(armor));
}

TEST_F(CachedEntityTest, GetOfAnAbsentTypeThrowsNamingTypeAndObject) {
    try {
        entity->Get<Helmet>();
        FAIL() << "expected an error";
    } catch (const std::logic_error& error) {
        EXPECT_STREQ(error.what(),
                     "There is no component of type EntitiesTests.Cached.Helmet in Hero (Engine.SceneObject) or its "
                     "children.");
    }
}

TEST_F(CachedEntityTest, AFailedSearchIsRememberedEvenAfterSuchAComponentIsAdded) {
    Engine::Ref<Helmet> helmet;
    EXPECT_FALSE(entity->TryGet(helmet));
    EXPECT_FALSE(helmet);
    // Hand is active and within reach of the search, so only the remembered miss can explain the
    // second failure.
    hand.AddComponent<Helmet>();
    EXPECT_FALSE(entity->TryGet(helmet));
    EXPECT_FALSE(helmet);
}

TEST_F(CachedEntityTest, InactiveDescendantsCountOnlyWhenAsked) {
    // A second cached entity on the same object, with its own setting and its own results. The
    // setting is made before its first lookup because an answer found earlier would be kept.
    auto& searching = hero.AddComponent<CachedEntity>();
    searching.SetSearchInInactiveChildren(true);
    Engine::Ref<Shield> shield;
    EXPECT_FALSE(entity->TryGet(shield));
    EXPECT_EQ(entity->GetMany<Armor>().size(), 1u);
    EXPECT_TRUE(searching.TryGet(shield));
    EXPECT_EQ(shield.get(), sheathShield);
    EXPECT_EQ(searching.GetMany<Armor>().size(), 2u);
}

TEST_F(CachedEntityTest, ADestroyedCachedComponentIsHandedOutUnlessRemovalIsOn) {
    ASSERT_EQ(entity->Get<Weapon>().get(), handWeapon);
    DestroyNow(*handWeapon);
    Engine::Ref<Weapon> found;
    // The cache still holds an entry for Weapon, so TryGet answers true, while the reference it
    // hands out has lost its target. A true result alone therefore does not prove a live
    // component.
    EXPECT_TRUE(entity->TryGet(found));
    EXPECT_FALSE(found) << "the destroyed weapon reads as absent";

    entity->SetRemoveDestroyedComponents(true);
    // Needed besides the removal setting: the only weapon left sits on the inactive Sheath, and
    // without this the fresh search would fail.
    entity->SetSearchInInactiveChildren(true);
    EXPECT_TRUE(entity->TryGet(found));
    EXPECT_EQ(found.get(), sheathWeapon) << "a fresh search replaced the destroyed weapon";
}

TEST_F(CachedEntityTest, RemovalOfADestroyedComponentForgetsItWhenNoOtherIsFound) {
    entity->SetRemoveDestroyedComponents(true);
    ASSERT_EQ(entity->Get<Weapon>().get(), handWeapon);
    DestroyNow(*handWeapon);
    Engine::Ref<Weapon> found;
    // Here the dead entry is dropped and the search runs again, but it comes back empty. That miss
    // is then cached like a first one, which is why the weapon added to Hand below stays unseen.
    EXPECT_FALSE(entity->TryGet(found)) << "the sheath's weapon is inactive";
    hand.AddComponent<Weapon>();
    EXPECT_FALSE(entity->TryGet(found)) << "the failed search is remembered";
}

TEST_F(CachedEntityTest, GetManyKeepsItsArrayUntilAMemberIsDestroyed) {
    // Added after Hand's weapon yet expected before it, so the list does not follow the order of
    // adding.
    Weapon& second = hero.AddComponent<Weapon>();
    const auto weapons = entity->GetMany<Weapon>();
    ASSERT_EQ(weapons.size(), 2u);
    EXPECT_EQ(weapons[0].get(), &second) << "hierarchy order: the object before its children";
    EXPECT_EQ(weapons[1].get(), handWeapon);
    EXPECT_TRUE(entity->GetMany<Weapon>() == weapons);

    DestroyNow(second);
    EXPECT_TRUE(entity->GetMany<Weapon>() == weapons) << "without removal the array stays";
    // The list keeps both slots and the first one now reads as empty, so its size does not tell
    // how many weapons are alive.
    EXPECT_FALSE(weapons[0]);

    entity->SetRemoveDestroyedComponents(true);
    // With removal on, the dead member makes GetMany search again: two entries shrink to the one
    // on Hand. The new list has no dead member, so the last call below gets it back unchanged.
    const auto refreshed = entity->GetMany<Weapon>();
    EXPECT_FALSE(refreshed == weapons);
    ASSERT_EQ(refreshed.size(), 1u);
    EXPECT_EQ(refreshed[0].get(), handWeapon);
    EXPECT_EQ(weapons.size(), 2u) << "a list handed out earlier is unchanged";
    EXPECT_TRUE(entity->GetMany<Weapon>() == refreshed);
}

TEST_F(CachedEntityTest, TagsAreMadeOnceAndKept) {
    // Compares addresses, so an equal copy would not pass.
    EXPECT_EQ(&entity->Tags(), &entity->Tags());
}

}  // namespace
