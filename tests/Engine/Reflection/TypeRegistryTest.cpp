/*
 * Small sample types are registered with the reflection system at namespace scope, and the tests
 * then look them up by C++ type or by name and check what is reported and what can be done through
 * it: casting, invoking, constructing and field access. Multi carries most of the cases, since it
 * combines a base class, two interfaces, private fields and a method for each way of passing a
 * parameter. Some checks use positions such as methods[5], so the order of the calls in its
 * registration matters. Bad input is expected to give a null pointer or a specific exception type,
 * depending on the call.
 */
#include <gtest/gtest.h>

#include <memory>

#include "Engine/Core/ScriptedComponent.h"
#include "Engine/Reflection/Out.h"
#include "Engine/Reflection/TypeBuilder.h"

namespace ReflectionTests {

class ITalker {
public:
    virtual ~ITalker() = default;
    virtual std::string Talk() const = 0;
};

class ICounter {
public:
    virtual ~ICounter() = default;
    virtual int Count() const = 0;
};

// Stands in for an ordinary object argument. It shares no base with Multi except Engine::Object,
// so it also serves as the wrong target in the error checks.
class Helper : public Engine::Object {};

class Base : public Engine::Object {
public:
    int baseValue = 1;
};

// Angry is 5 and not 1, so a lookup that returned the position of an enumerator instead of its
// value would fail the field test.
enum class Mood { Calm = 0, Angry = 5 };

// Derives from a class and two interfaces, so the interfaces sit at other
// addresses inside the object than its start.
class Multi : public Base, public ICounter, public ITalker {
public:
    Multi() = default;
    explicit Multi(Helper* helper) : helper_(helper) {}
    std::string Talk() const override { return "multi"; }
    int Count() const override { return 3; }

    // This and the next three methods take the same Helper pointer by value, by reference, by
    // const reference and through Out, so that the parameter modes can be told apart while the
    // reported type stays Helper.
    void Construct(Helper* helper) { helper_ = helper; }
    void ByReference(Helper*& helper) { helper = helper_; }
    void InputReference(Helper* const& helper) { helper_ = helper; }
    void Output(Engine::Out<Helper*> helper) { helper = helper_; }
    void Number(int count) { number_ = count; }
    Helper* Current() const { return helper_; }
    static int Twice(int value) { return 2 * value; }

    Helper* helper() const { return helper_; }

private:
    // number_ and mood_ are private, yet the registration outside the class takes their addresses,
    // so the class has to grant that access here.
    ENGINE_REFLECT(Multi)
    Helper* helper_ = nullptr;
    int number_ = 0;
    Mood mood_ = Mood::Calm;
};

}  // namespace ReflectionTests

using namespace ReflectionTests;

ENGINE_REGISTER_TYPE(ITalker, "ReflectionTests.ITalker");
ENGINE_REGISTER_TYPE(ICounter, "ReflectionTests.ICounter");
ENGINE_REGISTER_TYPE(Helper, "ReflectionTests.Helper").Base<Engine::Object>();
ENGINE_REGISTER_TYPE(Base, "ReflectionTests.Base").Base<Engine::Object>().Field("baseValue", &Base::baseValue);
ENGINE_REGISTER_TYPE(Mood, "ReflectionTests.Mood").Value("Calm", Mood::Calm).Value("Angry", Mood::Angry);
// The tests depend on this order: Construct is methods[0], Current is methods[5], Twice is
// methods[6], and the constructor taking a Helper is constructors[1]. Talk, Count and helper() are
// not registered, which is why seven methods are expected. A new method belongs at the end,
// together with a new count in the test.
ENGINE_REGISTER_TYPE(Multi, "ReflectionTests.Multi")
    .Base<Base>()
    .Interface<ICounter>()
    .Interface<ITalker>()
    .Constructor<>()
    .Constructor<Helper*>()
    .Field("number", &Multi::number_)
    .Field("mood", &Multi::mood_)
    .Method("Construct", &Multi::Construct)
    .Method("ByReference", &Multi::ByReference)
    .Method("InputReference", &Multi::InputReference)
    .Method("Output", &Multi::Output)
    .Method("Number", &Multi::Number)
    .Method("Current", &Multi::Current, Engine::Access::Private)
    .Method("Twice", &Multi::Twice);

namespace {

using Engine::ParameterMode;
using Engine::TypeOf;

TEST(TypeRegistryTest, NamesFlagsAndAssignability) {
    const Engine::Type& multi = TypeOf<Multi>();
    EXPECT_EQ(multi.FullName(), "ReflectionTests.Multi");
    EXPECT_EQ(multi.Name(), "Multi");
    // Compares addresses, not contents: a lookup by name and a lookup by C++ type must lead to the
    // same Type object.
    EXPECT_EQ(&Engine::Type::Find("ReflectionTests.Multi"), &multi);
    EXPECT_TRUE(multi.IsAssignableTo(TypeOf<ITalker>()));
    EXPECT_TRUE(multi.IsAssignableTo(TypeOf<Engine::Object>()));
    EXPECT_FALSE(TypeOf<Base>().IsAssignableTo(multi));
    EXPECT_TRUE(TypeOf<ITalker>().IsInterface());
    EXPECT_TRUE(TypeOf<ITalker>().IsAbstract());
    EXPECT_FALSE(multi.IsValueType());
    EXPECT_TRUE(TypeOf<int>().IsValueType());
    EXPECT_FALSE(multi.IsEngineObject());
    EXPECT_TRUE(TypeOf<Engine::ScriptedComponent>().IsScriptedComponent());
    EXPECT_TRUE(TypeOf<Engine::ScriptedComponent>().IsComponent());
}

TEST(TypeRegistryTest, CastToAnInterfaceGivesThatInterfacesAddress) {
    Multi object;
    Engine::Object* asObject = &object;
    // Cast returns an untyped pointer, so it has to be adjusted to the interface's part of the
    // object already. Returning the start of the object would compile just as well, but the Talk
    // call below would then go through the wrong virtual table.
    void* talker = TypeOf<ITalker>().Cast(asObject);
    void* counter = TypeOf<ICounter>().Cast(asObject);
    ASSERT_NE(talker, nullptr);
    EXPECT_EQ(talker, static_cast<void*>(static_cast<ITalker*>(&object)));
    EXPECT_EQ(counter, static_cast<void*>(static_cast<ICounter*>(&object)));
    EXPECT_NE(talker, static_cast<void*>(&object));
    EXPECT_EQ(static_cast<ITalker*>(talker)->Talk(), "multi");
    // ToObject is the way back: from the interface's address to the Engine::Object it belongs to.
    EXPECT_EQ(TypeOf<ITalker>().ToObject(talker), asObject);
    Helper helper;
    // An object that does not implement the interface gives null, not an exception.
    EXPECT_EQ(TypeOf<ITalker>().Cast(&helper), nullptr);
}

TEST(TypeRegistryTest, ParameterPassingModes) {
    struct Case {
        const char* method;
        ParameterMode mode;
        bool valueType;
    };
    const Case cases[] = {
        {"Construct", ParameterMode::ByValue, false}, {"ByReference", ParameterMode::ByRef, false},
        {"InputReference", ParameterMode::In, false}, {"Output", ParameterMode::Out, false},
        {"Number", ParameterMode::ByValue, true},
    };
    for (const Case& c : cases) {
        const Engine::MethodInfo* method = TypeOf<Multi>().FindMethod(c.method);
        ASSERT_NE(method, nullptr) << c.method;
        ASSERT_EQ(method->Parameters().size(), 1u) << c.method;
        const Engine::ParameterInfo& parameter = method->Parameters()[0];
        EXPECT_EQ(parameter.Mode(), c.mode) << c.method;
        EXPECT_EQ(parameter.ParameterType().IsValueType(), c.valueType) << c.method;
        if (!c.valueType) {
            // The pointer, the reference and the Out wrapper are all stripped from the reported
            // type: Helper*& and Out<Helper*> both report Helper, and just the mode tells them
            // apart.
            EXPECT_EQ(&parameter.ParameterType(), &TypeOf<Helper>()) << c.method;
        }
    }
}

TEST(TypeRegistryTest, MethodsAreListedInOrderWithAccessAndCanBeInvoked) {
    const auto& methods = TypeOf<Multi>().Methods();
    ASSERT_EQ(methods.size(), 7u);
    EXPECT_EQ(methods[0].Name(), "Construct");
    EXPECT_TRUE(methods[0].ReturnsVoid());
    EXPECT_FALSE(methods[5].IsPublic());
    EXPECT_FALSE(methods[5].ReturnsVoid());
    EXPECT_TRUE(methods[6].IsStatic());
    EXPECT_FALSE(methods[6].ReturnType().IsEngineObject());

    Multi object;
    Helper helper;
    Engine::Object* arguments[] = {&helper};
    methods[0].Invoke(&object, arguments);
    EXPECT_EQ(object.helper(), &helper);
    // Current was registered with private access, but that is information for the caller and does
    // not stop Invoke. The empty braces pass no arguments.
    EXPECT_EQ(TypeOf<Multi>().FindMethod("Current")->Invoke(&object, {}), &helper);

    Multi other;
    // Four mismatches follow, and each must be rejected with an exception: an argument of an
    // unrelated class, a missing argument, a target that is not a Multi, and an object passed
    // where Number wants an int.
    Engine::Object* wrong[] = {&other};
    EXPECT_THROW(methods[0].Invoke(&object, wrong), std::invalid_argument);
    EXPECT_THROW(methods[0].Invoke(&object, {}), std::invalid_argument);
    EXPECT_THROW(methods[0].Invoke(&helper, arguments), std::invalid_argument);
    EXPECT_THROW(TypeOf<Multi>().FindMethod("Number")->Invoke(&object, arguments), std::invalid_argument);
}

TEST(TypeRegistryTest, ConstructorsInDeclarationOrder) {
    const auto& constructors = TypeOf<Multi>().Constructors();
    ASSERT_EQ(constructors.size(), 2u);
    EXPECT_TRUE(constructors[0].Parameters().empty());
    Helper helper;
    Engine::Object* arguments[] = {&helper};
    // Invoke hands back a newly made object that the caller owns, hence the unique_ptr. The
    // dynamic_cast to a reference throws if anything other than a Multi was made.
    std::unique_ptr<Engine::Object> made(constructors[1].Invoke(arguments));
    EXPECT_EQ(dynamic_cast<Multi&>(*made).helper(), &helper);
    EXPECT_EQ(TypeOf<Helper>().Constructors().size(), 1u) << "a plain default-constructible type has one implicitly";
}

TEST(TypeRegistryTest, FieldsAreTypedIncludingInheritedOnes) {
    Multi object;
    const Engine::FieldInfo* number = TypeOf<Multi>().FindField("number");
    // baseValue is registered on Base alone, so finding it through Multi shows that the search
    // goes on into the base type.
    const Engine::FieldInfo* inherited = TypeOf<Multi>().FindField("baseValue");
    const Engine::FieldInfo* mood = TypeOf<Multi>().FindField("mood");
    ASSERT_TRUE(number && inherited && mood);
    number->Set(object, 42);
    EXPECT_EQ(number->Get<int>(object), 42);
    EXPECT_EQ(inherited->Get<int>(object), 1);
    // The value's type must match the field's: a float is refused for an int field, not truncated
    // to 1.
    EXPECT_THROW(number->Set(object, 1.5f), std::invalid_argument);
    EXPECT_EQ(mood->GetFieldType().kind, Engine::FieldKind::Enum);
    EXPECT_EQ(mood->GetFieldType().target->EnumValueOf("Angry"), 5);
    EXPECT_EQ(mood->GetFieldType().target->EnumNameOf(0), "Calm");
    Helper helper;
    // The field checks that the object has it before computing an address, since an offset applied
    // to an unrelated object would point at foreign memory.
    EXPECT_THROW(number->AddressIn(helper), std::invalid_argument);
}

TEST(TypeRegistryTest, AnUnknownNameIsAClearError) {
    EXPECT_EQ(Engine::Type::TryFind("No.Such.Type"), nullptr);
    try {
        Engine::Type::Find("No.Such.Type");
        // Reached when Find returns normally, so a missing exception fails the test instead of
        // passing unnoticed.
        FAIL() << "no error";
    } catch (const Engine::TypeNotFoundError& error) {
        EXPECT_STREQ(error.what(), "unknown type \"No.Such.Type\": no type of that name is registered");
    }
}

TEST(TypeRegistryTest, UnregisteredObjectsCannotNameTheirType) {
    struct Unregistered : Engine::Object {};
    Unregistered object;
    // Deriving from Engine::Object is enough to have GetType, but the answer comes from the
    // registry, so a type that was never registered throws.
    EXPECT_THROW(object.GetType(), std::logic_error);
}

}  // namespace
