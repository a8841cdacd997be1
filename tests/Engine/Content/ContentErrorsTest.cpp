/*
 * Feeds broken content files to the database and checks which errors come back. Cases builds a
 * table of small content folders, each with the path to load and the errors expected, and one
 * parameterised test runs once per row. The test writes the row's files to a scratch folder, loads
 * the path twice, catches the ContentLoadError and compares its errors with the row in order.
 * Afterwards it looks at the runtime to see that the refused file left nothing behind.
 */
#include <gtest/gtest.h>

#include <map>

#include "ContentTest.h"
#include "Engine/Core/ObjectTemplate.h"
#include "Engine/Core/Runtime.h"

namespace {

using Files = std::map<std::string, std::string>;

// The file and pointer must match exactly, while message needs only to occur somewhere in the real
// message. An empty pointer stands for an error about the file as a whole, as with invalid JSON.
struct Expected {
    std::string file;
    std::string pointer;
    std::string message;  // a part of the message
};

// One row of the table. The map in files goes from content path to file text, and load is the path
// whose suffix decides which loader the test calls. The list in errors must be complete and in the
// order reported, because the test compares by index.
struct ErrorCase {
    const char* name;
    Files files;
    std::string load;
    std::vector<Expected> errors;
};

// A component with a field of a kind, for brevity in the cases.
std::string WithFields(const std::string& fields, const std::string& children = "[]") {
    // The pieces are pasted in as they are, so both arguments must already be JSON. Fields of
    // {"count": "three"} put the wrong value at /components/0/fields/count, which is where the
    // pointers of the rows built with this helper come from.
    return R"({"components": [{"type": "ContentTests.Everything", "fields": )" + fields + R"(}], "children": )" +
           children + "}";
}

// A template whose root carries the component that the spawn field of ContentTests.Everything asks
// for.
const std::string kProbe = R"({"components": [{"type": "ContentTests.Probe"}]})";
// The counterpart to kProbe: it has a name but no components, so a reference that needs a Probe on
// the root must refuse it.
const std::string kBare = R"({"name": "Bare"})";

// Where files nest, the outer file's error comes first and the inner cause second. In
// NestingCycle, A is refused because of B, and B holds the cycle error with the whole chain A, B,
// A; AssetCycle has the same shape. NestingItself gives one error only, because the file that
// closes the cycle is also the one being loaded. The variant case reaches kBare through V, so the
// component check has to follow a root that is itself an instance.
std::vector<ErrorCase> Cases() {
    // Bytes count from 1 in JsonSyntax: the second comma in {"name": "A",, } is the 14th. In
    // DanglingRefDeepInAList the first pair resolves, so the pointer must carry index 1 of the
    // list. IntegerOutOfRange uses 3000000000, an integer that exceeds 2147483647, the largest
    // 32-bit signed value. EveryProblemOfAFile expects types, names and keys of the whole tree
    // ahead of the field values: /children/0/active comes before /components/0/fields/count. Its
    // missing name is reported at /children/0, as there is no key to point at.
    return {
        {"JsonSyntax", {{"templates/A.template.json", "{\"name\": \"A\",, }"}}, "templates/A.template.json",
         {{"templates/A.template.json", "", "invalid JSON at byte 14: parse error at line 1, column 14"}}},
        {"EmptyFile", {{"templates/A.template.json", ""}}, "templates/A.template.json",
         {{"templates/A.template.json", "", "invalid JSON at byte"}}},
        {"UnknownType", {{"templates/A.template.json", R"({"components": [{"type": "Nope.Missing"}]})"}},
         "templates/A.template.json", {{"templates/A.template.json", "/components/0/type", "unknown type \"Nope.Missing\""}}},
        {"NotAComponentType", {{"templates/A.template.json", R"({"components": [{"type": "ContentTests.Tuning"}]})"}},
         "templates/A.template.json",
         {{"templates/A.template.json", "/components/0/type", "ContentTests.Tuning is not a component type"}}},
        {"OneOfAKindTwice",
         {{"templates/A.template.json", R"({"components": [{"type": "ContentTests.Solo"}, {"type": "ContentTests.Solo"}]})"}},
         "templates/A.template.json", {{"templates/A.template.json", "/components/1/type", "can carry only one"}}},
        {"UnknownField", {{"templates/A.template.json", WithFields(R"({"cuont": 1})")}}, "templates/A.template.json",
         {{"templates/A.template.json", "/components/0/fields/cuont",
           "unknown field \"cuont\" of ContentTests.Everything"}}},
        {"UnknownObjectKey", {{"templates/A.template.json", R"({"children": [{"name": "B", "colour": 1}]})"}},
         "templates/A.template.json", {{"templates/A.template.json", "/children/0/colour", "unknown key \"colour\""}}},
        {"WrongValueType", {{"templates/A.template.json", WithFields(R"({"count": "three"})")}},
         "templates/A.template.json",
         {{"templates/A.template.json", "/components/0/fields/count", "expected an integer, not a string"}}},
        {"IntegerOutOfRange", {{"templates/A.template.json", WithFields(R"({"count": 3000000000})")}},
         "templates/A.template.json", {{"templates/A.template.json", "/components/0/fields/count", "outside"}}},
        {"VectorOfWrongSize", {{"templates/A.template.json", WithFields(R"({"v3": [1, 2]})")}},
         "templates/A.template.json", {{"templates/A.template.json", "/components/0/fields/v3", "expected 3 numbers"}}},
        {"EnumByUnknownName", {{"templates/A.template.json", WithFields(R"({"mood": "Happy"})")}},
         "templates/A.template.json",
         {{"templates/A.template.json", "/components/0/fields/mood",
           "\"Happy\" is not a ContentTests.Mood (Calm, Angry, Sleepy)"}}},
        {"LayerOutOfRange", {{"templates/A.template.json", R"({"layer": 32})"}}, "templates/A.template.json",
         {{"templates/A.template.json", "/layer", "layer 32 is outside 0 to 31"}}},
        {"UnknownTag", {{"templates/A.template.json", R"({"tag": "Nobody"})"}}, "templates/A.template.json",
         {{"templates/A.template.json", "/tag", "unknown tag \"Nobody\""}}},
        {"DanglingRef", {{"templates/A.template.json", WithFields(R"({"probe": {"ref": "Nowhere"}})")}},
         "templates/A.template.json",
         {{"templates/A.template.json", "/components/0/fields/probe", "no object at \"Nowhere\""}}},
        {"DanglingRefDeepInAList",
         {{"templates/A.template.json",
           R"({"children": [{"name": "Pin"}, {"name": "Band", "components": [{"type": "ContentTests.Everything",
               "fields": {"pairs": [{"Pin0": {"ref": "Pin"}}, {"Pin0": {"ref": "Pni"}}]}}]}]})"}},
         "templates/A.template.json",
         {{"templates/A.template.json", "/children/1/components/0/fields/pairs/1/Pin0", "no object at \"Pni\""}}},
        {"RefToAnObjectWithoutTheComponent",
         {{"templates/A.template.json", WithFields(R"({"probe": {"ref": "Leaf"}})", R"([{"name": "Leaf"}])")}},
         "templates/A.template.json",
         {{"templates/A.template.json", "/components/0/fields/probe", "\"Leaf\" carries no ContentTests.Probe"}}},
        {"DanglingAsset", {{"templates/A.template.json", WithFields(R"({"tuning": {"asset": "assets/Missing.asset.json"}})")}},
         "templates/A.template.json",
         {{"templates/A.template.json", "/components/0/fields/tuning/asset", "no such file: assets/Missing.asset.json"}}},
        {"AssetOfAnotherType",
         {{"templates/A.template.json", WithFields(R"({"tuning": {"template": "templates/P.template.json"}})")},
          {"templates/P.template.json", kProbe}},
         "templates/A.template.json",
         {{"templates/A.template.json", "/components/0/fields/tuning", "is not a ContentTests.Tuning"}}},
        {"PathOfTheWrongKind", {{"templates/A.template.json", WithFields(R"({"tuning": {"asset": "templates/A.template.json"}})")}},
         "templates/A.template.json",
         {{"templates/A.template.json", "/components/0/fields/tuning/asset", "is not an asset file (*.asset.json)"}}},
        {"PathOutsideTheContentFolder",
         {{"templates/A.template.json", R"({"children": [{"template": "../secrets/B.template.json"}]})"}},
         "templates/A.template.json",
         {{"templates/A.template.json", "/children/0/template", "leaves the content folder"}}},
        {"DanglingNestedTemplate", {{"templates/A.template.json", R"({"children": [{"template": "templates/B.template.json"}]})"}},
         "templates/A.template.json",
         {{"templates/A.template.json", "/children/0/template", "no such file: templates/B.template.json"}}},
        {"DanglingTemplateRef", {{"templates/A.template.json", WithFields(R"({"spawn": {"template": "templates/B.template.json"}})")}},
         "templates/A.template.json",
         {{"templates/A.template.json", "/components/0/fields/spawn/template", "no such file"}}},
        {"TemplateRootWithoutTheRequiredComponent",
         {{"templates/A.template.json", WithFields(R"({"spawn": {"template": "templates/Bare.template.json"}})")},
          {"templates/Bare.template.json", kBare}},
         "templates/A.template.json",
         {{"templates/A.template.json", "/components/0/fields/spawn/template",
           "the root of templates/Bare.template.json carries no ContentTests.Probe"}}},
        {"TemplateRootWithoutTheRequiredComponentThroughAVariant",
         {{"templates/A.template.json", WithFields(R"({"spawn": {"template": "templates/V.template.json"}})")},
          {"templates/V.template.json", R"({"template": "templates/Bare.template.json"})"},
          {"templates/Bare.template.json", kBare}},
         "templates/A.template.json",
         {{"templates/A.template.json", "/components/0/fields/spawn/template", "carries no ContentTests.Probe"}}},
        {"NestingCycle",
         {{"templates/A.template.json", R"({"children": [{"template": "templates/B.template.json"}]})"},
          {"templates/B.template.json", R"({"children": [{"template": "templates/A.template.json"}]})"}},
         "templates/A.template.json",
         {{"templates/A.template.json", "/children/0/template", "templates/B.template.json is refused"},
          {"templates/B.template.json", "/children/0/template",
           "reference cycle: templates/A.template.json -> templates/B.template.json -> templates/A.template.json"}}},
        {"NestingItself", {{"templates/A.template.json", R"({"template": "templates/A.template.json"})"}},
         "templates/A.template.json",
         {{"templates/A.template.json", "/template",
           "reference cycle: templates/A.template.json -> templates/A.template.json"}}},
        {"NestingATemplateWithErrors",
         {{"scenes/S.scene.json", R"({"objects": [{"name": "World", "children": [{"template": "templates/B.template.json"}]}]})"},
          {"templates/B.template.json", WithFields(R"({"flag": 1})")}},
         "scenes/S.scene.json",
         {{"scenes/S.scene.json", "/objects/0/children/0/template", "templates/B.template.json is refused"},
          {"templates/B.template.json", "/components/0/fields/flag", "expected true or false"}}},
        {"OverrideOfAMissingObject",
         {{"templates/A.template.json", R"({"template": "templates/P.template.json", "overrides": [{"path": "Nope", "active": false}]})"},
          {"templates/P.template.json", kProbe}},
         "templates/A.template.json",
         {{"templates/A.template.json", "/overrides/0/path", "no object at \"Nope\" in the instance"}}},
        {"BoundMethodWithParameters",
         {{"templates/A.template.json", WithFields(R"({"clicked": [{"target": {"ref": ""}, "method": "Take", "type": "ContentTests.Everything"}]})")}},
         "templates/A.template.json",
         {{"templates/A.template.json", "/components/0/fields/clicked/0/method", "takes parameters"}}},
        {"BoundMethodNotPublic",
         {{"templates/A.template.json", WithFields(R"({"clicked": [{"target": {"ref": ""}, "method": "Hidden", "type": "ContentTests.Everything"}]})")}},
         "templates/A.template.json",
         {{"templates/A.template.json", "/components/0/fields/clicked/0/method", "is not public"}}},
        {"AssetOfUnknownType", {{"assets/T.asset.json", R"({"type": "Nope.Config", "fields": {}})"}}, "assets/T.asset.json",
         {{"assets/T.asset.json", "/type", "unknown type \"Nope.Config\""}}},
        {"AssetRefusingItsValues", {{"assets/T.asset.json", R"({"type": "ContentTests.Tuning", "fields": {"speed": -1}})"}},
         "assets/T.asset.json",
         {{"assets/T.asset.json", "", "ContentTests.Tuning refused its values: the speed must not be negative"}}},
        {"AssetCycle",
         {{"assets/T.asset.json", R"({"type": "ContentTests.Tuning", "fields": {"next": {"asset": "assets/U.asset.json"}}})"},
          {"assets/U.asset.json", R"({"type": "ContentTests.Tuning", "fields": {"next": {"asset": "assets/T.asset.json"}}})"}},
         "assets/T.asset.json",
         {{"assets/T.asset.json", "/fields/next/asset", "assets/U.asset.json is refused"},
          {"assets/U.asset.json", "/fields/next/asset", "reference cycle: assets/T.asset.json -> assets/U.asset.json"}}},
        {"RefInAnAssetFile",
         {{"assets/T.asset.json", R"({"type": "ContentTests.Tuning", "fields": {"next": {"ref": "X"}}})"}},
         "assets/T.asset.json", {{"assets/T.asset.json", "/fields/next", "this file has none"}}},
        {"EveryProblemOfAFile",
         {{"templates/A.template.json",
           R"({"components": [{"type": "ContentTests.Everything", "fields": {"count": 1.5, "label": 2}}, {"type": "X.Y"}],
               "children": [{"active": "yes"}]})"}},
         "templates/A.template.json",
         {{"templates/A.template.json", "/components/1/type", "unknown type \"X.Y\""},
          {"templates/A.template.json", "/children/0", "an object needs a \"name\""},
          {"templates/A.template.json", "/children/0/active", "expected true or false"},
          {"templates/A.template.json", "/components/0/fields/count", "expected an integer, not a number"},
          {"templates/A.template.json", "/components/0/fields/label", "expected a string"}}},
    };
}

// GoogleTest finds this by argument-dependent lookup and prints the row's name for the parameter;
// without it the output would show the raw bytes of the struct.
void PrintTo(const ErrorCase& testCase, std::ostream* out) { *out << testCase.name; }

// ContentTest already brings the test base class, so only the parameter interface is added;
// TestWithParam would bring in that base a second time.
class ContentErrorsTest : public ContentTest, public ::testing::WithParamInterface<ErrorCase> {};

TEST_P(ContentErrorsTest, EachProblemIsOneErrorAndTheFileIsRefusedWhole) {
    const ErrorCase& testCase = GetParam();
    ContentTests::ContentFolder folder;
    for (const auto& [path, text] : testCase.files) folder.Write(path, text);
    // Written before the database opens the folder. An empty project declares no tags of its own,
    // so the tag "Nobody" in UnknownTag stays unknown.
    folder.Write("project.json", "{}");
    Engine::ContentDatabase& content = OpenContent(folder.root());

    // The second attempt must fail with the same errors as the first. A database that kept a
    // half-read file after the first refusal could hand it out here, or report fewer errors.
    for (int attempt = 0; attempt < 2; ++attempt) {
        // Declared outside the try block because the exception is gone once its handler ends, and
        // inside the loop so that each attempt starts empty.
        std::vector<Engine::ContentError> errors;
        try {
            if (testCase.load.ends_with(".asset.json")) {
                content.LoadAsset(testCase.load);
            } else if (testCase.load.ends_with(".scene.json")) {
                content.LoadScene(testCase.load);
            } else {
                content.LoadTemplate(testCase.load);
            }
            // Reached only when the load did not throw. It leaves the whole test, so a file
            // accepted once is not tried again.
            FAIL() << "the file was accepted";
        } catch (const Engine::ContentLoadError& error) {
            // Other exception types are not caught here, so they fail the test instead of counting
            // as a refusal.
            errors = error.errors();
        }
        // Must stop the test on a mismatch: the loop below uses one index for both lists and would
        // run past the end of a shorter expected list.
        ASSERT_EQ(errors.size(), testCase.errors.size()) << ::testing::PrintToString(errors.size()) << " errors:\n"
                                                         << [&] {
                                                                std::string all;
                                                                for (const auto& e : errors) all += e.ToString() + "\n";
                                                                return all;
                                                            }();
        for (std::size_t i = 0; i < errors.size(); ++i) {
            EXPECT_EQ(errors[i].file, testCase.errors[i].file) << errors[i].ToString();
            EXPECT_EQ(errors[i].pointer, testCase.errors[i].pointer) << errors[i].ToString();
            EXPECT_NE(errors[i].message.find(testCase.errors[i].message), std::string::npos)
                << errors[i].ToString() << "\nexpected to contain: " << testCase.errors[i].message;
        }
    }
    // Only the loaded path is looked for. A sound file it names, such as P.template.json in
    // AssetOfAnotherType, may stay among the assets.
    for (const auto& asset : engine().assets()) {
        EXPECT_NE(asset->path(), testCase.load) << "nothing of a refused file is kept";
    }
    // A refused scene or template must not leave part of its tree alive, such as the World object
    // in NestingATemplateWithErrors.
    EXPECT_EQ(engine().SceneObjectCount(), 0u);
}

// The row's name becomes the end of the test's name, so GoogleTest requires it to be unique and
// made of letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Content, ContentErrorsTest, ::testing::ValuesIn(Cases()),
                         [](const ::testing::TestParamInfo<ErrorCase>& info) { return std::string(info.param.name); });

}  // namespace
