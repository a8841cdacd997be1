/*
 * Checks the message texts and stored values of the three dependency exceptions. Each test builds
 * the exception directly, without a container or a resolver, and compares what() as a whole
 * string, so a change of wording or punctuation breaks it. The type names in the expected texts
 * are the registered strings, not the C++ class names.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "DIFramework/Exceptions/DependencyAlreadyRegistered.h"
#include "DIFramework/Exceptions/DependencyLoopException.h"
#include "DIFramework/Exceptions/DependencyNotRegisteredException.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/Reflection/TypeBuilder.h"
#include "Support/EngineTest.h"

namespace DITests::ExceptionCases {
class Settings : public Engine::Object {};
class Manager : public Engine::ScriptedComponent {};
}  // namespace DITests::ExceptionCases

using namespace DITests::ExceptionCases;
using namespace Kestrow::DIFramework::Exceptions;

ENGINE_REGISTER_TYPE(Settings, "DITests.Exceptions.Settings").Base<Engine::Object>();
ENGINE_REGISTER_TYPE(Manager, "DITests.Exceptions.Manager").Base<Engine::ScriptedComponent>();

TEST(DependencyNotRegisteredException, NamesTheMissingType) {
    const DependencyNotRegisteredException error(Engine::TypeOf<Settings>());
    EXPECT_STREQ(error.what(), "Dependency of type DITests.Exceptions.Settings is not registered.");
    // Addresses are compared, so the exception has to hand back the very descriptor that TypeOf
    // yields, not an equal copy.
    EXPECT_EQ(&error.Type(), &Engine::TypeOf<Settings>());
}

TEST(DependencyLoopException, SaysTheGraphHasALoop) {
    EXPECT_STREQ(DependencyLoopException().what(), "Dependency graph has a loop.");
}

class DependencyAlreadyRegisteredTest : public EngineTest {};

TEST_F(DependencyAlreadyRegisteredTest, NamesTheTypeAndTheTextFormOfTheFirstObject) {
    // The owner's name becomes part of the message: a component on "Level" reads as "Level
    // (DITests.Exceptions.Manager)".
    Manager& first = Engine::SceneObject::Create("Level").AddComponent<Manager>();
    const DependencyAlreadyRegistered error(Engine::TypeOf<Manager>(), &first);
    EXPECT_STREQ(error.what(),
                 "Dependency of type DITests.Exceptions.Manager is already registered: "
                 "Level (DITests.Exceptions.Manager).");
    EXPECT_EQ(&error.Type(), &Engine::TypeOf<Manager>());
    EXPECT_EQ(error.RegisteredDependency(), &first);

    // A plain object sits on no scene object, so its text form is the registered type name alone.
    Settings plain;
    EXPECT_STREQ(DependencyAlreadyRegistered(Engine::TypeOf<Settings>(), &plain).what(),
                 "Dependency of type DITests.Exceptions.Settings is already registered: "
                 "DITests.Exceptions.Settings.");
}

TEST(DependencyAlreadyRegistered, ANullFirstObjectIsAnArgumentError) {
    // The null is refused while the exception is being built, so the caller gets an argument error
    // instead of the exception it asked for.
    EXPECT_THAT([] { DependencyAlreadyRegistered(Engine::TypeOf<Settings>(), nullptr); },
                testing::ThrowsMessage<std::invalid_argument>(
                    testing::StrEq("Value cannot be null. (Parameter 'registeredDependency')")));
}
