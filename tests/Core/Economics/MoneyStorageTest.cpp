/*
 * Checks the balance through adding, spending, the limits of int and a restart. The balance is
 * kept in the engine's stored settings, not in the component, so the tests set a starting amount
 * by writing the stored value directly, and the component works from it at the next call.
 */
#include "Core/Economics/MoneyStorage.h"

#include <gtest/gtest.h>

#include <limits>

#include "Engine/Core/SceneObject.h"
#include "Engine/Platform/StoredSettings.h"
#include "Support/EngineTest.h"

namespace {

using Core::Economics::MoneyStorage;

class MoneyStorageTest : public EngineTest {
protected:
    MoneyStorage& money_ = Engine::SceneObject::Create("Money").AddComponent<MoneyStorage>();
    int changes_ = 0;
    MoneyStorageTest() {
        money_.ValueChanged.Subscribe(this, [this] { ++changes_; });
    }
};

TEST_F(MoneyStorageTest, StartsAtZeroAndAddsUp) {
    EXPECT_EQ(money_.Value(), 0);
    money_.Add(40);
    money_.Add(0);
    EXPECT_EQ(money_.Value(), 40);
    EXPECT_EQ(changes_, 2) << "every write raises, also one that changes nothing";
}

TEST_F(MoneyStorageTest, TheBalanceStopsAtTheLimitsOfItsRangeInsteadOfWrapping) {
    constexpr int kMax = std::numeric_limits<int>::max();
    constexpr int kMin = std::numeric_limits<int>::min();
    struct Case {
        int balance;
        int added;
        int result;
    };
    // The first sum would pass the maximum by 30 and stops there, while kMax - 40 + 40 lands on it
    // exactly. The last row shows that a balance at the limit can still go down.
    for (const Case c : {Case{kMax - 10, 40, kMax}, Case{kMax, kMax, kMax}, Case{kMax - 40, 40, kMax},
                         Case{-5, kMin, kMin}, Case{kMax, -1, kMax - 1}}) {
        engine().storedSettings().SetInt(MoneyStorage::MoneyValueKey, c.balance);
        money_.Add(c.added);
        EXPECT_EQ(money_.Value(), c.result) << c.balance << " + " << c.added;
    }
}

TEST_F(MoneyStorageTest, TrySpend) {
    struct Case {
        int balance;
        int amount;
        bool spent;
        int left;
    };
    for (const Case c : {Case{5, 5, true, 0}, Case{4, 5, false, 4}, Case{10, 3, true, 7}}) {
        engine().storedSettings().SetInt(MoneyStorage::MoneyValueKey, c.balance);
        // Reset for each row, so the count below covers this one spend; a refused spend raises
        // nothing.
        changes_ = 0;
        EXPECT_EQ(money_.TrySpend(c.amount), c.spent) << c.balance << " - " << c.amount;
        EXPECT_EQ(money_.Value(), c.left);
        EXPECT_EQ(changes_, c.spent ? 1 : 0);
    }
}

TEST_F(MoneyStorageTest, TheBalanceSurvivesARestart) {
    money_.Add(140);
    RestartEngine();
    // money_ belongs to the engine before the restart, so the balance is read through a new
    // component.
    auto& again = Engine::SceneObject::Create("Money").AddComponent<MoneyStorage>();
    EXPECT_EQ(again.Value(), 140);
}

}  // namespace
