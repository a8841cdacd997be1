/*
 * Checks that a component's dependencies are filled from what its type registration declares. Each
 * annotated field or property names a Source, which decides where ResolveDependencies searches
 * from the component's object. Dependencies are handled one after another and the first failure
 * throws, so the order of registration shows in the results. The fixture builds the hierarchy, and
 * each test adds the component under test before resolving it.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Engine/Core/SceneObject.h"
#include "Engine/Reflection/FieldInfo.h"
#include "Engine/Reflection/TypeBuilder.h"
#include "Support/EngineTest.h"
#include "Validation/Anchor.h"
#include "Validation/ComponentValidationErrors.h"
#include "Validation/DependencyAttribute.h"
#include "Validation/ResolveDependencies.h"

namespace ValidationTests::FieldCases {

// Not an engine object type, which makes it usable to test both lookup by interface and the
// refusal of a global one.
class IShape {
public:
    virtual ~IShape() = default;
};
class Bin : public Engine::ScriptedComponent {};
class Cannon : public Engine::ScriptedComponent {};
class Pin : public Engine::ScriptedComponent, public IShape {};
class Spike : public Engine::ScriptedComponent {};

class GathererBase : public Engine::ScriptedComponent {
public:
    Engine::Ref<Bin> _anywhereBin;
    // Private to the base: not among a derived type's dependencies.
    Engine::Ref<Cannon> _baseOnlyCannon;
};

// Own fields cover every source used in this file except Global, which comes in through the
// inherited _anywhereBin.
class Gatherer : public GathererBase {
public:
    Engine::Ref<Cannon> _cannon;
    Engine::Ref<Bin> _bin;
    Engine::Ref<Pin> _pinBelow;
    Engine::Ref<IShape> _shapeNearAnchor;
    Engine::Ref<Cannon> _notADependency;
};

// The middle dependency is the one that cannot be found, so one field lies on each side of the
// failure.
class Partial : public Engine::ScriptedComponent {
public:
    Engine::Ref<Cannon> _cannon;
    Engine::Ref<Spike> _spike;
    Engine::Ref<Bin> _bin;
};

// A field and two dependency properties, the second without a setter.
class WithProperties : public Engine::ScriptedComponent {
public:
    Cannon* GetCannon() const { return cannon_.get(); }
    void SetCannon(Cannon* cannon) { cannon_ = cannon; }
    // Stays null whatever is resolved, so the tests judge this property by the exception, not by
    // its value.
    Bin* GetBin() const { return nullptr; }

    Engine::Ref<Pin> _pinBelow;

private:
    Engine::Ref<Cannon> cannon_;
};

class Illegal : public Engine::ScriptedComponent {
public:
    Engine::Ref<IShape> _shape;
};

}  // namespace ValidationTests::FieldCases

using namespace ValidationTests::FieldCases;
using namespace Kestrow::Validation;

ENGINE_REGISTER_TYPE(IShape, "ValidationTests.Fields.IShape");
ENGINE_REGISTER_TYPE(Bin, "ValidationTests.Fields.Bin").Base<Engine::ScriptedComponent>();
ENGINE_REGISTER_TYPE(Cannon, "ValidationTests.Fields.Cannon").Base<Engine::ScriptedComponent>();
// The interface is declared to the reflection system separately from the C++ base class; the
// IShape lookup in Gatherer depends on a Pin being found through it.
ENGINE_REGISTER_TYPE(Pin, "ValidationTests.Fields.Pin").Base<Engine::ScriptedComponent>().Interface<IShape>();
ENGINE_REGISTER_TYPE(Spike, "ValidationTests.Fields.Spike").Base<Engine::ScriptedComponent>();
// Access::Private is what makes _baseOnlyCannon private for the dependency listing, as the C++
// member itself is public.
ENGINE_REGISTER_TYPE(GathererBase, "ValidationTests.Fields.GathererBase")
    .Base<Engine::ScriptedComponent>()
    .Field("_anywhereBin", &GathererBase::_anywhereBin, DependencyAttribute(Source::Global))
    .Field("_baseOnlyCannon", &GathererBase::_baseOnlyCannon, Engine::Access::Private, DependencyAttribute(Source::Local));
// _notADependency is registered without an attribute, to show that registration alone does not
// make a field a dependency.
ENGINE_REGISTER_TYPE(Gatherer, "ValidationTests.Fields.Gatherer")
    .Base<GathererBase>()
    .Field("_cannon", &Gatherer::_cannon, DependencyAttribute(Source::Local))
    .Field("_bin", &Gatherer::_bin, DependencyAttribute(Source::FromParents))
    .Field("_pinBelow", &Gatherer::_pinBelow, DependencyAttribute(Source::FromChildren))
    .Field("_shapeNearAnchor", &Gatherer::_shapeNearAnchor, DependencyAttribute(Source::Anchor))
    .Field("_notADependency", &Gatherer::_notADependency);
// Dependencies are resolved in the order written here, so moving _spike would change which fields
// are filled when it fails.
ENGINE_REGISTER_TYPE(Partial, "ValidationTests.Fields.Partial")
    .Base<Engine::ScriptedComponent>()
    .Field("_cannon", &Partial::_cannon, DependencyAttribute(Source::Local))
    .Field("_spike", &Partial::_spike, DependencyAttribute(Source::FromChildren))
    .Field("_bin", &Partial::_bin, DependencyAttribute(Source::FromParents));
// "Bin" is given a getter but no setter, so a value found for it cannot be stored.
ENGINE_REGISTER_TYPE(WithProperties, "ValidationTests.Fields.WithProperties")
    .Base<Engine::ScriptedComponent>()
    .Field("_pinBelow", &WithProperties::_pinBelow, DependencyAttribute(Source::FromChildren))
    .Property("Cannon", &WithProperties::GetCannon, &WithProperties::SetCannon, DependencyAttribute(Source::Local))
    .Property("Bin", &WithProperties::GetBin, DependencyAttribute(Source::FromParents));
ENGINE_REGISTER_TYPE(Illegal, "ValidationTests.Fields.Illegal")
    .Base<Engine::ScriptedComponent>()
    .Field("_shape", &Illegal::_shape, DependencyAttribute(Source::Global));

namespace {

// World [Anchor, Bin] > Level [Cannon, the component under test] > Pins [Pin]
class ResolveDependenciesTest : public EngineTest {
protected:
    // World's Bin can be reached from Level through the parents or globally, and the Pin through
    // the children. No Spike exists, so a dependency on one must fail.
    ResolveDependenciesTest()
        : world(Engine::SceneObject::Create("World")), level(world.CreateChild("Level")), pins(level.CreateChild("Pins")) {
        world.AddComponent<Anchor>();
        bin = &world.AddComponent<Bin>();
        cannon = &level.AddComponent<Cannon>();
        pin = &pins.AddComponent<Pin>();
    }

    Engine::SceneObject& world;
    Engine::SceneObject& level;
    Engine::SceneObject& pins;
    Bin* bin;
    Cannon* cannon;
    Pin* pin;
};

}  // namespace

TEST_F(ResolveDependenciesTest, ListsTheTypesOwnAnnotatedFieldsFirstThenTheInheritedOnesButNotTheBasesPrivateOnes) {
    // Keeps the order of GetDependencyFields, and the vector comparisons below check that order as
    // well as the names.
    const auto namesOf = [](const Engine::Type& type) {
        std::vector<std::string> names;
        for (const Engine::FieldInfo* field : GetDependencyFields(type)) names.push_back(field->Name());
        return names;
    };
    EXPECT_EQ(namesOf(Engine::TypeOf<Gatherer>()),
              (std::vector<std::string>{"_cannon", "_bin", "_pinBelow", "_shapeNearAnchor", "_anywhereBin"}));
    // Asked about the base itself, the private field is listed, since it is the type's own.
    EXPECT_EQ(namesOf(Engine::TypeOf<GathererBase>()), (std::vector<std::string>{"_anywhereBin", "_baseOnlyCannon"}));
}

TEST_F(ResolveDependenciesTest, PropertiesFollowTheFieldsAndOneWithoutASetterFailsAfterItsLookup) {
    WithProperties& component = level.AddComponent<WithProperties>();
    try {
        ResolveDependencies(&component);
        FAIL() << "the bin property has no setter";
    } catch (const std::logic_error& error) {
        EXPECT_STREQ(error.what(), "Property Bin of ValidationTests.Fields.WithProperties has no setter.");
    }
    // The field and the Cannon property come before Bin, so both keep their values although the
    // call threw.
    EXPECT_EQ(component._pinBelow.get(), pin);
    EXPECT_EQ(component.GetCannon(), cannon);

    // This root has a Cannon and a Pin below it, so the first two dependencies succeed, but no
    // Bin. The parent lookup error therefore comes from Bin, and it wins over the missing setter.
    Engine::SceneObject& lonely = Engine::SceneObject::Create("Lonely");
    lonely.AddComponent<Cannon>();
    lonely.CreateChild("Pins").AddComponent<Pin>();
    EXPECT_THROW(ResolveDependencies(&lonely.AddComponent<WithProperties>()), ParentComponentValidationError)
        << "the lookup runs before the setter is missed";
}

TEST_F(ResolveDependenciesTest, FillsEachAnnotatedFieldFromItsSource) {
    Gatherer& gatherer = level.AddComponent<Gatherer>();
    ResolveDependencies(&gatherer);
    EXPECT_EQ(gatherer._cannon.get(), cannon);
    EXPECT_EQ(gatherer._bin.get(), bin);
    EXPECT_EQ(gatherer._pinBelow.get(), pin);
    // Pin has two bases, and its IShape part may lie at another address than the Pin itself. The
    // cast yields the pointer that the reference should hold.
    EXPECT_EQ(gatherer._shapeNearAnchor.get(), static_cast<IShape*>(pin));
    EXPECT_EQ(gatherer._anywhereBin.get(), bin);
    EXPECT_EQ(gatherer._notADependency.get(), nullptr);
}

TEST_F(ResolveDependenciesTest, TheFirstFailingLookupStopsAndTheFieldsBeforeItKeepTheirValues) {
    Partial& partial = level.AddComponent<Partial>();
    try {
        ResolveDependencies(&partial);
        FAIL() << "the spike is missing";
    } catch (const ChildrenComponentValidationError& error) {
        EXPECT_STREQ(error.what(), "Component of type Spike was not found in Level nor in its children.");
    }
    EXPECT_EQ(partial._cannon.get(), cannon);
    // World does have a Bin that this field could take, so null shows that resolving stopped at
    // _spike and never got this far.
    EXPECT_EQ(partial._bin.get(), nullptr);
}

TEST_F(ResolveDependenciesTest, AGlobalDependencyMustBeAnEngineObjectType) {
    Illegal& illegal = level.AddComponent<Illegal>();
    try {
        ResolveDependencies(&illegal);
        FAIL() << "an interface cannot be looked up globally";
    } catch (const std::logic_error& error) {
        // Unlike the lookup errors, this message uses full type names. It ends with the object's
        // name and the component's type, so the faulty declaration can be found.
        EXPECT_EQ(std::string(error.what()),
                  "Global dependencies must derive from " + Engine::TypeOf<Engine::EngineObject>().FullName() +
                      " but the type was ValidationTests.Fields.IShape. Context: Level (ValidationTests.Fields.Illegal).");
    }
}

TEST_F(ResolveDependenciesTest, AnUnknownSourceIsOutOfRange) {
    // The context and the type are valid, which leaves the source value 7 as the cause of the
    // error.
    EXPECT_THROW(Resolve(cannon, Engine::TypeOf<Bin>(), static_cast<Source>(7)), std::out_of_range);
    // A null component is refused as an argument error, the same kind the Require lookups throw
    // for a null context.
    EXPECT_THROW(ResolveDependencies(nullptr), std::invalid_argument);
}
