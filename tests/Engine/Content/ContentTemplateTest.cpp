/*
 * Loads sound templates, assets and a scene and checks what comes out of them. The database turns
 * a file or a given text into an ObjectTemplate holding a prototype tree that never wakes, and
 * Instantiate makes live copies of that tree. The tests follow values and references through both
 * steps: plain fields, references inside the tree, shared assets, nested instances with overrides,
 * and TemplateRefs, which are loaded on first use. Addresses are compared to tell a shared object
 * from a copy.
 */
#include <gtest/gtest.h>

#include "ContentTest.h"
#include "Engine/Core/ObjectTemplate.h"
#include "Engine/Core/Runtime.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/Core/Transform.h"
#include "Engine/Reflection/Type.h"

namespace {

using ContentTests::Everything;
using ContentTests::Probe;
using ContentTests::Solo;
using ContentTests::Tuning;

class ContentTemplateTest : public ContentTest {
protected:
    Engine::ContentDatabase& content_ = OpenContent();
};

// Goes one step down by position among the siblings. The caller must pass an index that exists.
Engine::SceneObject& Child(const Engine::SceneObject& object, int index) {
    return object.transform().GetChild(index).sceneObject();
}

TEST_F(ContentTemplateTest, ATemplateWithEveryKindOfFieldLoadsItsValues) {
    Engine::ObjectTemplate& templ = content_.LoadTemplate("templates/Everything.template.json");
    EXPECT_EQ(templ.path(), "templates/Everything.template.json");
    Engine::SceneObject& root = templ.root();
    // The tree is three deep: the root, its child Target and an inactive leaf under that.
    // References below are compared with these objects.
    Engine::SceneObject& target = Child(root, 0);
    Engine::SceneObject& leaf = Child(target, 0);
    EXPECT_TRUE(root.IsPrototype());
    EXPECT_EQ(root.name(), "Everything") << "a template root is named after its file";
    EXPECT_EQ(root.tag(), "Pin");
    EXPECT_EQ(root.layer(), 8);
    EXPECT_EQ(root.transform().localPosition(), Engine::Vector3(1, 2, 3));
    EXPECT_EQ(root.transform().localRotation(), Engine::Quaternion::Euler(0, 90, 0));
    EXPECT_EQ(root.transform().localScale(), Engine::Vector3(2, 2, 2));
    EXPECT_EQ(target.name(), "Target");
    EXPECT_FALSE(leaf.activeSelf());

    const Everything* e = root.GetComponent<Everything>();
    ASSERT_NE(e, nullptr);
    Probe* targetProbe = target.GetComponent<Probe>();
    // The pointer must be real before the comparisons below, or a null reference would match a
    // missing component.
    ASSERT_NE(targetProbe, nullptr);
    EXPECT_TRUE(e->flag);
    EXPECT_EQ(e->count, -42);
    EXPECT_FLOAT_EQ(e->ratio, 0.25f);
    EXPECT_EQ(e->label, "Hello, \"world\"");
    EXPECT_EQ(e->mood, ContentTests::Mood::Angry);
    EXPECT_EQ(e->v2, Engine::Vector2(1, 2));
    EXPECT_EQ(e->v3, Engine::Vector3(1, 2, 3));
    EXPECT_EQ(e->v4, Engine::Vector4(1, 2, 3, 4));
    EXPECT_EQ(e->turn, Engine::Quaternion::Euler(0, 0, 90));
    EXPECT_EQ(e->tint, Engine::Color(0.5f, 0.25f, 1, 0.75f));
    EXPECT_EQ(e->tint32, Engine::Color32(255, 128, 0, 192));
    EXPECT_EQ(e->area, Engine::Rect(1, 2, 30, 40));
    EXPECT_EQ(e->probe.get(), targetProbe) << "a ref to an object gives its first component of the field's type";
    EXPECT_EQ(e->object.get(), &leaf);
    EXPECT_EQ(e->spot.get(), &root.transform()) << "\".\" is the root";
    // Loading the same path again must give the very object the field points to, so the address
    // comparison shows that the database keeps one asset per path.
    EXPECT_EQ(e->tuning.get(), &content_.LoadAsset<Tuning>("assets/Tuning.asset.json"));
    EXPECT_EQ(e->prefab.get(), &content_.LoadTemplate("templates/Probe.template.json"));
    // A TemplateRef carries the path, unlike the prefab field above, which already points at the
    // loaded template.
    EXPECT_EQ(e->spawn.path(), "templates/Probe.template.json");
    EXPECT_EQ(e->pair.Pin0.get(), &target.transform());
    EXPECT_EQ(e->pair.Pin1.get(), nullptr);
    EXPECT_EQ(e->pair.weight, 3);
    EXPECT_EQ(e->numbers, (std::vector<int>{1, 2, 3}));
    ASSERT_EQ(e->pairs.size(), 2u);
    EXPECT_EQ(e->pairs[0].Pin0.get(), &target.transform());
    EXPECT_EQ(e->pairs[0].Pin1.get(), &leaf.transform());
    EXPECT_EQ(e->pairs[0].weight, 1);
    EXPECT_EQ(e->pairs[1].Pin0.get(), nullptr);
    EXPECT_EQ(e->pairs[1].weight, 2);
    EXPECT_EQ(e->names, (std::vector<std::string>{"a", "b"}));
    ASSERT_EQ(e->probes.size(), 2u);
    EXPECT_EQ(e->probes[0].get(), targetProbe);
    EXPECT_EQ(e->probes[1].get(), nullptr);
    ASSERT_EQ(e->clicked.BoundCalls().size(), 1u);
    EXPECT_EQ(e->clicked.BoundCalls()[0].target.get(), targetProbe);
    EXPECT_EQ(e->clicked.BoundCalls()[0].method->Name(), "Restart");
    EXPECT_FALSE(targetProbe->enabled());
    EXPECT_EQ(targetProbe->value, 7);
    EXPECT_EQ(targetProbe->other.get(), targetProbe);
    EXPECT_FALSE(targetProbe->awakened) << "a template never wakes";
}

TEST_F(ContentTemplateTest, ACopyOfAFileTemplateIsLiveAndPointsIntoItself) {
    Engine::ObjectTemplate& templ = content_.LoadTemplate("templates/Everything.template.json");
    Engine::SceneObject& copy = Engine::Instantiate(templ);
    EXPECT_FALSE(copy.IsPrototype());
    Everything* e = copy.GetComponent<Everything>();
    ASSERT_NE(e, nullptr);
    Engine::SceneObject& target = Child(copy, 0);
    Probe* probe = target.GetComponent<Probe>();
    // References that stay within the tree must lead to the copy's own objects. If they still
    // pointed into the template, using them would reach the prototype.
    EXPECT_EQ(e->probe.get(), probe);
    EXPECT_EQ(e->pair.Pin0.get(), &target.transform());
    EXPECT_EQ(e->pairs[0].Pin1.get(), &Child(target, 0).transform());
    EXPECT_EQ(probe->other.get(), probe);
    EXPECT_EQ(e->tuning.get(), &content_.LoadAsset<Tuning>("assets/Tuning.asset.json")) << "assets are shared";
    EXPECT_TRUE(probe->awakened) << "a disabled component on an active object wakes";
    EXPECT_FALSE(probe->isActiveAndEnabled());
    // Invoke runs the bound Restart on the copy's target. The counts of 1 in the copy and 0 in the
    // template show that the call's target was moved over along with the fields.
    e->clicked.Invoke();
    EXPECT_EQ(probe->restarts, 1);
    EXPECT_EQ(templ.root().transform().GetChild(0).sceneObject().GetComponent<Probe>()->restarts, 0);

    // Instantiating this TemplateRef gives the Probe on the new object's root, not the object
    // itself.
    Probe* spawned = Engine::Instantiate(e->spawn);
    ASSERT_NE(spawned, nullptr) << "the TemplateRef loads its template through the database";
    EXPECT_EQ(spawned->value, 5);
    EXPECT_EQ(e->spawn.Get(), &content_.LoadTemplate("templates/Probe.template.json"));
}

TEST_F(ContentTemplateTest, SceneListedInTheProjectBuildsWithNestedInstancesAndOverrides) {
    ASSERT_EQ(engine().sceneManager().SceneCount(), 1);
    EXPECT_EQ(engine().sceneManager().GetScene(0).name, "Main");
    ASSERT_TRUE(engine().sceneManager().LoadNow(0));
    Probe* first = nullptr;
    Probe* second = nullptr;
    // The nested template's Tip child carries a Probe as well, so the two wanted ones are picked
    // by the name of their object.
    for (Probe* probe : Engine::FindObjectsOfType<Probe>(true)) {
        if (probe->sceneObject().name() == "First") first = probe;
        if (probe->sceneObject().name() == "Second") second = probe;
    }
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(first->value, 9);
    EXPECT_EQ(first->other.get(), second) << "an override may point at an object later in the file";
    EXPECT_EQ(first->transform().localPosition(), Engine::Vector3(5, 0, 0));
    EXPECT_FALSE(Child(first->sceneObject(), 0).activeSelf());
    EXPECT_EQ(second->value, 5);
    EXPECT_TRUE(Child(second->sceneObject(), 0).activeSelf());
    Everything* hud = Engine::FindObjectOfType<Everything>();
    ASSERT_NE(hud, nullptr);
    // The call bound in the scene must reach the probe inside the nested instance.
    hud->clicked.Invoke();
    EXPECT_EQ(first->restarts, 1);

    const Engine::ObjectTemplate& nested = content_.LoadTemplate("templates/Probe.template.json");
    EXPECT_EQ(nested.root().GetComponent<Probe>()->value, 5) << "overrides change the copy, not the template";
    EXPECT_TRUE(Child(nested.root(), 0).activeSelf());
}

TEST_F(ContentTemplateTest, AnInstanceAtTheRootMakesAVariantWithAddedPartsAndOverrides) {
    // LoadText takes the content as if it stood at that path. The name, layer, Solo and Extra are
    // applied to the instance itself, while the override reaches down to Tip, an object that comes
    // from Probe.template.json. The cast holds because the path has a template's suffix.
    auto& variant = static_cast<Engine::ObjectTemplate&>(content_.LoadText("templates/Big.template.json", R"({
        "template": "templates/Probe.template.json", "name": "Big", "layer": 3,
        "components": [{"type": "ContentTests.Solo"}],
        "children": [{"name": "Extra"}],
        "overrides": [{"path": "Tip", "type": "ContentTests.Probe", "enabled": false, "fields": {"value": 2}}]
    })"));
    Engine::SceneObject& root = variant.root();
    EXPECT_EQ(root.name(), "Big");
    EXPECT_EQ(root.layer(), 3);
    EXPECT_EQ(root.GetComponent<Probe>()->value, 5);
    EXPECT_NE(root.GetComponent<Solo>(), nullptr);
    auto& unnamed = static_cast<Engine::ObjectTemplate&>(
        content_.LoadText("templates/Small.template.json", R"({"template": "templates/Probe.template.json"})"));
    EXPECT_EQ(unnamed.root().name(), "Small") << "a template's root is named after its file";
    // Tip comes with the nested template and keeps index 0; the added child follows at 1.
    ASSERT_EQ(root.transform().childCount(), 2);
    EXPECT_EQ(Child(root, 0).GetComponent<Probe>()->value, 2);
    EXPECT_FALSE(Child(root, 0).GetComponent<Probe>()->enabled());
    EXPECT_EQ(Child(root, 1).name(), "Extra");
}

TEST_F(ContentTemplateTest, ATemplateMayNameItselfThroughATemplateRef) {
    auto& ball = static_cast<Engine::ObjectTemplate&>(content_.LoadText("templates/Ball.template.json", R"({
        "components": [{"type": "ContentTests.Probe"},
                       {"type": "ContentTests.Everything", "fields": {"spawn": {"template": "templates/Ball.template.json"}}}]
    })"));
    // Ball inside itself as a nested template would be a reference cycle. The spawn field only
    // names the path, so the load ends, and a copy can make the next one when asked.
    Everything* copy = Engine::Instantiate(ball).GetComponent<Everything>();
    Probe* next = Engine::Instantiate(copy->spawn);
    ASSERT_NE(next, nullptr);
    EXPECT_EQ(copy->spawn.Get(), &ball);
}

using TemplateRefLoadingTest = ContentTest;

TEST_F(TemplateRefLoadingTest, ATemplateReadsItsTemplateOnlyWhenFirstUsed) {
    // The named template's root is fine, so the reference passes its check;
    // the problem further down shows only when the template is read.
    ContentTests::ContentFolder folder;
    folder.Write("project.json", "{}");
    folder.Write("templates/Launcher.template.json", R"({"components": [{"type": "ContentTests.Everything",
        "fields": {"spawn": {"template": "templates/Flawed.template.json"}}}]})");
    folder.Write("templates/Flawed.template.json", R"({"components": [{"type": "ContentTests.Probe"}],
        "children": [{"name": "Tip", "components": [{"type": "ContentTests.Probe", "fields": {"valeu": 1}}]}]})");
    Engine::ContentDatabase& content = OpenContent(folder.root());
    const Everything* launcher = content.LoadTemplate("templates/Launcher.template.json").root().GetComponent<Everything>();
    ASSERT_NE(launcher, nullptr);
    EXPECT_TRUE(content.Problems().empty()) << "the named template was not read yet";
    // Get is what finally loads the template, so the errors surface here, at the place of use, and
    // carry the name of the flawed file rather than the launcher's.
    try {
        (void)launcher->spawn.Get();
        ADD_FAILURE() << "the flawed template loaded";
    } catch (const Engine::ContentLoadError& error) {
        ASSERT_EQ(error.errors().size(), 1u);
        EXPECT_EQ(error.errors()[0].ToString(), "templates/Flawed.template.json: /children/0/components/0/fields/valeu: "
                                                "unknown field \"valeu\" of ContentTests.Probe");
    }
}

TEST_F(ContentTemplateTest, ValuesHaveAlternativeForms) {
    // Colours with three numbers become opaque: alpha turns into 1 for tint and 255 for tint32.
    // Four numbers for turn are the quaternion's x, y, z and w, and with z = w = 0.70710678, the
    // sine and cosine of 45 degrees, they make a turn of 90 degrees about z. The integer 3 is
    // accepted for the floating-point ratio.
    auto& templ = static_cast<Engine::ObjectTemplate&>(content_.LoadText("templates/Forms.template.json", R"({
        "components": [{"type": "ContentTests.Everything", "fields": {
            "tint": [1, 0, 0], "tint32": [1, 2, 3], "turn": [0, 0, 0.70710678, 0.70710678], "ratio": 3}}]
    })"));
    const Everything* e = templ.root().GetComponent<Everything>();
    EXPECT_EQ(e->tint, Engine::Color(1, 0, 0, 1));
    EXPECT_EQ(e->tint32, Engine::Color32(1, 2, 3, 255));
    EXPECT_EQ(e->turn, Engine::Quaternion::Euler(0, 0, 90));
    EXPECT_FLOAT_EQ(e->ratio, 3);
}

TEST_F(ContentTemplateTest, RectObjectsGetARectTransformWithItsFields) {
    const std::string text = R"({"rect": {"position": [4, 5, 0], "sizeDelta": [100, 50]}, "children": [{"name": "Label", "rect": {}}]})";
    // The type is looked up by name because it may not be registered in this build, in which case
    // the test expects a refusal that names it.
    const Engine::Type* rectType = Engine::Type::TryFind("Engine.RectTransform");
    if (rectType == nullptr) {
        try {
            content_.LoadText("templates/Panel.template.json", text);
            ADD_FAILURE() << "a UI object needs Engine.RectTransform";
        } catch (const Engine::ContentLoadError& error) {
            EXPECT_NE(std::string(error.what()).find("Engine.RectTransform"), std::string::npos) << error.what();
        }
        return;
    }
    auto& panel = static_cast<Engine::ObjectTemplate&>(content_.LoadText("templates/Panel.template.json", text));
    Engine::Transform& transform = panel.root().transform();
    // The rect key must replace the plain Transform, so the exact type is compared and not just
    // the values.
    EXPECT_EQ(&transform.GetType(), rectType);
    EXPECT_EQ(transform.localPosition(), Engine::Vector3(4, 5, 0));
    // Read through reflection, which needs only the field's name and not the C++ class of the rect
    // type.
    EXPECT_EQ(rectType->FindField("sizeDelta")->Get<Engine::Vector2>(transform), Engine::Vector2(100, 50));
    // An empty rect object is enough to ask for the type; its values are optional.
    EXPECT_EQ(&Child(panel.root(), 0).transform().GetType(), rectType);
}

}  // namespace
