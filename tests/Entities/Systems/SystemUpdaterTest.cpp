// An updater drives the systems of its entity's hierarchy:
//   Hero [CachedEntity, SystemUpdater, Boot "boot", Walk "walk"]
//     Legs [Fall "fall", Look "look"]
//     Spare (inactive) [Boot "spare boot", Walk "spare walk"]
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "Engine/Core/SceneObject.h"
#include "Engine/Core/Time.h"
#include "Engine/Reflection/TypeBuilder.h"
#include "Entities/CachedEntity.h"
#include "Entities/Systems/Execute/ExecuteSystemComponentBase.h"
#include "Entities/Systems/Init/InitSystemComponentBase.h"
#include "Entities/Systems/SystemUpdater.h"
#include "Entities/Systems/SystemsExtensions.h"
#include "Support/EngineTest.h"

namespace EntitiesTests::Updater {

using Kestrow::Entities::IEntity;
namespace Execute = Kestrow::Entities::Systems::Execute;

// Every system writes "<label>:<kind>" to one shared journal.
inline std::vector<std::string> journal;
// Each execute adds one delta next to its journal line, while an init adds none. The n-th delta
// belongs to the n-th execute line only as long as both lists are cleared together.
inline std::vector<float> deltas;

// Adds the same two fields to whichever system base is given. The entity pointer stays null until
// the system first runs, so it also tells whether it ran.
template <class Base>
class Recording : public Base {
public:
    std::string label;
    IEntity* seen = nullptr;
};

class Boot : public Recording<Kestrow::Entities::Systems::Init::InitSystemComponentBase> {
protected:
    void OnInit(IEntity& entity) override {
        seen = &entity;
        journal.push_back(label + ":init");
    }
};

template <class Base>
class Acting : public Recording<Base> {
protected:
    void OnExecute(IEntity& entity, float deltaTime) override {
        // The fields live in a base that depends on the template parameter, where a bare name is
        // not looked up, hence "this->". Boot has a fixed base and can do without.
        this->seen = &entity;
        journal.push_back(this->label + ":execute");
        deltas.push_back(deltaTime);
    }
};

// These three share one body and differ only in their base, which decides the phase they run in.
class Walk : public Acting<Execute::FrameSystemComponentBase> {};
class Fall : public Acting<Execute::PhysicsStepSystemComponentBase> {};
class Look : public Acting<Execute::LateFrameSystemComponentBase> {};

// An execute system of no known kind.
class Bare : public Kestrow::Entities::Systems::SystemComponentBase, public virtual Execute::IExecuteSystem {
public:
    void Execute(IEntity*, float) override {}
};

}  // namespace EntitiesTests::Updater

using namespace EntitiesTests::Updater;
using Kestrow::Entities::CachedEntity;
using Kestrow::Entities::Systems::SystemUpdater;

ENGINE_REGISTER_TYPE(Boot, "EntitiesTests.Updater.Boot")
    .Base<Kestrow::Entities::Systems::Init::InitSystemComponentBase>();
ENGINE_REGISTER_TYPE(Walk, "EntitiesTests.Updater.Walk").Base<Execute::FrameSystemComponentBase>();
ENGINE_REGISTER_TYPE(Fall, "EntitiesTests.Updater.Fall").Base<Execute::PhysicsStepSystemComponentBase>();
ENGINE_REGISTER_TYPE(Look, "EntitiesTests.Updater.Look").Base<Execute::LateFrameSystemComponentBase>();
ENGINE_REGISTER_TYPE(Bare, "EntitiesTests.Updater.Bare").Base<Kestrow::Entities::Systems::SystemComponentBase>();

namespace {

using Kestrow::Entities::Systems::ExecuteAllThatShould;

class SystemUpdaterTest : public EngineTest {
protected:
    SystemUpdaterTest() {
        // Both lists are globals that outlive a test, so lines left by an earlier one would spoil
        // the comparisons.
        journal.clear();
        deltas.clear();
        engine().clock().fixedDeltaTime = kFrame / 2;  // two steps in each frame
    }

    // Builds the hierarchy inactive, then activates it.
    void Build(bool withEntity = true) {
        hero = &Engine::SceneObject::Create("Hero");
        // The updater is added before the systems it has to collect. Keeping Hero inactive holds
        // it back until the whole tree stands and every label is set; the activation at the end
        // then lets it look for them, with no frame needed.
        hero->SetActive(false);
        if (withEntity) entity = &hero->AddComponent<CachedEntity>();
        updater = &hero->AddComponent<SystemUpdater>();
        boot = Add<Boot>(*hero, "boot");
        walk = Add<Walk>(*hero, "walk");
        Engine::SceneObject& legs = hero->CreateChild("Legs");
        fall = Add<Fall>(legs, "fall");
        look = Add<Look>(legs, "look");
        Engine::SceneObject& spare = hero->CreateChild("Spare");
        spareBoot = Add<Boot>(spare, "spare boot");
        spareWalk = Add<Walk>(spare, "spare walk");
        // Spare goes off before Hero comes on, so its systems are at no moment active in the
        // hierarchy.
        spare.SetActive(false);
        hero->SetActive(true);
    }

    template <class S>
    S* Add(Engine::SceneObject& object, std::string label) {
        S& system = object.AddComponent<S>();
        system.label = std::move(label);
        return &system;
    }

    template <class S, class C>
    static std::vector<S*> Pointers(const std::vector<Engine::Ref<C>>& systems) {
        std::vector<S*> pointers;
        // Casts from the interface to the concrete class at run time. An empty reference or a
        // system of another class gives null, so a wrong entry shows up as a failed comparison.
        for (const auto& system : systems) pointers.push_back(dynamic_cast<S*>(system.get()));
        return pointers;
    }

    // Null until Build has run, and the entity pointer stays null after Build(false) as well.
    Engine::SceneObject* hero = nullptr;
    CachedEntity* entity = nullptr;
    SystemUpdater* updater = nullptr;
    Boot* boot = nullptr;
    Walk* walk = nullptr;
    Fall* fall = nullptr;
    Look* look = nullptr;
    Boot* spareBoot = nullptr;
    Walk* spareWalk = nullptr;
};

TEST_F(SystemUpdaterTest, CollectsEverySystemOfTheHierarchyInactiveOnesIncluded) {
    Build();
    ASSERT_EQ(updater->Entity(), static_cast<IEntity*>(entity));
    // Being inactive does not keep a system out of the lists; whether it may run is decided at
    // each run. Hero's own system comes before the one on Spare.
    EXPECT_EQ(Pointers<Boot>(updater->InitSystems), (std::vector<Boot*>{boot, spareBoot}));
    EXPECT_EQ(Pointers<Walk>(updater->FrameSystems), (std::vector<Walk*>{walk, spareWalk}));
    EXPECT_EQ(Pointers<Fall>(updater->PhysicsStepSystems), (std::vector<Fall*>{fall}));
    EXPECT_EQ(Pointers<Look>(updater->LateFrameSystems), (std::vector<Look*>{look}));
}

TEST_F(SystemUpdaterTest, RunsInitOnceThenEachKindInItsPhaseWithItsDelta) {
    Build();
    EXPECT_TRUE(journal.empty()) << "nothing runs before the first frame";
    Tick();
    EXPECT_EQ(journal, (std::vector<std::string>{"boot:init", "fall:execute", "fall:execute", "walk:execute",
                                                 "look:execute"}))
        << "the spare systems are disabled with their object";
    // Four deltas stand against five journal lines because the init has none: two physics steps of
    // half a frame each, then one full frame each for walk and look.
    EXPECT_EQ(deltas, (std::vector<float>{kFrame / 2, kFrame / 2, kFrame, kFrame}));
    EXPECT_EQ(boot->seen, static_cast<IEntity*>(entity));
    EXPECT_EQ(fall->seen, static_cast<IEntity*>(entity));

    journal.clear();
    Tick();
    EXPECT_EQ(journal,
              (std::vector<std::string>{"fall:execute", "fall:execute", "walk:execute", "look:execute"}));
}

TEST_F(SystemUpdaterTest, DisabledSystemsAreSkippedByEveryRun) {
    Build();
    // The four systems have different classes, so the list is typed by the base they share.
    for (Kestrow::Entities::Systems::SystemComponentBase* system :
         std::initializer_list<Kestrow::Entities::Systems::SystemComponentBase*>{boot, walk, fall, look}) {
        system->SetEnabled(false);
    }
    Tick(2);
    EXPECT_TRUE(journal.empty());
    // The first frames have passed with this system disabled, yet it runs in the next one.
    // Disabled systems stay in the updater's lists and are asked again in every run.
    walk->SetEnabled(true);
    Tick();
    EXPECT_EQ(journal, (std::vector<std::string>{"walk:execute"}));
}

TEST_F(SystemUpdaterTest, WithoutAnEntityItLogsAndDisablesItself) {
    Build(false);
    // Checked before any Tick, since the search for the entity already happens when Build
    // activates Hero.
    EXPECT_TRUE(log().Contains(Engine::LogLevel::Error,
                               "No entity was found at Hero (Engine.SceneObject). Disabling the updater."));
    EXPECT_FALSE(updater->enabled());
    EXPECT_TRUE(updater->FrameSystems.empty());
    Tick(2);
    EXPECT_TRUE(journal.empty());
}

TEST_F(SystemUpdaterTest, AbsentEntriesAreSkippedWithTheirIndexAndTheRestStillRun) {
    Build();
    // The empty reference takes index 0 and pushes walk to 1 and the spare walk to 2, so the
    // expected run of walk shows that the loop goes on past the gap.
    updater->FrameSystems.insert(updater->FrameSystems.begin(), Engine::Ref<Execute::IFrameSystem>());
    Engine::Destroy(*look);
    Tick();  // frees the look system at the end of the frame
    journal.clear();
    // The frame above has already warned about the empty entry. Clearing the log here makes the
    // count below cover a single frame.
    log().Clear();
    Tick();
    EXPECT_TRUE(log().Contains(Engine::LogLevel::Warning, "An execute system at 0 is null. Skipping."));
    EXPECT_EQ(log().Count(Engine::LogLevel::Warning), 2u) << "the empty frame entry and the destroyed late one";
    EXPECT_EQ(journal, (std::vector<std::string>{"fall:execute", "fall:execute", "walk:execute"}));

    std::vector<Engine::Ref<Kestrow::Entities::Systems::Init::IInitSystem>> inits{boot, nullptr, spareBoot};
    // Enabling the component is not enough to make it run, because its object Spare is still
    // inactive.
    spareBoot->SetEnabled(true);
    journal.clear();
    // The updater has already initialised boot in the first frame, and this direct call does it
    // again. Running init only once is thus a rule of the updater, not of this function or of the
    // system.
    ExecuteAllThatShould(inits, entity);
    EXPECT_TRUE(log().Contains(Engine::LogLevel::Warning, "An init system at 1 is null. Skipping."));
    EXPECT_EQ(journal, (std::vector<std::string>{"boot:init"})) << "the spare boot's object is inactive";
}

TEST_F(SystemUpdaterTest, AnExecuteSystemOfNoKnownKindIsRefused) {
    Build();
    Bare& bare = hero->AddComponent<Bare>();
    // Held through the general interface, which says nothing about the phase, so the function has
    // to find out the kind from the object itself.
    std::vector<Engine::Ref<Execute::IExecuteSystem>> systems{&bare};
    try {
        ExecuteAllThatShould(systems, entity, 0.1f);
        FAIL() << "expected an error";
    } catch (const std::invalid_argument& error) {
        EXPECT_STREQ(error.what(), "Unknown execute system type: EntitiesTests.Updater.Bare. (Parameter 'system')");
    }
}

TEST_F(SystemUpdaterTest, ANullEntityIsRefusedEverywhere) {
    Build();
    // Both systems are enabled and on an active object, which leaves the null entity as the only
    // reason to refuse.
    std::vector<Engine::Ref<Execute::IFrameSystem>> frames{walk};
    std::vector<Engine::Ref<Kestrow::Entities::Systems::Init::IInitSystem>> inits{boot};
    const std::vector<std::pair<std::string, std::function<void()>>> calls{
        {"ExecuteAllThatShould (execute)", [&] { ExecuteAllThatShould(frames, nullptr, 0.1f); }},
        {"ExecuteAllThatShould (init)", [&] { ExecuteAllThatShould(inits, nullptr); }},
        {"ShouldBeExecuted", [&] { walk->ShouldBeExecuted(nullptr); }},
        {"Init", [&] { boot->Init(nullptr); }},
        {"Execute", [&] { fall->Execute(nullptr, 0.1f); }},
    };
    for (const auto& [name, call] : calls) {
        try {
            call();
            // ADD_FAILURE records the failure and lets the loop go on to the remaining calls,
            // whereas FAIL would leave the test at the first one.
            ADD_FAILURE() << name << ": expected an error";
        } catch (const std::invalid_argument& error) {
            EXPECT_STREQ(error.what(), "Value cannot be null. (Parameter 'entity')") << name;
        }
    }
    // The null check comes before the system's own code, so no refused call has left a line.
    EXPECT_TRUE(journal.empty());
}

}  // namespace
