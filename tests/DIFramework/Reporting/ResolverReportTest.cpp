/*
 * Checks what ResolverReport counts and lists for the subtree of a resolver. Each test prepares an
 * object whose resolver has already run, hangs components below it, generates the report and reads
 * its totals and its entries per component. A dependency type counts once per component, and a
 * component with a parameter that cannot be injected gets a total of its own instead of adding to
 * the unresolved ones.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <optional>

#include "DIFramework/Reporting/ResolverReport.h"
#include "DIFramework/Resolution/ResolverPool.h"
#include "DIFramework/Resolver.h"
#include "DIFramework/StockContainer.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/Reflection/TypeBuilder.h"
#include "Support/EngineTest.h"

namespace DITests::ReportCases {

class Manager : public Engine::ScriptedComponent {};
class Bin : public Engine::ScriptedComponent {};
class Missing : public Engine::ScriptedComponent {};

class Twice : public Engine::ScriptedComponent {
public:
    // Asks for one type twice, which must count as a single dependency.
    void Construct(Manager*, Manager*) {}
};
class Counting : public Engine::ScriptedComponent {
public:
    // This overload can be satisfied, so Manager and Bin count as resolved even though the other
    // overload makes the component as a whole not injectable.
    void Construct(Manager*, Bin*) {}
    // The int rules out injection for the whole component, so neither it nor Missing is added to
    // the unresolved total.
    void Construct(Missing*, int) {}
};
class Needy : public Engine::ScriptedComponent {
public:
    // One dependency that the tree supplies and one that nothing supplies.
    void Construct(Bin*, Missing*) {}
};
class Idle : public Engine::ScriptedComponent {};

}  // namespace DITests::ReportCases

using namespace DITests::ReportCases;
using Kestrow::DIFramework::DependencySource;
using Kestrow::DIFramework::Resolver;
using Kestrow::DIFramework::Reporting::ComponentResolutionData;
using Kestrow::DIFramework::Reporting::ResolverReport;
using Kestrow::DIFramework::Resolution::ResolverPool;

ENGINE_REGISTER_TYPE(Manager, "DITests.Report.Manager").Base<Engine::ScriptedComponent>();
ENGINE_REGISTER_TYPE(Bin, "DITests.Report.Bin").Base<Engine::ScriptedComponent>();
ENGINE_REGISTER_TYPE(Missing, "DITests.Report.Missing").Base<Engine::ScriptedComponent>();
ENGINE_REGISTER_TYPE(Twice, "DITests.Report.Twice").Base<Engine::ScriptedComponent>().Method("Construct", &Twice::Construct);
// Construct is overloaded, so each cast picks one member function; without it the address would be
// ambiguous. Each overload needs its own Method entry.
ENGINE_REGISTER_TYPE(Counting, "DITests.Report.Counting")
    .Base<Engine::ScriptedComponent>()
    .Method("Construct", static_cast<void (Counting::*)(Manager*, Bin*)>(&Counting::Construct))
    .Method("Construct", static_cast<void (Counting::*)(Missing*, int)>(&Counting::Construct));
ENGINE_REGISTER_TYPE(Needy, "DITests.Report.Needy").Base<Engine::ScriptedComponent>().Method("Construct", &Needy::Construct);
ENGINE_REGISTER_TYPE(Idle, "DITests.Report.Idle").Base<Engine::ScriptedComponent>();

namespace {

using Pair = ComponentResolutionData::Dependency;

class ResolverReportTest : public EngineTest {
protected:
    // An object whose resolver has already run its (empty) pass and stays,
    // so that the components added afterwards are reported on, not injected.
    static Engine::SceneObject& MakeResolverObject() {
        Engine::SceneObject& holder = Engine::SceneObject::Create("H");
        // Inactive while the resolver is set up, so that the flag is in place before the pass is
        // started by hand. The object is returned inactive, and the tests activate it once their
        // tree is complete.
        holder.SetActive(false);
        Resolver& resolver = holder.AddComponent<Resolver>();
        // The resolver has to outlast its pass, because the tests fetch it again with
        // GetComponent.
        resolver.SetDestroyWhenFinished(false);
        resolver.Resolve();
        return holder;
    }
};

}  // namespace

TEST_F(ResolverReportTest, ASubtreeWithoutConstructMethodsReportsNothing) {
    Engine::SceneObject& holder = MakeResolverObject();
    holder.CreateChild("Idle").AddComponent<Idle>();
    holder.SetActive(true);
    ResolverReport report(holder.GetComponent<Resolver>());
    report.Generate();
    EXPECT_EQ(report.Resolved(), 0);
    EXPECT_EQ(report.NotResolved(), 0);
    EXPECT_EQ(report.NotInjectable(), 0);
    EXPECT_TRUE(report.ComponentsData().empty());
}

TEST_F(ResolverReportTest, CountsDistinctTypesPerComponentAndLeavesNonInjectableOnesOutOfNotResolved) {
    Manager& manager = Engine::SceneObject::Create("Manager").AddComponent<Manager>();
    // Supplies the Manager from outside the holder's subtree, which is why the report gives its
    // source as Global.
    DITests::StockContainer& stock = DITests::MakeStockedRoot("Root", {&manager});
    Engine::SceneObject& holder = MakeResolverObject();
    // Sits on the resolver's own object, yet Needy further down gets it with the source Children.
    holder.AddComponent<Bin>();
    Twice& twice = holder.AddComponent<Twice>();
    Engine::SceneObject& middle = holder.CreateChild("Middle");
    // Added before Needy but one level deeper. The entries below list Needy first, so they do not
    // follow the order in which components were added.
    Counting& counting = middle.CreateChild("Deep").AddComponent<Counting>();
    Needy& needy = middle.AddComponent<Needy>();
    Engine::SceneObject& nested = holder.CreateChild("Nested");
    // Nothing activates this object again, so its resolver is inactive when the report is made,
    // and its Needy is left out all the same.
    nested.SetActive(false);
    nested.AddComponent<Resolver>();
    nested.AddComponent<Needy>();
    holder.SetActive(true);
    // Read after the tree is built, so the check at the end measures the report alone.
    const int freeWorkers = ResolverPool::FreeCount();

    ResolverReport report(holder.GetComponent<Resolver>());
    report.Generate();

    // Twice: Manager (1). Counting: Manager, Bin resolved; Missing and int
    // not, but Counting is not injectable. Needy: Bin resolved, Missing not.
    EXPECT_EQ(report.Resolved(), 4);
    EXPECT_EQ(report.NotResolved(), 1);
    EXPECT_EQ(report.NotInjectable(), 1);
    const auto& data = report.ComponentsData();
    ASSERT_EQ(data.size(), 3u) << "the nested resolver's components are left to it";
    EXPECT_EQ(data[0].Component(), &twice);
    EXPECT_EQ(data[0].Depth(), 0);
    EXPECT_TRUE(data[0].Injectable());
    // Construct names Manager twice, but the list holds one pair.
    EXPECT_THAT(*data[0].GetDependencies(),
                testing::ElementsAre(Pair{&Engine::TypeOf<Manager>(), DependencySource::Global}));
    EXPECT_EQ(data[1].Component(), &needy);
    EXPECT_EQ(data[1].Depth(), 1);
    // A missing source means that nothing supplies the type. The order of the pairs is left open
    // here.
    EXPECT_THAT(*data[1].GetDependencies(),
                testing::UnorderedElementsAre(Pair{&Engine::TypeOf<Bin>(), DependencySource::Children},
                                              Pair{&Engine::TypeOf<Missing>(), std::nullopt}));
    EXPECT_EQ(data[2].Component(), &counting);
    EXPECT_EQ(data[2].Depth(), 2);
    EXPECT_FALSE(data[2].Injectable());

    // Manager was reported as found, yet the container's lookup count has not moved.
    EXPECT_EQ(stock.lookups, 0) << "a report injects and caches nothing";
    // The checks borrow workers one at a time. An empty pool therefore ends with the one worker
    // made for the report, and a pool that held 3 ends with 3 again.
    EXPECT_EQ(ResolverPool::FreeCount(), std::max(freeWorkers, 1)) << "every safe check returns its worker";
}
