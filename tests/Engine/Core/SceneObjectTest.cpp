/*
 * Checks how components are added to an object and found again, by concrete type or by an
 * interface they implement. The lookups cover one object, its descendants and its ancestors, and
 * compare marks to show both which components were found and in which order. Inactive objects
 * count only when the caller asks for them. The last test goes through the refusals of
 * AddComponent and confirms that they leave the object as it was.
 */
#include "Engine/Core/SceneObject.h"

#include <gtest/gtest.h>

#include "Engine/Core/ObjectTemplate.h"
#include "Engine/Core/Runtime.h"
#include "Engine/Core/Transform.h"
#include "Engine/Reflection/TypeBuilder.h"
#include "Support/EngineTest.h"

namespace CoreTests {

// Not a component itself, so a lookup by this type can succeed only through a component registered
// with it as an interface.
class IMarked {
public:
    virtual ~IMarked() = default;
    virtual int Mark() const = 0;
};

// The interface sits after the component base, at another address than the
// object's start.
class Marked : public Engine::ScriptedComponent, public IMarked {
public:
    int mark = 0;
    int Mark() const override { return mark; }
};

class Unmarked : public Engine::ScriptedComponent {};
class OnlyOne : public Engine::ScriptedComponent {};
class Unfinished : public Engine::ScriptedComponent {
public:
    virtual void Finish() = 0;
};

}  // namespace CoreTests

ENGINE_REGISTER_TYPE(CoreTests::IMarked, "CoreTests.IMarked");
ENGINE_REGISTER_TYPE(CoreTests::Marked, "CoreTests.Marked")
    .Base<Engine::ScriptedComponent>()
    .Interface<CoreTests::IMarked>();
ENGINE_REGISTER_TYPE(CoreTests::Unmarked, "CoreTests.Unmarked").Base<Engine::ScriptedComponent>();
// This setting is what makes a second OnlyOne on the same object an error.
ENGINE_REGISTER_TYPE(CoreTests::OnlyOne, "CoreTests.OnlyOne").Base<Engine::ScriptedComponent>().DisallowMultiple();
// Registered although its pure virtual Finish keeps it from being created, so AddComponent can be
// handed its type and has to refuse it.
ENGINE_REGISTER_TYPE(CoreTests::Unfinished, "CoreTests.Unfinished").Base<Engine::ScriptedComponent>();

namespace {

using CoreTests::IMarked;
using CoreTests::Marked;

class SceneObjectTest : public EngineTest {
protected:
    Marked& AddMarked(Engine::SceneObject& object, int mark) {
        Marked& marked = object.AddComponent<Marked>();
        marked.mark = mark;
        return marked;
    }
    std::vector<int> Marks(const std::vector<IMarked*>& found) {
        std::vector<int> marks;
        for (IMarked* each : found) marks.push_back(each->Mark());
        return marks;
    }
};

TEST_F(SceneObjectTest, LookupsByInterfaceGiveTheInterfacesAddressInComponentOrder) {
    Engine::SceneObject& object = Engine::SceneObject::Create("Object");
    object.AddComponent<CoreTests::Unmarked>();
    Marked& first = AddMarked(object, 1);
    AddMarked(object, 2);
    IMarked* found = object.GetComponent<IMarked>();
    ASSERT_NE(found, nullptr);
    // The cast moves the pointer to the IMarked part of the object. Returning the component's
    // start address instead would make the Mark call go through the wrong virtual table. The
    // reference to the first component also has to stay valid after the second is added.
    EXPECT_EQ(found, static_cast<IMarked*>(&first));
    EXPECT_EQ(found->Mark(), 1);
    EXPECT_EQ(Marks(object.GetComponents<IMarked>()), (std::vector<int>{1, 2}));
    EXPECT_EQ(object.GetComponent<CoreTests::OnlyOne>(), nullptr);
    EXPECT_EQ(first.GetComponent<Engine::Transform>(), &object.transform()) << "the transform is a component too";
}

// Root(10) -> A(20) -> A1(21, inactive)
//          -> B(30)
TEST_F(SceneObjectTest, LookupsInChildrenAreDepthFirstAndInParentNearestFirst) {
    Engine::SceneObject& root = Engine::SceneObject::Create("Root");
    AddMarked(root, 10);
    Engine::SceneObject& a = root.CreateChild("A");
    AddMarked(a, 20);
    Engine::SceneObject& a1 = a.CreateChild("A1");
    Marked& deepest = AddMarked(a1, 21);
    a1.SetActive(false);
    AddMarked(root.CreateChild("B"), 30);

    // A1 is inactive, so 21 is missing here; passing true brings it back between 20 and 30,
    // because A's subtree is finished before B is visited.
    EXPECT_EQ(Marks(root.GetComponentsInChildren<IMarked>()), (std::vector<int>{10, 20, 30}));
    EXPECT_EQ(Marks(root.GetComponentsInChildren<IMarked>(true)), (std::vector<int>{10, 20, 21, 30}));
    EXPECT_EQ(a.GetComponentInChildren<IMarked>()->Mark(), 20) << "the object itself comes first";
    // A1 is itself inactive and has no children, so nothing is left to find.
    EXPECT_EQ(a1.GetComponentInChildren<IMarked>(), nullptr);
    EXPECT_EQ(a1.GetComponentInChildren<IMarked>(true), static_cast<IMarked*>(&deepest));

    EXPECT_EQ(a1.GetComponentInParent<IMarked>()->Mark(), 20) << "an inactive object is skipped, not its parents";
    EXPECT_EQ(a1.GetComponentInParent<IMarked>(true)->Mark(), 21);
    // Child 1 is B; neither B nor Root carries an Unmarked, so the climb runs out and gives null.
    EXPECT_EQ(root.transform().GetChild(1).sceneObject().GetComponentInParent<CoreTests::Unmarked>(), nullptr);
}

TEST_F(SceneObjectTest, AddComponentRefusesWhatCannotBeAComponentOfThisObject) {
    struct Case {
        const Engine::Type& type;
        const char* message;
    };
    Engine::SceneObject& object = Engine::SceneObject::Create("Holder");
    object.AddComponent<CoreTests::OnlyOne>();
    // Each row meets a different refusal: a type that is no component, an abstract component, a
    // second transform, and a second copy of a single-use component.
    const Case cases[] = {
        {Engine::TypeOf<Engine::ObjectTemplate>(), "Engine.ObjectTemplate is not a component type that can be created"},
        {Engine::TypeOf<CoreTests::Unfinished>(), "CoreTests.Unfinished is not a component type that can be created"},
        {Engine::TypeOf<Engine::Transform>(), "Holder already has its transform"},
        {Engine::TypeOf<CoreTests::OnlyOne>(), "Holder already carries a CoreTests.OnlyOne, and an object can carry only one"},
    };
    for (const Case& c : cases) {
        try {
            object.AddComponent(c.type);
            ADD_FAILURE() << c.type.FullName() << " was added";
        } catch (const std::invalid_argument& error) {
            EXPECT_EQ(std::string(error.what()), std::string("AddComponent: ") + c.message);
        }
    }
    EXPECT_EQ(object.components().size(), 2u) << "the transform and the first OnlyOne";
}

}  // namespace
