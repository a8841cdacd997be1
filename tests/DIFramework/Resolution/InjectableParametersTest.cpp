/*
 * Checks which parameters can be injected, and how the arrays that carry the arguments are lent
 * and taken back. The parameter tests build descriptors by hand from a type and a passing mode.
 * The array tests rely on pools kept per length and reached through static calls, so what one test
 * leaves in a pool is there for the next, and tests give back what they rent.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "DIFramework/Resolution/Injection.h"
#include "Engine/Reflection/ParameterInfo.h"
#include "Engine/Reflection/TypeBuilder.h"

namespace DITests::ParameterCases {
class Service : public Engine::Object {};
// An interface outside the Engine::Object hierarchy. Its virtual functions make it polymorphic,
// which is what sets it apart from Point.
class IService {
public:
    virtual ~IService() = default;
    virtual void Serve() = 0;
};
// Not polymorphic: a value type.
struct Point {
    int x = 0;
};
}  // namespace DITests::ParameterCases

using namespace DITests::ParameterCases;
using Engine::ParameterInfo;
using Engine::ParameterMode;
using Kestrow::DIFramework::Resolution::Injection;

ENGINE_REGISTER_TYPE(Service, "DITests.Parameters.Service").Base<Engine::Object>();
ENGINE_REGISTER_TYPE(IService, "DITests.Parameters.IService");
ENGINE_REGISTER_TYPE(Point, "DITests.Parameters.Point").Field("x", &Point::x);

namespace {

struct ParameterCase {
    // Becomes the last part of the test's name, so it must be unique and consist of letters,
    // digits and underscores only.
    const char* name;
    const Engine::Type* type;
    ParameterMode mode;
    bool injectable;
};

class InjectableParameterCases : public testing::TestWithParam<ParameterCase> {};

}  // namespace

TEST_P(InjectableParameterCases, OnlyReferenceTypesPassedByValueAreInjectable) {
    const ParameterCase& parameterCase = GetParam();
    EXPECT_EQ(Injection::IsInjectable(ParameterInfo(*parameterCase.type, parameterCase.mode)),
              parameterCase.injectable);
}

// Every row differs from the first in one respect only, either the type or the mode, so a failing
// row points straight at the rule that broke.
INSTANTIATE_TEST_SUITE_P(
    Parameters, InjectableParameterCases,
    testing::Values(ParameterCase{"ObjectByValue", &Engine::TypeOf<Service>(), ParameterMode::ByValue, true},
                    ParameterCase{"InterfaceByValue", &Engine::TypeOf<IService>(), ParameterMode::ByValue, true},
                    ParameterCase{"Output", &Engine::TypeOf<Service>(), ParameterMode::Out, false},
                    ParameterCase{"InputReference", &Engine::TypeOf<Service>(), ParameterMode::In, false},
                    ParameterCase{"ByReference", &Engine::TypeOf<Service>(), ParameterMode::ByRef, false},
                    ParameterCase{"Integer", &Engine::TypeOf<int>(), ParameterMode::ByValue, false},
                    ParameterCase{"Struct", &Engine::TypeOf<Point>(), ParameterMode::ByValue, false}),
    [](const testing::TestParamInfo<ParameterCase>& info) { return std::string(info.param.name); });

TEST(InjectableParameters, AListIsInjectableWhenEveryParameterIs) {
    const ParameterInfo service(Engine::TypeOf<Service>(), ParameterMode::ByValue);
    const ParameterInfo count(Engine::TypeOf<int>(), ParameterMode::ByValue);

    // An empty list passes, as no parameter stands in the way.
    EXPECT_TRUE(Injection::AreInjectable(std::vector<ParameterInfo>{}));
    EXPECT_TRUE(Injection::AreInjectable(std::vector<ParameterInfo>{service, service}));
    // One parameter that cannot be injected spoils the whole list, even after one that can.
    EXPECT_FALSE(Injection::AreInjectable(std::vector<ParameterInfo>{service, count}));
}

TEST(ArgumentsArrayPool, AnArrayComesBackWithAllEntriesNull) {
    // Lives on the stack, so an entry left in the pooled array would point to a dead object after
    // the test.
    Service service;
    Injection::ArgumentsArray* array = Injection::RentArgumentsArray(3);
    // Stops the test on a wrong length, because entries 0 and 2 are written below.
    ASSERT_EQ(array->size(), 3u);
    EXPECT_THAT(*array, testing::Each(nullptr));
    (*array)[0] = &service;
    (*array)[2] = &service;

    Injection::ReturnArgumentsArray(array);
    Injection::ArgumentsArray* again = Injection::RentArgumentsArray(3);
    // Getting the same array back is what gives the next check its meaning: the nulls come from
    // clearing, not from a new array.
    EXPECT_EQ(again, array);
    EXPECT_THAT(*again, testing::Each(nullptr));
    Injection::ReturnArgumentsArray(again);
}

TEST(ArgumentsArrayPool, ArraysArePooledByLengthAndHeldOnce) {
    Injection::ArgumentsArray* seven = Injection::RentArgumentsArray(7);
    Injection::ReturnArgumentsArray(seven);
    // The second return has no effect; the rents of length 7 below prove it.
    Injection::ReturnArgumentsArray(seven);

    // An array of length 7 is free at this point, but a request for 8 must not receive it.
    Injection::ArgumentsArray* other = Injection::RentArgumentsArray(8);
    EXPECT_NE(other, seven);
    EXPECT_EQ(other->size(), 8u);
    EXPECT_EQ(Injection::RentArgumentsArray(7), seven);
    // The pool held the array once, so this request gets another one. Held twice, the same array
    // would go to two users, who would overwrite each other's arguments.
    Injection::ArgumentsArray* fresh = Injection::RentArgumentsArray(7);
    EXPECT_NE(fresh, seven);
    for (auto* array : {seven, fresh, other}) Injection::ReturnArgumentsArray(array);
}

TEST(ArgumentsArrayPool, AnArrayLentOutSurvivesACacheReset) {
    Injection::ArgumentsArray* lent = Injection::RentArgumentsArray(5);
    // The reset comes while the array is out. The array must stay valid for its user, and the pool
    // must still know it when it returns.
    Injection::InvalidateCache();
    (*lent)[4] = nullptr;
    Injection::ReturnArgumentsArray(lent);
    // The returned array went back to the pool for length 5 and is the next one lent from it.
    EXPECT_EQ(Injection::RentArgumentsArray(5), lent);
    Injection::ReturnArgumentsArray(lent);
}

TEST(ArgumentsArrayPool, BadArgumentsAreRejected) {
    EXPECT_THAT([] { Injection::ReturnArgumentsArray(nullptr); },
                testing::ThrowsMessage<std::invalid_argument>(testing::StrEq("Value cannot be null. (Parameter 'array')")));
    // Has an ordinary length but was made by the test, so only its origin can be the reason for
    // the refusal.
    Injection::ArgumentsArray foreign(2);
    EXPECT_THROW(Injection::ReturnArgumentsArray(&foreign), std::invalid_argument);
    // The length has a sign and must be checked before it serves as a size, since -1 converted to
    // a vector size would become a huge number.
    EXPECT_THAT([] { Injection::RentArgumentsArray(-1); },
                testing::ThrowsMessage<std::out_of_range>(
                    testing::StrEq("Length cannot be negative. (Parameter 'length') Actual value was -1.")));
}
