/*
 * Runs the content checker over whole folders and compares its findings. A test points
 * Engine::CheckContent at a real folder or sets up a small scratch one, and except where the
 * project file is missing, Lines joins the returned errors into one string to compare. That string
 * keeps the errors in the order returned, so the tests pin the order of the walk as well as the
 * messages.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "ContentTest.h"
#include "Engine/Content/ContentCheck.h"
#include "Engine/Core/Runtime.h"

namespace {

class ContentCheckTest : public ContentTest {};

// Gives one line per problem, so no problems means an empty string, and a failed comparison prints
// the problems themselves.
std::string Lines(const std::vector<Engine::ContentError>& problems) {
    std::string text;
    for (const Engine::ContentError& problem : problems) text += problem.ToString() + "\n";
    return text;
}

TEST_F(ContentCheckTest, TheShippedContentAndTheFixturesHaveNoProblems) {
    EXPECT_EQ(Lines(Engine::CheckContent(std::filesystem::path(ELASTICA_SOURCE_DIR) / "content")), "");
    EXPECT_EQ(Lines(Engine::CheckContent(ContentTests::FixturesFolder())), "");
}

TEST_F(ContentCheckTest, EveryReachableFileIsCheckedInAScratchRuntime) {
    ContentTests::ContentFolder folder;
    folder.Write("project.json", R"({"scenes": ["scenes/S.scene.json"], "tags": ["Pin"]})");
    folder.Write("scenes/S.scene.json", R"({"objects": [{"name": "Level", "tag": "Pin",
        "children": [{"template": "templates/Nested.template.json"}]}]})");
    // The wrong count must not stop the walk: the spawn field beside it still leads to Lazy, whose
    // child leads on to Lazier.
    folder.Write("templates/Nested.template.json", R"({"components": [{"type": "ContentTests.Everything",
        "fields": {"count": true, "spawn": {"template": "templates/Lazy.template.json"}}}]})");
    folder.Write("templates/Lazy.template.json", R"({"components": [{"type": "ContentTests.Probe"}],
        "children": [{"name": "Deep", "components": [{"type": "ContentTests.Everything",
            "fields": {"spawn": {"template": "templates/Lazier.template.json"}}}]}]})");
    // Two TemplateRefs away from the nested file, so its misspelt field is found only if the
    // checker reads each named template in full.
    folder.Write("templates/Lazier.template.json", R"({"components": [{"type": "ContentTests.Probe", "fields": {"valeu": 1}}]})");
    // No file here names this one, yet its error is expected, so files under resources are
    // starting points of the walk like the listed scenes.
    folder.Write("resources/R.asset.json", R"({"type": "ContentTests.Tuning", "fields": {"count": "many"}})");
    // If the checker read this file, its broken JSON would add a line to the expected text.
    folder.Write("templates/Unused.template.json", "not even JSON");

    const std::size_t assetsBefore = engine().assets().size();
    const std::vector<Engine::ContentError> problems = Engine::CheckContent(folder.root());
    EXPECT_EQ(Lines(problems),
              "scenes/S.scene.json: /objects/0/children/0/template: templates/Nested.template.json is refused because "
              "of its errors\n"
              "templates/Nested.template.json: /components/0/fields/count: expected an integer, not a boolean\n"
              "resources/R.asset.json: /fields/count: expected an integer, not a string\n"
              "templates/Lazier.template.json: /components/0/fields/valeu: unknown field \"valeu\" of "
              "ContentTests.Probe\n")
        << "the nested file's errors appear once, templates named by TemplateRefs are followed, unreachable files "
           "are not read";
    EXPECT_EQ(&Engine::Current(), &engine()) << "the check ran in its own runtime";
    EXPECT_EQ(engine().assets().size(), assetsBefore);
}

TEST_F(ContentCheckTest, ATemplateNestingAnAssetIsRefusedAlsoOnceTheAssetIsLoaded) {
    ContentTests::ContentFolder folder;
    folder.Write("project.json", R"({"scenes": ["scenes/S.scene.json"]})");
    // The first object loads the asset; the second names a template whose
    // root is that asset, which must not be taken for a template.
    folder.Write("scenes/S.scene.json", R"({"objects": [
        {"name": "A", "components": [{"type": "ContentTests.Everything", "fields": {"tuning": {"asset": "assets/T.asset.json"}}}]},
        {"name": "B", "components": [{"type": "ContentTests.Everything",
            "fields": {"spawn": {"template": "templates/Confused.template.json"}}}]}]})");
    folder.Write("assets/T.asset.json", R"({"type": "ContentTests.Tuning"})");
    // A template key at the top makes the asset the root itself. The one expected error is about
    // the path's suffix, so it has to come out the same although the asset is already in memory.
    folder.Write("templates/Confused.template.json", R"({"template": "assets/T.asset.json"})");
    EXPECT_EQ(Lines(Engine::CheckContent(folder.root())),
              "templates/Confused.template.json: /template: \"assets/T.asset.json\" is not a template file "
              "(*.template.json)\n");
}

TEST_F(ContentCheckTest, AMissingProjectFileIsAProblem) {
    ContentTests::ContentFolder folder;
    const std::vector<Engine::ContentError> problems = Engine::CheckContent(folder.root());
    ASSERT_EQ(problems.size(), 1u);
    EXPECT_EQ(problems[0].file, "project.json");
}

}  // namespace
