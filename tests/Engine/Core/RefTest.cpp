/*
 * Exercises component references in three states: never set, left behind by a destroyed target,
 * and built from another reference. Tests for presence report absence quietly, while dereferencing
 * an absent target throws. Destruction is immediate here, so its effect shows without a frame
 * passing.
 */
#include "Engine/Core/Ref.h"

#include <gtest/gtest.h>

#include "Engine/Core/SceneObject.h"
#include "Engine/Core/Transform.h"
#include "Recorder.h"
#include "Support/EngineTest.h"

namespace {

using RefTest = EngineTest;

TEST_F(RefTest, AnEmptyRefIsAbsentAndThrowsNamingTheType) {
    Engine::Ref<CoreTests::Recorder> empty;
    EXPECT_FALSE(empty);
    EXPECT_EQ(empty.get(), nullptr);
    // Catching by hand rather than with EXPECT_THROW lets the message be searched for the
    // registered type name.
    try {
        (void)empty->isActiveAndEnabled();
        FAIL() << "no error";
    } catch (const Engine::MissingReferenceError& error) {
        EXPECT_NE(std::string(error.what()).find("CoreTests.Recorder"), std::string::npos) << error.what();
    }
}

TEST_F(RefTest, ARefToADestroyedObjectIsAbsentAndThrows) {
    auto& recorder = Engine::SceneObject::Create("Doomed").AddComponent<CoreTests::Recorder>();
    Engine::Ref<CoreTests::Recorder> ref(recorder);
    // Converted while the target is alive, so the base-typed copy must notice the later
    // destruction by itself.
    Engine::Ref<Engine::Component> asBase = ref;
    EXPECT_TRUE(ref);
    Engine::DestroyImmediate(recorder.sceneObject());
    EXPECT_FALSE(ref);
    EXPECT_FALSE(asBase);
    EXPECT_TRUE(ref == nullptr);
    EXPECT_THROW((void)ref->isActiveAndEnabled(), Engine::MissingReferenceError);
    EXPECT_THROW((void)*asBase, Engine::MissingReferenceError);
}

}  // namespace

namespace {

// A part taken over from its owner's reference still reads as absent once
// the object is gone; the owner's reference is left empty.
TEST_F(RefTest, APartTakenOverFromItsOwnerWatchesTheSameObject) {
    auto& recorder = Engine::SceneObject::Create("Doomed").AddComponent<CoreTests::Recorder>();
    Engine::Ref<Engine::Component> owner(recorder);
    // The pointer supplies the derived address, which the base-typed owner does not carry in its
    // type.
    Engine::Ref<CoreTests::Recorder> part(std::move(owner), &recorder);
    EXPECT_FALSE(owner);
    EXPECT_EQ(part.get(), &recorder);
    Engine::DestroyImmediate(recorder.sceneObject());
    EXPECT_FALSE(part);
}

}  // namespace
