/*
 * Checks the plans that reflection makes for handling an object's registered fields: copying their
 * values, and visiting the references in them. The types are registered at namespace scope, and
 * the tests then ask a type for the plan that fits an object and apply it to objects of that
 * class. The main subject inherits from two bases, so a plan that mixed up the object's addresses
 * would read or write in the wrong place.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "Engine/Core/EngineObject.h"
#include "Engine/Core/Ref.h"
#include "Engine/Reflection/TypeBuilder.h"

namespace FieldPlanTests {

class Marker : public Engine::EngineObject {};

// A polymorphic base with data of its own ahead of the Object part, so that
// the fields sit at other offsets from the object's Object address than from
// its start.
class Labelled {
public:
    virtual ~Labelled() = default;
    double weight = 0;
};

class Shape : public Engine::EngineObject {
public:
    int sides = 0;
    Engine::Ref<Marker> corner;
};

class Plate : public Labelled, public Shape {
public:
    std::string label;
    std::vector<Engine::Ref<Marker>> pins;
    // Deliberately not registered below, so a copy must leave it alone.
    int unregistered = 0;
};

}  // namespace FieldPlanTests

using namespace FieldPlanTests;

ENGINE_REGISTER_TYPE(Marker, "FieldPlanTests.Marker").Base<Engine::EngineObject>();
// Registered without fields, so weight is not part of any plan.
ENGINE_REGISTER_TYPE(Labelled, "FieldPlanTests.Labelled");
ENGINE_REGISTER_TYPE(Shape, "FieldPlanTests.Shape")
    .Base<Engine::EngineObject>()
    .Field("sides", &Shape::sides)
    .Field("corner", &Shape::corner);
ENGINE_REGISTER_TYPE(Plate, "FieldPlanTests.Plate")
    .Base<Shape>()
    .Interface<Labelled>()
    .Field("label", &Plate::label)
    .Field("pins", &Plate::pins);

namespace {

using Engine::TypeOf;

// Records the address of each slot, not the object it refers to, so tests can check which slots
// were visited and in what order.
class RefCounter final : public Engine::RefVisitor {
public:
    void Visit(const Engine::FieldType&, void* ref) override { seen.push_back(ref); }
    std::vector<void*> seen;
};

TEST(FieldPlanTest, CopiesTheFieldsOfTheClassAndItsBasesAtTheirPlaces) {
    Marker corner, pin;
    Plate source;
    source.sides = 4;
    source.corner = &corner;
    source.label = "square";
    source.pins = {&pin, &corner};
    source.unregistered = 9;
    source.weight = 2.5;
    Plate copy;
    TypeOf<Plate>().FieldPlanOf(source).CopyValues(copy, source);
    EXPECT_EQ(copy.sides, 4);
    EXPECT_EQ(copy.corner.get(), &corner);
    EXPECT_EQ(copy.label, "square");
    ASSERT_EQ(copy.pins.size(), 2u);
    EXPECT_EQ(copy.pins[0].get(), &pin);
    // The source holds 9 and 2.5 in these two members, yet the copy keeps its initial zeros, as
    // only registered fields are copied.
    EXPECT_EQ(copy.unregistered, 0);
    EXPECT_EQ(copy.weight, 0);
    // Two fields of Plate and two of Shape. The string in front is label, so the class's own
    // fields come before those of its base.
    ASSERT_EQ(TypeOf<Plate>().FieldPlanOf(source).Slots().size(), 4u);
    EXPECT_EQ(TypeOf<Plate>().FieldPlanOf(source).Slots().front().type, &Engine::FieldTypeOf<std::string>());
}

TEST(FieldPlanTest, VisitsEveryReferenceSlotOfTheObjectItIsGiven) {
    Marker corner, pin;
    Plate plate;
    plate.corner = &corner;
    plate.pins = {&pin, &pin, &corner};
    RefCounter visitor;
    // The plan comes from a temporary Plate and is used on another, so it must not depend on the
    // address of the object it was asked for.
    TypeOf<Plate>().FieldPlanOf(Plate()).VisitRefs(plate, visitor);
    // The pins come first, then the base's corner. Two pins refer to the same marker but are
    // separate slots, so both are listed.
    const std::vector<void*> expected{&plate.pins[0], &plate.pins[1], &plate.pins[2], &plate.corner};
    EXPECT_EQ(visitor.seen, expected);
}

TEST(FieldPlanTest, AnObjectOfAnotherClassIsRefused) {
    Shape shape;
    EXPECT_THROW(TypeOf<Plate>().FieldPlanOf(shape), std::invalid_argument);
    // A Plate is a Shape, yet it is refused too: the object must be of exactly the type asked, not
    // of a derived one.
    EXPECT_THROW(TypeOf<Shape>().FieldPlanOf(Plate()), std::invalid_argument);
}

}  // namespace
