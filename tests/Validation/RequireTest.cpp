// The require lookups over one small hierarchy:
//   World [Anchor, Bin]
//     Level [Asker, Cannon]
//       Pins [Cannon, Pin]
//         Hidden (inactive) [Spike]
//   Loose [Asker]
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "Engine/Core/SceneObject.h"
#include "Engine/Reflection/TypeBuilder.h"
#include "Support/EngineTest.h"
#include "Validation/Anchor.h"
#include "Validation/ComponentValidationErrors.h"
#include "Validation/Require.h"

namespace ValidationTests::RequireCases {
// The classes are empty because the lookups tell them apart by type alone.
// ResolveDependenciesTest.cpp has classes of the same names, so each file needs its own namespace
// to avoid clashing definitions in one program.
class Asker : public Engine::ScriptedComponent {};
class Bin : public Engine::ScriptedComponent {};
class Cannon : public Engine::ScriptedComponent {};
class Pin : public Engine::ScriptedComponent {};
class Spike : public Engine::ScriptedComponent {};
}  // namespace ValidationTests::RequireCases

using namespace ValidationTests::RequireCases;
using namespace Kestrow::Validation;

// The registered names are qualified, while the lookup errors below show just the last part, such
// as "Pin".
ENGINE_REGISTER_TYPE(Asker, "ValidationTests.Require.Asker").Base<Engine::ScriptedComponent>();
ENGINE_REGISTER_TYPE(Bin, "ValidationTests.Require.Bin").Base<Engine::ScriptedComponent>();
ENGINE_REGISTER_TYPE(Cannon, "ValidationTests.Require.Cannon").Base<Engine::ScriptedComponent>();
ENGINE_REGISTER_TYPE(Pin, "ValidationTests.Require.Pin").Base<Engine::ScriptedComponent>();
ENGINE_REGISTER_TYPE(Spike, "ValidationTests.Require.Spike").Base<Engine::ScriptedComponent>();

namespace {

class RequireLookups : public EngineTest {
protected:
    RequireLookups()
        : world(Engine::SceneObject::Create("World")),
          level(world.CreateChild("Level")),
          pins(level.CreateChild("Pins")),
          loose(Engine::SceneObject::Create("Loose")) {
        world.AddComponent<Anchor>();
        worldBin = &world.AddComponent<Bin>();
        asker = &level.AddComponent<Asker>();
        levelCannon = &level.AddComponent<Cannon>();
        // A second Cannon below Level gives the child search a wrong candidate, so returning
        // levelCannon proves that the own object comes first.
        pins.AddComponent<Cannon>();
        pin = &pins.AddComponent<Pin>();
        Engine::SceneObject& hidden = pins.CreateChild("Hidden");
        hidden.AddComponent<Spike>();
        // The one Spike in the hierarchy sits on this inactive object, which makes Spike the type
        // that lookups fail to find.
        hidden.SetActive(false);
        looseAsker = &loose.AddComponent<Asker>();
    }

    // Members are initialized in declaration order, and level is created from world and pins from
    // level, so this order must stay.
    Engine::SceneObject& world;
    Engine::SceneObject& level;
    Engine::SceneObject& pins;
    Engine::SceneObject& loose;
    Bin* worldBin;
    Asker* asker;
    Cannon* levelCannon;
    Pin* pin;
    Asker* looseAsker;
};

// Casting a pointer gives null on a mismatch instead of throwing. Types derived from Error also
// match.
template <class Error>
bool Is(const std::exception& error) {
    return dynamic_cast<const Error*>(&error) != nullptr;
}

// A case expects either a result, with error left empty, or an exception, with both its text and
// its type check filled in.
struct LookupCase {
    std::string name;
    // Returning the common base pointer lets lambdas for different component types share one
    // table.
    std::function<Engine::EngineObject*()> lookup;
    Engine::EngineObject* expected;
    std::string error;
    std::function<bool(const std::exception&)> isExpectedError;
};

}  // namespace

TEST_F(RequireLookups, FindTheFirstAssignableComponentOrNameWhatWasMissingAndWhere) {
    // Each lambda's local pointer starts without a value and is read only if the lookup returns
    // normally. RequireFromAnchor works in two steps: from asker it finds the anchor on World,
    // then searches below World and reaches the Pin. Its errors show which step failed: Loose has
    // no anchor at or above it, so the parent error names IAnchor, while a missing Spike gives the
    // children error naming World, not the Level where the search began.
    const std::vector<LookupCase> cases = {
        {"Require on the own object", [&] { Cannon* c; Require(asker, c); return c; }, levelCannon, "", {}},
        {"Require does not look below", [&] { Pin* p; Require(asker, p); return p; }, nullptr,
         "Component of type Pin was not found in Level.", Is<ComponentValidationError>},
        {"Require from a scene object ignores an inactive child", [&] { Spike* s; Require(&pins, s); return s; },
         nullptr, "Component of type Spike was not found in Pins.", Is<ComponentValidationError>},
        {"RequireInParent finds the nearest above", [&] { Bin* b; RequireInParent(asker, b); return b; }, worldBin,
         "", {}},
        {"RequireInParent does not look below", [&] { Pin* p; RequireInParent(asker, p); return p; }, nullptr,
         "Component of type Pin was not found in Level nor in its parent.", Is<ParentComponentValidationError>},
        {"RequireInChildren takes the own object first", [&] { Cannon* c; RequireInChildren(asker, c); return c; },
         levelCannon, "", {}},
        {"RequireInChildren from a scene object", [&] { Pin* p; RequireInChildren(&level, p); return p; }, pin, "",
         {}},
        {"RequireInChildren skips inactive objects", [&] { Spike* s; RequireInChildren(asker, s); return s; },
         nullptr, "Component of type Spike was not found in Level nor in its children.",
         Is<ChildrenComponentValidationError>},
        {"RequireAnywhere", [&] { Bin* b; RequireAnywhere(looseAsker, b); return b; }, worldBin, "", {}},
        {"RequireAnywhere names its context", [&] { Spike* s; RequireAnywhere(asker, s); return s; }, nullptr,
         "Component of type Spike was not found (called from Level).", Is<AnywhereComponentValidationError>},
        {"RequireAnywhere without context", [&] { Spike* s; RequireAnywhere(s); return s; }, nullptr,
         "Component of type Spike was not found.", Is<AnywhereComponentValidationError>},
        {"RequireFromAnchor searches below the anchor", [&] { Pin* p; RequireFromAnchor(asker, p); return p; }, pin,
         "", {}},
        {"RequireFromAnchor without an anchor", [&] { Pin* p; RequireFromAnchor(looseAsker, p); return p; }, nullptr,
         "Component of type IAnchor was not found in Loose nor in its parent.", Is<ParentComponentValidationError>},
        {"RequireFromAnchor names the anchor's object",
         [&] {
             Engine::Component* c;
             // This overload takes the type at run time, so the result is a plain Component
             // pointer.
             RequireFromAnchor(&level, Engine::TypeOf<Spike>(), c);
             return c;
         },
         nullptr, "Component of type Spike was not found in World nor in its children.",
         Is<ChildrenComponentValidationError>},
    };
    for (const LookupCase& lookupCase : cases) {
        SCOPED_TRACE(lookupCase.name);
        try {
            EXPECT_EQ(lookupCase.lookup(), lookupCase.expected);
            // Reached when nothing was thrown, so a case that expected an error fails here even
            // though its expected pointer is null.
            EXPECT_TRUE(lookupCase.error.empty()) << "expected: " << lookupCase.error;
        } catch (const std::exception& error) {
            // The expected side is a std::string, so the texts are compared, not the pointers.
            EXPECT_EQ(error.what(), lookupCase.error);
            // Success cases carry an empty function, and calling one would throw
            // std::bad_function_call; the first operand turns an unexpected exception into an
            // ordinary failure.
            EXPECT_TRUE(lookupCase.isExpectedError && lookupCase.isExpectedError(error));
        }
    }
}

TEST_F(RequireLookups, AFailedLookupLeavesItsOutputNull) {
    // Starts at a real Pin so that the null afterwards can only come from the failed call. Level
    // itself has no Pin, which makes Require throw.
    Pin* found = pin;
    EXPECT_THROW(Require(asker, found), ComponentValidationError);
    EXPECT_EQ(found, nullptr);
}

TEST_F(RequireLookups, AnAbsentContextIsAnArgumentError) {
    // A destroyed context reaches callers through its reference, as null.
    const Engine::Ref<Engine::Component> destroyed = looseAsker;
    // The raw looseAsker pointer dangles from here on; the reference taken before is what may
    // still be read.
    Engine::DestroyImmediate(*looseAsker);
    Engine::Component* found = nullptr;
    try {
        // The cast selects the component overload, since this function also accepts scene objects.
        RequireInChildren(static_cast<const Engine::Component*>(destroyed.get()), Engine::TypeOf<Pin>(), found);
        FAIL() << "a destroyed context should be refused";
    } catch (const std::invalid_argument& error) {
        EXPECT_STREQ(error.what(), "Value cannot be null. (Parameter 'context')");
    }
    Bin* bin = nullptr;
    // RequireAnywhere can be called with no context at all, but a context that is passed and null
    // is refused.
    EXPECT_THROW(RequireAnywhere(static_cast<const Engine::EngineObject*>(nullptr), bin), std::invalid_argument);
}
