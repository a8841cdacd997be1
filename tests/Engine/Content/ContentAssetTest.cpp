/*
 * Loads assets from a content folder, by path and by type through the resources folder, and checks
 * identity, field values and error reports. A database has to be opened first, since the resource
 * lookup goes through it.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "ContentTest.h"
#include "Engine/Content/Resources.h"
#include "Engine/Core/Runtime.h"

namespace {

using ContentTests::Tuning;

class ContentAssetTest : public ContentTest {};

TEST_F(ContentAssetTest, AnAssetIsReadOnceSharedAndOwnedByTheRuntime) {
    Engine::ContentDatabase& content = OpenContent();
    Tuning& tuning = content.LoadAsset<Tuning>("assets/Tuning.asset.json");
    // The path is normalised before the lookup, so "./" and the doubled slash lead to the same
    // cached object and not to a second copy.
    EXPECT_EQ(&content.LoadAsset("./assets//Tuning.asset.json"), &tuning);
    EXPECT_EQ(tuning.name(), "Tuning");
    EXPECT_EQ(tuning.path(), "assets/Tuning.asset.json");
    EXPECT_FLOAT_EQ(tuning.speed, 2.5f);
    EXPECT_EQ(tuning.count, 3);
    EXPECT_EQ(tuning.spawn.path(), "templates/Probe.template.json");
    EXPECT_EQ(tuning.validations, 1) << "OnValidate runs once the fields are set";
    const auto& assets = engine().assets();
    EXPECT_TRUE(std::any_of(assets.begin(), assets.end(), [&](const auto& owned) { return owned.get() == &tuning; }));
    // A cached asset is still checked against the requested type, and a mismatch throws.
    EXPECT_THROW(content.LoadAsset<Engine::ObjectTemplate>("assets/Tuning.asset.json"), Engine::ContentLoadError);
}

TEST_F(ContentAssetTest, ResourcesLoadAllFindsPackagedAssetsByType) {
    OpenContent();
    std::vector<Tuning*> found = Engine::Resources::LoadAll<Tuning>();
    ASSERT_EQ(found.size(), 1u);
    EXPECT_EQ(found[0]->path(), "resources/Packaged.asset.json");
    EXPECT_EQ(found[0]->count, 11);
    // Finding nothing of a type gives an empty list and no error.
    EXPECT_TRUE(Engine::Resources::LoadAll<Engine::ObjectTemplate>().empty());
}

TEST_F(ContentAssetTest, ARefusedResourceIsLoggedAndSkipped) {
    ContentTests::ContentFolder folder;
    folder.Write("resources/a/Good.asset.json", R"({"type": "ContentTests.Tuning"})");
    // The speed is text where a number is needed, so this asset is refused while the good one in
    // the subfolder still loads.
    folder.Write("resources/Broken.asset.json", R"({"type": "ContentTests.Tuning", "fields": {"speed": "fast"}})");
    folder.Write("resources/Notes.txt", "not content");
    OpenContent(folder.root(), false);
    std::vector<Tuning*> found = Engine::Resources::LoadAll<Tuning>();
    ASSERT_EQ(found.size(), 1u);
    EXPECT_EQ(found[0]->path(), "resources/a/Good.asset.json");
    // Exactly one entry: the text file is passed over without being reported.
    ASSERT_EQ(log().entries().size(), 1u);
    EXPECT_NE(log().entries()[0].message.find("resources/Broken.asset.json: /fields/speed: expected a number"),
              std::string::npos)
        << log().entries()[0].message;
}

TEST_F(ContentAssetTest, WithoutAContentDatabaseResourcesCannotBeLoaded) {
    // A missing database is an error in the caller, so it throws and does not return an empty
    // list.
    EXPECT_THROW(Engine::Resources::LoadAll<Tuning>(), std::logic_error);
}

}  // namespace
