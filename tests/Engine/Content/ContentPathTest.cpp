/*
 * Checks the functions that turn a content path into one canonical spelling or refuse it, and
 * those that take a file's kind and stem from its name. The paths are plain text here, so no
 * content folder is set up.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "Engine/Content/ContentPath.h"

namespace {

TEST(ContentPathTest, PathsAreMadeCanonicalOrRefused) {
    struct Case {
        std::string path;
        std::string normalized;  // empty: refused
    };
    // A path that climbs with ".." and ends at the content folder itself, such as templates/.., is
    // refused as well. The last row passes a length of 3, because the plain literal would end at
    // its zero byte and arrive as "a".
    const Case cases[] = {
        {"templates/Ball.template.json", "templates/Ball.template.json"},
        {"./templates//Ball.template.json", "templates/Ball.template.json"},
        {"templates/./x/Ball.template.json", "templates/x/Ball.template.json"},
        {"", ""},
        {".", ""},
        {"/etc/passwd", ""},
        {"../outside.asset.json", ""},
        {"templates/../../outside.asset.json", ""},
        {"templates/..", ""},
        {"templates\\Ball.template.json", ""},
        {std::string("a\0b", 3), ""},
    };
    for (const Case& c : cases) {
        if (c.normalized.empty()) {
            EXPECT_THROW(Engine::NormalizeContentPath(c.path), std::invalid_argument) << c.path;
        } else {
            EXPECT_EQ(Engine::NormalizeContentPath(c.path), c.normalized);
        }
    }
}

TEST(ContentPathTest, KindsAndStems) {
    EXPECT_TRUE(Engine::HasContentKind("a/Ball.template.json", Engine::ContentKind::Template));
    EXPECT_FALSE(Engine::HasContentKind("a/Ball.template.json", Engine::ContentKind::Asset));
    EXPECT_FALSE(Engine::HasContentKind("a/.template.json", Engine::ContentKind::Template)) << "a suffix is no name";
    // The stem drops the folders and the whole two-part suffix; the stem of a
    // std::filesystem::path would leave Level03.template.
    EXPECT_EQ(Engine::ContentStem("levels/Level03.template.json"), "Level03");
    EXPECT_EQ(Engine::ContentStem("Main.scene.json"), "Main");
}

}  // namespace
