// Registrations that would break injection without a word, one of each on
// purpose: the registry names them, the start-up check refuses them, and a
// pass that meets one fails by its name instead of leaving Construct out.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "DIFramework/Di.h"
#include "DIFramework/Resolver.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/Core/ScriptedComponent.h"
#include "Engine/Reflection/TypeBuilder.h"
#include "Support/EngineTest.h"

namespace RegistrationTests {

// The dependency that the Construct methods here ask for. The pass test also puts one on the
// holder.
class Helper : public Engine::ScriptedComponent {};

// Registered, but its base class never was.
class UnregisteredBase : public Engine::ScriptedComponent {
public:
    // Nothing registers this class, so no registration lists this method, although
    // OnUnregisteredBase inherits it.
    void Construct(Helper*) {}
};
// Its own registration is complete and names the base; the chain breaks one step further up.
class OnUnregisteredBase : public UnregisteredBase {};

// Registered without naming its base class.
class WithoutBase : public Engine::ScriptedComponent {};

// Declares a Construct that its registration leaves out.
class ForgottenConstruct : public Engine::ScriptedComponent {
public:
    void Construct(Helper*) {}
};

// Inherits its Construct: nothing to list.
class InheritedConstruct : public ForgottenConstruct {};

// The well-formed counterpart: its Construct is both declared and listed, so no problem may be
// reported for it.
class Sound : public Engine::ScriptedComponent {
public:
    void Construct(Helper*) {}
};

// Two separate classes that are registered below under one name. The clash lies between the two,
// so it is looked for in the check of the whole registry and not in the check of single types.
class FirstOfAName : public Engine::ScriptedComponent {};
class SecondOfAName : public Engine::ScriptedComponent {};

}  // namespace RegistrationTests

using namespace RegistrationTests;

ENGINE_REGISTER_TYPE(Helper, "RegistrationTests.Helper").Base<Engine::ScriptedComponent>();
ENGINE_REGISTER_TYPE(OnUnregisteredBase, "RegistrationTests.OnUnregisteredBase").Base<UnregisteredBase>();
// This compiles without a Base call; only the registration check tells that the base class was
// left out.
ENGINE_REGISTER_TYPE(WithoutBase, "RegistrationTests.WithoutBase");
ENGINE_REGISTER_TYPE(ForgottenConstruct, "RegistrationTests.ForgottenConstruct").Base<Engine::ScriptedComponent>();
// Names a base whose own registration is faulty, to show that the fault is reported for that base
// and not again for the types derived from it.
ENGINE_REGISTER_TYPE(InheritedConstruct, "RegistrationTests.InheritedConstruct").Base<ForgottenConstruct>();
ENGINE_REGISTER_TYPE(Sound, "RegistrationTests.Sound")
    .Base<Engine::ScriptedComponent>()
    .Method("Construct", &Sound::Construct);
ENGINE_REGISTER_TYPE(FirstOfAName, "RegistrationTests.Twice").Base<Engine::ScriptedComponent>();
ENGINE_REGISTER_TYPE(SecondOfAName, "RegistrationTests.Twice").Base<Engine::ScriptedComponent>();

namespace {

using Engine::TypeOf;

TEST(RegistrationCheckTest, EachBrokenRegistrationIsNamedWithWhatIsWrong) {
    struct Case {
        const Engine::Type& type;
        // The start of the expected message, not necessarily all of it.
        const char* problem;
    };
    const Case cases[] = {
        {TypeOf<OnUnregisteredBase>(), "Type RegistrationTests.OnUnregisteredBase names the base class"},
        {TypeOf<WithoutBase>(), "Type RegistrationTests.WithoutBase derives from Engine.Object but its registration "
                                "names no base class."},
        {TypeOf<ForgottenConstruct>(), "Type RegistrationTests.ForgottenConstruct declares a Construct method that "
                                       "its registration does not list."},
    };
    for (const Case& c : cases) {
        // With a start position of 0, rfind can only match at the front, so this is a "starts
        // with" test. A result of 0 means the message begins with the expected text; a mismatch
        // gives npos.
        EXPECT_EQ(c.type.RegistrationProblem().rfind(c.problem, 0), 0u) << c.type.RegistrationProblem();
    }
    // Completes the first case, whose expected text stops at the base class; what stands between
    // the two fragments is left open.
    EXPECT_NE(TypeOf<OnUnregisteredBase>().RegistrationProblem().find("which is not registered"), std::string::npos);
    // An empty string stands for "no problem".
    EXPECT_EQ(TypeOf<InheritedConstruct>().RegistrationProblem(), "");
    EXPECT_EQ(TypeOf<Sound>().RegistrationProblem(), "");
}

TEST(RegistrationCheckTest, TheStartUpCheckRefusesThemAllAndTwoTypesOfOneName) {
    try {
        // Takes no type: it judges the whole registry and has to gather its findings into one
        // message, since the loop below looks for four of them in a single exception.
        Engine::Type::CheckRegistrations();
        // FAIL records the failure and leaves the test, so the handler below runs only when the
        // check really threw.
        FAIL() << "expected the check to refuse the registry";
    } catch (const std::logic_error& error) {
        const std::string message = error.what();
        for (const char* named : {"RegistrationTests.OnUnregisteredBase", "RegistrationTests.WithoutBase",
                                  "RegistrationTests.ForgottenConstruct", "Two types are registered as RegistrationTests.Twice"}) {
            EXPECT_NE(message.find(named), std::string::npos) << named << " in\n" << message;
        }
        // A correct registration must not be named among the faulty ones.
        EXPECT_EQ(message.find("RegistrationTests.Sound"), std::string::npos);
    }
}

class RegistrationPassTest : public EngineTest {};

// Every pass, not only the first: a pass must not remember the class as one
// without construct methods.
TEST_F(RegistrationPassTest, APassThatMeetsABrokenChainFailsNamingTheType) {
    Engine::SceneObject& holder = Engine::SceneObject::Create("H");
    // The Helper is there to be found, so a missing dependency is not what makes the pass fail.
    holder.AddComponent<Helper>();
    holder.CreateChild("User").AddComponent<OnUnregisteredBase>();
    for (int pass = 1; pass <= 2; ++pass) {
        try {
            // Starts at the holder while the faulty component sits on its child, so the pass meets
            // it on the way down. Nothing is repaired between the rounds, so the second must fail
            // like the first.
            Kestrow::DIFramework::Di::Inject(&holder);
            FAIL() << "expected pass " << pass << " to fail";
        } catch (const std::logic_error& error) {
            EXPECT_NE(std::string(error.what()).find("RegistrationTests.OnUnregisteredBase"), std::string::npos)
                << error.what();
        }
    }
}

}  // namespace
