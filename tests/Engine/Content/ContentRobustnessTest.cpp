/*
 * Throws damaged text at the template loader and checks that each piece either builds or is
 * refused with errors. Feed does the work: it loads one text under a new path, instantiates and
 * destroys the result, and counts it in built_ or refused_. The tests feed it cut-off text, random
 * byte changes and very deep nesting, then compare the counters.
 */
#include <gtest/gtest.h>

#include <random>

#include "ContentTest.h"
#include "Engine/Core/ObjectTemplate.h"
#include "Engine/Core/Runtime.h"
#include "Engine/Core/SceneObject.h"

namespace {

// A list field given arrays nested `depth` deep.
std::string WithDeepList(int depth) {
    return R"({"components": [{"type": "ContentTests.Everything", "fields": {"numbers": )" + std::string(depth, '[') +
           std::string(depth, ']') + "}}]}";
}

class ContentRobustnessTest : public ContentTest {
protected:
    // Loads the text as a new template file: it must give a tree with one
    // root (which instantiates), or refuse with errors; nothing else.
    void Feed(const std::string& text) {
        // The counter gives each text a path of its own, so no case can meet what an earlier one
        // loaded.
        const std::string path = "fuzz/Case" + std::to_string(cases_++) + ".template.json";
        try {
            // LoadText returns a base type; the cast holds because the path ends in
            // .template.json.
            auto& templ = static_cast<Engine::ObjectTemplate&>(content_.LoadText(path, text));
            ASSERT_EQ(templ.roots().size(), 1u) << text;
            Engine::DestroyImmediate(Engine::Instantiate(templ));
            ++built_;
        } catch (const Engine::ContentLoadError& error) {
            ASSERT_FALSE(error.errors().empty()) << text;
            for (const Engine::ContentError& problem : error.errors()) ASSERT_FALSE(problem.message.empty()) << text;
            ++refused_;
        }
    }

    Engine::ContentDatabase& content_ = OpenContent();
    int cases_ = 0;
    int built_ = 0;
    int refused_ = 0;
};

TEST_F(ContentRobustnessTest, EveryPrefixOfAValidTemplateIsRefusedCleanly) {
    const std::string valid = ContentTests::ReadFile(ContentTests::FixturesFolder() / "templates/Everything.template.json");
    for (std::size_t length = 0; length < valid.size(); ++length) Feed(valid.substr(0, length));
    Feed(valid);
    // White space after the last brace can be cut without harm, so those prefixes build too. With
    // one trailing newline in 10 bytes, the last other character is at index 8 and 10 - 1 - 8 = 1,
    // so two builds are expected: the 9-byte prefix and the whole text.
    const int trailingWhiteSpace = static_cast<int>(valid.size() - 1 - valid.find_last_not_of(" \n"));
    EXPECT_EQ(built_, 1 + trailingWhiteSpace) << "only the whole text (less trailing white space) builds";
}

TEST_F(ContentRobustnessTest, RandomByteChangesGiveATreeOrErrorsNeverACrash) {
    const std::string valid = ContentTests::ReadFile(ContentTests::FixturesFolder() / "templates/Everything.template.json");
    const std::string bytes = "{}[]\":,0123456789.-+eE/\\ \n\tabcxyzACTPnul\x01\x7f\xc3\xff";
    std::mt19937 random(20240611);
    std::uniform_int_distribution<std::size_t> position(0, valid.size() - 1);
    std::uniform_int_distribution<std::size_t> replacement(0, bytes.size() - 1);
    std::uniform_int_distribution<int> operation(0, 2);
    for (int i = 0; i < 3000; ++i) {
        // Each round changes a fresh copy in one place, so changes do not add up and the position
        // drawn for the original text is in range.
        std::string mutated = valid;
        const std::size_t at = position(random);
        switch (operation(random)) {
            case 0: mutated[at] = bytes[replacement(random)]; break;
            case 1: mutated.erase(at, 1); break;
            default: mutated.insert(mutated.begin() + static_cast<std::ptrdiff_t>(at), bytes[replacement(random)]);
        }
        Feed(mutated);
    }
    EXPECT_GT(built_, 0);
    EXPECT_GT(refused_, 0);
}

TEST_F(ContentRobustnessTest, DeepNestingIsRefusedWithoutExhaustingTheStack) {
    std::string deepChildren = "{}";
    for (int i = 0; i < 2000; ++i) deepChildren = R"({"name": "N", "children": [)" + deepChildren + "]}";
    const std::string deepArrays = std::string(200000, '[') + std::string(200000, ']');
    const std::string deepFields = WithDeepList(100000);
    for (const std::string& text : {deepChildren, deepArrays, deepFields}) Feed(text);
    // Counting all three also shows that each call came back, where a stack overflow would have
    // ended the process.
    EXPECT_EQ(refused_, 3);
}

}  // namespace
