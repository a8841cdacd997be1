#include "Engine/Core/AliveToken.h"

#include <gtest/gtest.h>

#include <thread>
#include <vector>

namespace {

using Engine::AliveToken;

// A flag lives as long as its last handle; flags freed after reading false are
// handed out again reading true, and flags still held are never handed out.
TEST(AliveTokenTest, AFlagLivesWithItsHandlesAndIsReusedOnlyOnceFreed) {
    std::vector<AliveToken> held;
    for (int round = 0; round < 3; ++round) {
        std::vector<AliveToken> dropped;
        for (int i = 0; i < 50; ++i) {
            dropped.push_back(AliveToken::Make());
            EXPECT_TRUE(*dropped.back());
            *dropped.back() = false;
        }
        AliveToken kept = AliveToken::Make();
        AliveToken copy = kept;
        *kept = false;  // seen through every handle
        EXPECT_FALSE(*copy);
        kept.reset();
        EXPECT_FALSE(*copy);  // the copy still holds the flag
        held.push_back(AliveToken::Make());
    }
    for (const AliveToken& token : held) EXPECT_TRUE(*token);
    for (std::size_t i = 0; i < held.size(); ++i) {
        for (std::size_t j = i + 1; j < held.size(); ++j) EXPECT_NE(held[i].get(), held[j].get());
    }
}

TEST(AliveTokenTest, AnEmptyHandleHasNoFlag) {
    AliveToken empty = nullptr;
    EXPECT_FALSE(empty);
    EXPECT_EQ(empty.get(), nullptr);
    AliveToken made = AliveToken::Make();
    AliveToken taken = std::move(made);
    EXPECT_FALSE(made);
    EXPECT_TRUE(taken);
}

// A flag may be freed on another thread than the one that made it (after
// that thread handed its handles over).
TEST(AliveTokenTest, FlagsMadeOnOneThreadMayEndOnAnother) {
    std::vector<AliveToken> made;
    std::thread maker([&made] {
        for (int i = 0; i < 100; ++i) made.push_back(AliveToken::Make());
    });
    maker.join();
    made.clear();
    std::thread user([] {
        for (int i = 0; i < 100; ++i) EXPECT_TRUE(*AliveToken::Make());
    });
    user.join();
    EXPECT_TRUE(*AliveToken::Make());
}

}  // namespace
