/*
 * Checks the static entry points that work across all root containers: creating objects, global
 * lookup, listing and injection. The tests build roots with MakeStockedRoot, each holding a given
 * set of objects, and the order of those calls is the order in which the roots are enabled.
 * Lookups prefer the root enabled last, while listing starts with the one enabled first. Invalid
 * requests are expected to throw with an exact message.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>

#include "DIFramework/Di.h"
#include "DIFramework/Exceptions/DependencyNotRegisteredException.h"
#include "DIFramework/RootDependencyContainer.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/Reflection/TypeBuilder.h"
#include "StockContainer.h"
#include "Support/EngineTest.h"

namespace DITests::FacadeCases {

class Wallet : public Engine::ScriptedComponent {};
class Ledger : public Engine::ConfigurationAsset {};

class Purchase : public Engine::Object {
public:
    // The arguments are stored untouched so that a test can see which root each one came from.
    Purchase(Wallet* receivedWallet, Ledger* receivedLedger) : wallet(receivedWallet), ledger(receivedLedger) {}
    Wallet* wallet;
    Ledger* ledger;
};

class AbstractPurchase : public Engine::Object {
public:
    // The pure virtual function makes the class abstract. It is still registered for reflection,
    // so the refusal has to come from Create.
    virtual void Pay() = 0;
};

class Unbuildable : public Engine::Object {
public:
    // An int is not an object a container could supply, so the one public constructor cannot be
    // injected.
    explicit Unbuildable(int) {}
};

}  // namespace DITests::FacadeCases

using namespace DITests::FacadeCases;
using DITests::MakeStockedRoot;
using DITests::StockContainer;
using Kestrow::DIFramework::Di;
using Kestrow::DIFramework::RootDependencyContainer;
using Kestrow::DIFramework::Exceptions::DependencyNotRegisteredException;
using testing::StrEq;
using testing::ThrowsMessage;

ENGINE_REGISTER_TYPE(Wallet, "DITests.Facade.Wallet").Base<Engine::ScriptedComponent>();
ENGINE_REGISTER_TYPE(Ledger, "DITests.Facade.Ledger").Base<Engine::ConfigurationAsset>();
ENGINE_REGISTER_TYPE(Purchase, "DITests.Facade.Purchase").Base<Engine::Object>().Constructor<Wallet*, Ledger*>();
ENGINE_REGISTER_TYPE(AbstractPurchase, "DITests.Facade.AbstractPurchase").Base<Engine::Object>();
ENGINE_REGISTER_TYPE(Unbuildable, "DITests.Facade.Unbuildable").Base<Engine::Object>().Constructor<int>();

class DiFacade : public EngineTest {};

TEST_F(DiFacade, CreateTakesEveryConstructorArgumentFromTheRootEnabledLast) {
    Wallet& firstWallet = Engine::SceneObject::Create("First wallet").AddComponent<Wallet>();
    Wallet& secondWallet = Engine::SceneObject::Create("Second wallet").AddComponent<Wallet>();
    Ledger& ledger = engine().CreateAsset<Ledger>("Ledger");
    MakeStockedRoot("First", {&firstWallet, &ledger});
    MakeStockedRoot("Second", {&secondWallet});

    std::unique_ptr<Purchase> purchase = Di::Create<Purchase>();

    ASSERT_NE(purchase, nullptr);
    // Both roots hold a Wallet and the one enabled last wins. The Ledger is in the first root
    // alone, so the search moves on to it: each argument is looked up separately and one object
    // may draw on several roots.
    EXPECT_EQ(purchase->wallet, &secondWallet);
    EXPECT_EQ(purchase->ledger, &ledger);
}

TEST_F(DiFacade, CreateRefusesAbstractAndUnbuildableTypesAndMissingArguments) {
    Wallet& wallet = Engine::SceneObject::Create("Wallet").AddComponent<Wallet>();
    StockContainer& stock = MakeStockedRoot("Root", {&wallet});

    EXPECT_THAT([] { Di::Create<AbstractPurchase>(); },
                ThrowsMessage<std::invalid_argument>(
                    StrEq("DITests.Facade.AbstractPurchase is abstract and thus cannot be instantiated.")));
    EXPECT_EQ(stock.lookups, 0) << "refused before any lookup";
    EXPECT_THAT([] { Di::Create<Unbuildable>(); },
                ThrowsMessage<std::invalid_argument>(
                    StrEq("Type DITests.Facade.Unbuildable does not have an injectable constructor.")));
    // The wallet is available and the ledger is not, so the message names the ledger. A missing
    // argument raises instead of being passed as null.
    EXPECT_THAT([] { Di::Create<Purchase>(); },
                ThrowsMessage<DependencyNotRegisteredException>(
                    StrEq("Dependency of type DITests.Facade.Ledger is not registered.")));
}

TEST_F(DiFacade, GlobalLookupsUseTheRegistryAndSafeChecksTheLiveActiveRoots) {
    Wallet& wallet = Engine::SceneObject::Create("Wallet").AddComponent<Wallet>();
    StockContainer& stock = MakeStockedRoot("Root", {&wallet});
    Wallet* found = nullptr;
    ASSERT_TRUE(Di::TryResolveGlobally(found));
    EXPECT_EQ(found, &wallet);

    // A disabled root on an active object leaves the registry but is still live and active.
    stock.sceneObject().GetComponent<RootDependencyContainer>()->SetEnabled(false);
    EXPECT_FALSE(Di::TryResolveGlobally(found));
    // found still held the wallet from the earlier success, so null here shows that a failed
    // lookup clears it.
    EXPECT_EQ(found, nullptr);
    // The safe check does not rely on the registry, so it still reaches the disabled root and sees
    // its wallet.
    EXPECT_TRUE(Di::CanBeResolvedGloballySafe<Wallet>());
    EXPECT_FALSE(Di::CanBeResolvedGloballySafe<Ledger>());
    // Deactivating the scene object removes the root from the safe check too, which a disabled
    // component alone did not.
    stock.sceneObject().SetActive(false);
    EXPECT_FALSE(Di::CanBeResolvedGloballySafe<Wallet>());
}

TEST_F(DiFacade, GetAllRegisteredObjectsListsEveryRootFirstEnabledFirstEachObjectOnce) {
    Wallet& wallet = Engine::SceneObject::Create("Wallet").AddComponent<Wallet>();
    Ledger& ledger = engine().CreateAsset<Ledger>("Ledger");
    MakeStockedRoot("First", {&ledger, &wallet});
    MakeStockedRoot("Second", {&wallet});
    Ledger& other = engine().CreateAsset<Ledger>("Other");
    MakeStockedRoot("Third", {&other, &ledger});

    // The roots give ledger, wallet, then wallet, then other, ledger. Keeping the first occurrence
    // of each leaves ledger, wallet, other.
    EXPECT_THAT(Di::GetAllRegisteredObjects(), testing::ElementsAre(&ledger, &wallet, &other));
}

TEST_F(DiFacade, InjectRefusesAnAbsentSceneObject) {
    // A destroyed object reaches callers through its reference, as null.
    const Engine::Ref<Engine::SceneObject> gone = Engine::SceneObject::Create("Gone");
    Engine::DestroyImmediate(*gone);
    // The reference object itself survives the destruction, and get turns it into a null pointer,
    // so a destroyed target ends in the same error as a literal null.
    EXPECT_THAT([&] { Di::Inject(gone.get()); },
                ThrowsMessage<std::invalid_argument>(StrEq("Value cannot be null. (Parameter 'sceneObject')")));
    EXPECT_THAT([] { Di::Inject(nullptr); },
                ThrowsMessage<std::invalid_argument>(StrEq("Value cannot be null. (Parameter 'sceneObject')")));
}
