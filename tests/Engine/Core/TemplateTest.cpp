/*
 * Builds object templates in code, instantiates them and checks that the copies are complete and
 * independent. The fixture's template mixes references to its own parts with references to things
 * outside, which a copy has to treat differently. Further tests cover placement under a parent,
 * typed template references loaded on demand, and scenes, which are themselves templates
 * instantiated by the scene manager. The journal shows which lifecycle hooks ran, so it has to be
 * empty before a template is copied.
 */
#include <gtest/gtest.h>

#include "Engine/Core/Runtime.h"
#include "Engine/Core/ObjectTemplate.h"
#include "Engine/Core/SceneManager.h"
#include "Engine/Core/TemplateRef.h"
#include "Engine/Core/Transform.h"
#include "Engine/Reflection/TypeBuilder.h"
#include "Recorder.h"
#include "Support/EngineTest.h"

namespace CoreTests {

// A plain struct rather than a component, so its reference is reached only through the list that
// holds it.
struct Link {
    Engine::Ref<Engine::Transform> target;
    int weight = 0;
};

// Carries one field of each kind a copy must handle: a plain value, a reference to a part, a list
// of structs holding references, and a reference to an asset.
class Linker : public Engine::ScriptedComponent {
public:
    int count = 0;
    Engine::Ref<Recorder> recorder;
    std::vector<Link> links;
    Engine::Ref<Engine::ObjectTemplate> outside;
};

}  // namespace CoreTests

ENGINE_REGISTER_TYPE(CoreTests::Link, "CoreTests.Link")
    .Field("target", &CoreTests::Link::target)
    .Field("weight", &CoreTests::Link::weight);
ENGINE_REGISTER_TYPE(CoreTests::Linker, "CoreTests.Linker")
    .Base<Engine::ScriptedComponent>()
    .Field("count", &CoreTests::Linker::count)
    .Field("recorder", &CoreTests::Linker::recorder)
    .Field("links", &CoreTests::Linker::links)
    .Field("outside", &CoreTests::Linker::outside);

namespace {

using CoreTests::Journal;
using CoreTests::Linker;
using CoreTests::Recorder;

class TemplateTest : public EngineTest {
protected:
    // The journal is shared by the whole process, so entries from earlier tests would otherwise
    // spoil the exact comparison below.
    TemplateTest() { Journal().clear(); }

    // Root (Linker) -> Child (Recorder), with the linker pointing at the child
    // and at an object outside the template.
    Engine::ObjectTemplate& MakeTemplate() {
        auto& templ = engine().CreateAsset<Engine::ObjectTemplate>("Linked");
        Engine::SceneObject& root = templ.CreateRoot("Root");
        root.transform().SetLocalPosition({1, 2, 3});
        Engine::SceneObject& child = root.CreateChild("Child");
        child.transform().SetLocalPosition({0, 1, 0});
        child.SetTag("Pin");
        child.SetLayer(5);
        // Created before the linker's fields are filled, since the linker points at it.
        Recorder& recorder = child.AddComponent<Recorder>();
        recorder.SetEnabled(false);
        Linker& linker = root.AddComponent<Linker>();
        linker.count = 7;
        linker.recorder = &recorder;
        // The first link points inside the template and must be redirected in a copy; the second
        // points outside and must stay as it is.
        linker.links = {{&child.transform(), 2}, {&outsider_->transform(), 3}};
        linker.outside = &templ;
        return templ;
    }

    // Initialised after the EngineTest base and before the constructor body, so it exists by the
    // time MakeTemplate links to it.
    Engine::SceneObject* outsider_ = &Engine::SceneObject::Create("Outsider");
};

TEST_F(TemplateTest, ACopyHasTheFieldsAndPointsInsideItself) {
    Engine::ObjectTemplate& templ = MakeTemplate();
    Engine::SceneObject& copy = Engine::Instantiate(templ);
    Linker* linker = copy.GetComponent<Linker>();
    ASSERT_NE(linker, nullptr);
    Engine::SceneObject& child = copy.transform().GetChild(0).sceneObject();
    EXPECT_EQ(linker->count, 7);
    EXPECT_EQ(linker->recorder.get(), child.GetComponent<Recorder>());
    ASSERT_EQ(linker->links.size(), 2u);
    EXPECT_EQ(linker->links[0].target.get(), &child.transform());
    EXPECT_EQ(linker->links[0].weight, 2);
    EXPECT_EQ(linker->links[1].target.get(), &outsider_->transform()) << "references outside stay";
    EXPECT_EQ(linker->outside.get(), &templ);
    EXPECT_EQ(child.tag(), "Pin");
    EXPECT_EQ(child.layer(), 5);
    EXPECT_FALSE(child.GetComponent<Recorder>()->enabled());
    // The journal was last cleared in the constructor, so this also shows that building the
    // template ran no hooks on its own recorder.
    EXPECT_EQ(Journal(), (std::vector<std::string>{"Child.Awake"})) << "a disabled copy wakes but is not enabled";
}

TEST_F(TemplateTest, InstantiateAtAPoseAndUnderAParent) {
    Engine::ObjectTemplate& templ = MakeTemplate();
    Engine::SceneObject& parent = Engine::SceneObject::Create("Parent");
    parent.transform().SetPosition({10, 0, 0});
    Engine::SceneObject& atOwnPose = Engine::Instantiate(templ, &parent.transform());
    // Without a given pose the template's local position counts from the parent: (10, 0, 0) + (1,
    // 2, 3) = (11, 2, 3).
    EXPECT_EQ(atOwnPose.transform().position(), Engine::Vector3(11, 2, 3));
    Engine::SceneObject& placed =
        Engine::Instantiate(templ, Engine::Vector3(0, 5, 0), Engine::Quaternion::Euler(0, 0, 90), &parent.transform());
    // A given position is in world space, so the parent's offset of 10 is not added.
    EXPECT_EQ(placed.transform().position(), Engine::Vector3(0, 5, 0));
    // The child's local (0, 1, 0) turned 90 degrees about z becomes (-1, 0, 0); adding (0, 5, 0)
    // gives (-1, 5, 0).
    EXPECT_EQ(placed.transform().GetChild(0).position(), Engine::Vector3(-1, 5, 0)) << "the child turns with it";
}

TEST_F(TemplateTest, TemplateRefChecksTheRootComponent) {
    Engine::ObjectTemplate& templ = MakeTemplate();
    Engine::TemplateRef<Linker> good(templ);
    Linker* linker = Engine::Instantiate(good);
    ASSERT_NE(linker, nullptr);
    EXPECT_EQ(linker->count, 7);
    // The only Recorder sits on the child, not on the root, so the check fails. The braces matter:
    // with parentheses the statement would declare a variable named templ.
    EXPECT_THROW(Engine::TemplateRef<Recorder>{templ}, std::runtime_error);
}

TEST_F(TemplateTest, TemplateRefLoadsByPathThroughTheLoader) {
    Engine::ObjectTemplate& templ = MakeTemplate();
    int loads = 0;
    // The loader captures locals by reference, so it must not be called once this test has
    // returned.
    engine().SetTemplateLoader([&](const std::string& path) -> Engine::ObjectTemplate& {
        ++loads;
        if (path != "templates/Linked.template.json") throw std::runtime_error("no such file " + path);
        return templ;
    });
    Engine::TemplateRef<Linker> byPath(std::string("templates/Linked.template.json"));
    EXPECT_EQ(byPath.Get(), &templ);
    EXPECT_EQ(byPath.Get(), &templ);
    EXPECT_EQ(loads, 1);
    // Constructing from a bad path does not throw; the error comes with the first Get.
    Engine::TemplateRef<Linker> missing(std::string("templates/Missing.template.json"));
    EXPECT_THROW(missing.Get(), std::runtime_error);
}

TEST_F(TemplateTest, LoadingASceneReplacesAllButPersistentObjects) {
    auto& first = engine().CreateAsset<Engine::ObjectTemplate>("First");
    first.CreateRoot("Keeper").AddComponent<Recorder>();
    first.CreateRoot("Temporary").AddComponent<Recorder>();
    auto& second = engine().CreateAsset<Engine::ObjectTemplate>("Second");
    second.CreateRoot("Newcomer").AddComponent<Recorder>();
    // The explicit return types make the loaders hand out the templates themselves instead of
    // copies, and give the last one, which only throws, a matching signature.
    engine().sceneManager().SetScenes(
        {{"First", [&]() -> const Engine::ObjectTemplate& { return first; }},
         {"Second", [&]() -> const Engine::ObjectTemplate& { return second; }},
         {"Broken", []() -> const Engine::ObjectTemplate& { throw std::runtime_error("bad file"); }}});
    // The fixture's pointer dangles from here on, so MakeTemplate must not be called later in this
    // test.
    Engine::DestroyImmediate(*outsider_);
    ASSERT_TRUE(engine().sceneManager().LoadNow(0));
    Engine::SceneObject* keeper = nullptr;
    for (Recorder* recorder : Engine::FindObjectsOfType<Recorder>()) {
        if (recorder->sceneObject().name() == "Keeper") keeper = &recorder->sceneObject();
    }
    ASSERT_NE(keeper, nullptr);
    Engine::DontDestroyOnLoad(*keeper);
    Journal().clear();
    Engine::SceneManager::LoadScene(1);
    EXPECT_EQ(Engine::SceneManager::ActiveSceneIndex(), 0) << "the load waits for the end of the frame";
    Tick();
    EXPECT_EQ(Engine::SceneManager::ActiveSceneIndex(), 1);
    std::vector<std::string> names;
    for (Recorder* recorder : Engine::FindObjectsOfType<Recorder>()) names.push_back(recorder->sceneObject().name());
    // Both templates still hold recorders of their own, so this list also shows that the search
    // leaves template contents out.
    EXPECT_EQ(names, (std::vector<std::string>{"Keeper", "Newcomer"}));
    EXPECT_FALSE(engine().sceneManager().LoadNow(2));
    EXPECT_TRUE(log().Contains(Engine::LogLevel::Error, "bad file"));
    EXPECT_EQ(Engine::FindObjectsOfType<Recorder>().size(), 2u) << "a failed load keeps the scene";
    // Three scenes have indices 0 to 2, so 3 is refused at the call rather than at the end of the
    // frame.
    EXPECT_THROW(Engine::SceneManager::LoadScene(3), std::out_of_range);
}

}  // namespace
