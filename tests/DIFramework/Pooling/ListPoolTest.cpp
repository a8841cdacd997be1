/*
 * Pins down how ListPool lends vectors by pointer and takes them back, and how PooledList does the
 * same for a scope. Reuse is shown by comparing pointers. The pools are reached through static
 * calls, one per element type, so their state carries over between tests; tests therefore give
 * back what they rent and count relative to a starting value.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "DIFramework/Pooling/ListPool.h"
#include "DIFramework/Pooling/PooledList.h"

using Kestrow::DIFramework::Pooling::ListPool;
using Kestrow::DIFramework::Pooling::PooledList;

namespace {

// Element types of their own, so no other code shares these pools.
struct Token {
    int value;
};
struct Mark {
    int value;
};
struct Chip {
    int value;
};

}  // namespace

TEST(ListPool, ARentedListIsEmptyAndComesBackClearedAfterReturn) {
    std::vector<Token>* list = ListPool<Token>::Rent();
    EXPECT_TRUE(list->empty());
    list->push_back({1});
    list->push_back({2});

    // The clearing happens on return, not on the next rent, and the vector stays alive in the
    // pool, which is why it can still be read on the next line.
    ListPool<Token>::Return(list);
    EXPECT_TRUE(list->empty());
    std::vector<Token>* again = ListPool<Token>::Rent();
    EXPECT_EQ(again, list);
    EXPECT_TRUE(again->empty());
    ListPool<Token>::Return(again);
}

TEST(ListPool, AListReturnedTwiceIsHeldOnce) {
    std::vector<Mark>* list = ListPool<Mark>::Rent();
    // Read after the rent, so the check below holds however many lists the pool had before.
    const int freeBefore = ListPool<Mark>::FreeCount();
    ListPool<Mark>::Return(list);
    // The second return is ignored without an error. Were the list held twice, the next two rents
    // would give one vector to two users.
    ListPool<Mark>::Return(list);
    EXPECT_EQ(ListPool<Mark>::FreeCount(), freeBefore + 1);

    std::vector<Mark>* first = ListPool<Mark>::Rent();
    std::vector<Mark>* second = ListPool<Mark>::Rent();
    EXPECT_EQ(first, list);
    EXPECT_NE(second, list);
    ListPool<Mark>::Return(first);
    ListPool<Mark>::Return(second);
}

TEST(ListPool, TheMostRecentlyReturnedListIsLentFirst) {
    std::vector<Chip>* a = ListPool<Chip>::Rent();
    std::vector<Chip>* b = ListPool<Chip>::Rent();
    ListPool<Chip>::Return(a);
    ListPool<Chip>::Return(b);

    // Last in, first out: a went back before b, so b is lent first.
    EXPECT_EQ(ListPool<Chip>::Rent(), b);
    EXPECT_EQ(ListPool<Chip>::Rent(), a);
    ListPool<Chip>::Return(a);
    ListPool<Chip>::Return(b);
}

TEST(ListPool, ReturningNullOrAForeignListIsAnArgumentError) {
    EXPECT_THAT([] { ListPool<Token>::Return(nullptr); },
                testing::ThrowsMessage<std::invalid_argument>(testing::StrEq("Value cannot be null. (Parameter 'list')")));
    // Never rented, so the pool must refuse it; keeping it would leave a pointer to a local
    // variable behind.
    std::vector<Token> foreign;
    EXPECT_THAT([&] { ListPool<Token>::Return(&foreign); },
                testing::ThrowsMessage<std::invalid_argument>(
                    testing::StrEq("The list was not rented from this pool. (Parameter 'list')")));
}

TEST(PooledList, ReturnsItsListWhenTheScopeEndsByAnException) {
    // Declared outside the try block so that the address outlives the PooledList.
    std::vector<Token>* lent = nullptr;
    try {
        PooledList<Token> list;
        lent = list.get();
        list->push_back({7});
        throw std::runtime_error("leave the scope");
    } catch (const std::runtime_error&) {
    }
    // Unwinding destroyed the PooledList before the handler ran, so its list is the latest one
    // returned and comes out first.
    std::vector<Token>* again = ListPool<Token>::Rent();
    EXPECT_EQ(again, lent);
    EXPECT_TRUE(again->empty());
    ListPool<Token>::Return(again);
}
