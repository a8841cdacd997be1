#include "Engine/Core/LivenessToken.h"

#include <gtest/gtest.h>

#include <memory>
#include <thread>
#include <vector>

namespace {

using Engine::detail::MakeLivenessToken;

// Blocks freed with their token read false are handed out again: each new
// token reads true, and tokens still held are not handed out.
TEST(LivenessTokenTest, ATokenMadeFromAFreedOneReadsTrueAndHeldOnesStayApart) {
    std::vector<std::shared_ptr<bool>> held;
    for (int round = 0; round < 3; ++round) {
        std::vector<std::shared_ptr<bool>> dropped;
        for (int i = 0; i < 50; ++i) {
            dropped.push_back(MakeLivenessToken());
            EXPECT_TRUE(*dropped.back());
            *dropped.back() = false;
        }
        held.push_back(MakeLivenessToken());
    }
    for (const auto& token : held) EXPECT_TRUE(*token);
    for (std::size_t i = 0; i < held.size(); ++i) {
        for (std::size_t j = i + 1; j < held.size(); ++j) EXPECT_NE(held[i].get(), held[j].get());
    }
}

// A token may end on another thread than the one that made it.
TEST(LivenessTokenTest, TokensMadeOnOneThreadMayEndOnAnother) {
    std::vector<std::shared_ptr<bool>> made;
    std::thread maker([&made] {
        for (int i = 0; i < 100; ++i) made.push_back(MakeLivenessToken());
    });
    maker.join();
    made.clear();
    std::thread user([] {
        for (int i = 0; i < 100; ++i) EXPECT_TRUE(*MakeLivenessToken());
    });
    user.join();
    EXPECT_TRUE(*MakeLivenessToken());
}

}  // namespace
