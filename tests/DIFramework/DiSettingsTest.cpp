/*
 * Checks where the container settings come from and how the pattern for baked modules is applied.
 * Without packaged settings the defaults hold; otherwise the tests open content first and then ask
 * for the shared instance, which loads it. The pattern is trimmed on loading and decides through
 * ShouldBeBaked which module names qualify.
 */
#include <gtest/gtest.h>

#include <string>

#include "DIFramework/DiSettings.h"
#include "Engine/Content/ContentDatabase.h"
#include "SettingsContent.h"
#include "Support/EngineTest.h"

using Kestrow::DIFramework::DiSettings;

class DiSettingsTest : public EngineTest {};

TEST_F(DiSettingsTest, WithoutPackagedSettingsTheDefaultsApply) {
    DiSettings* settings = nullptr;
    ASSERT_TRUE(DiSettings::TryGetInstance(settings));
    EXPECT_EQ(settings, &DiSettings::Instance()) << "the same instance is kept";
    EXPECT_TRUE(settings->ShowIconsInHierarchy());
    EXPECT_TRUE(settings->ShowMissingResolverWarnings());
    EXPECT_TRUE(settings->UseBakedData());
    EXPECT_FALSE(settings->BakeOnBuild());
    EXPECT_TRUE(settings->ShouldBeBaked("core"));
    // The default pattern is stricter than a prefix match: "core" qualifies, while "core-tests"
    // does not.
    EXPECT_FALSE(settings->ShouldBeBaked("core-tests"));
    EXPECT_FALSE(settings->ShouldBeBaked("difw"));
}

TEST_F(DiSettingsTest, ThePackagedSettingsAreLoadedFromTheResources) {
    DITests::OpenContentWithSettings(engine(), R"("_useBakedData": false, "_bakeOnBuild": true,
                                                  "_showIconsInHierarchy": false, "_bakedAssembliesRegex": "^game$")");
    const DiSettings& settings = DiSettings::Instance();
    EXPECT_FALSE(settings.UseBakedData());
    // The static shortcut has to agree with the value in the loaded instance.
    EXPECT_FALSE(DiSettings::UsesBakedData());
    EXPECT_TRUE(settings.BakeOnBuild());
    EXPECT_FALSE(settings.ShowIconsInHierarchy());
    // This field is absent from the packaged text, so it keeps its default.
    EXPECT_TRUE(settings.ShowMissingResolverWarnings());
    EXPECT_TRUE(settings.ShouldBeBaked("game"));
    EXPECT_FALSE(settings.ShouldBeBaked("core"));
}

TEST_F(DiSettingsTest, TheShippedSettingsUseBakedDataForTheGamesModule) {
    // The content directory of the source tree is opened here, so editing the shipped settings can
    // make this test fail.
    Engine::ContentDatabase::Open(engine(), std::filesystem::path(ELASTICA_SOURCE_DIR) / "content");
    const DiSettings& settings = DiSettings::Instance();
    EXPECT_TRUE(settings.UseBakedData());
    EXPECT_TRUE(settings.ShouldBeBaked("core"));
}

TEST_F(DiSettingsTest, EditingThePatternTrimsItsSurroundingWhiteSpace) {
    // In a raw string the \t and \n reach the JSON parser as escapes, which turns them into a real
    // tab and line break. Trimming then leaves "^core$".
    DITests::OpenContentWithSettings(engine(), R"("_bakedAssembliesRegex": " \t^core$ \n")");
    const DiSettings& settings = DiSettings::Instance();
    EXPECT_EQ(settings.BakedAssembliesRegex(), "^core$");
    EXPECT_TRUE(settings.ShouldBeBaked("core"));
}

TEST_F(DiSettingsTest, APatternOfWhiteSpaceOnlyBecomesEmpty) {
    DITests::OpenContentWithSettings(engine(), R"("_bakedAssembliesRegex": " \t ")");
    const DiSettings& settings = DiSettings::Instance();
    // Nothing but a space, a tab and a space is given, so trimming leaves an empty string and not
    // a pattern that matches blanks.
    EXPECT_EQ(settings.BakedAssembliesRegex(), "");
}
