#pragma once

#include <filesystem>

#include "ContentTestTypes.h"
#include "Engine/Content/ContentDatabase.h"
#include "Support/EngineTest.h"

// A test engine with a content database, on the fixtures folder unless told
// otherwise.
class ContentTest : public EngineTest {
protected:
    // Opens the database on `root`; with `applyProject` its project.json is
    // applied and its scenes listed.
    Engine::ContentDatabase& OpenContent(const std::filesystem::path& root = ContentTests::FixturesFolder(),
                                         bool applyProject = true) {
        Engine::ContentDatabase& database = Engine::ContentDatabase::Open(engine(), root);
        if (applyProject) database.LoadProject();
        return database;
    }
};
