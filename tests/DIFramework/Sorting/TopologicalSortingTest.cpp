/*
 * Runs the sort over small hand-made graphs and compares both outputs, the finishing order and the
 * loop flag. Entry i of a graph lists the nodes that node i points to, and a node finishes after
 * them.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "DIFramework/Sorting/TopologicalSorting.h"

using Kestrow::DIFramework::Sorting::TopologicalSorting;

namespace {

struct SortCase {
    const char* name;
    std::vector<std::vector<int>> graph;
    int nodesCount;
    // With a loop, this holds just the nodes finished before it was met.
    std::vector<int> finished;
    bool loop;
};

class TopologicalSortingCases : public testing::TestWithParam<SortCase> {};

}  // namespace

TEST_P(TopologicalSortingCases, FinishesNodesAfterTheirNeighbours) {
    const SortCase& sortCase = GetParam();
    std::vector<std::vector<int>> lists = sortCase.graph;
    // The sort takes pointers into `lists`, so that vector must not be resized from here on.
    std::vector<std::vector<int>*> graph;
    for (auto& list : lists) graph.push_back(&list);

    std::vector<int> result;
    // Starts as the opposite of the expected flag, so a sort that never writes it fails.
    bool loop = !sortCase.loop;
    TopologicalSorting::Sort(graph, sortCase.nodesCount, result, loop);

    EXPECT_EQ(loop, sortCase.loop);
    EXPECT_EQ(result, sortCase.finished);
}

// In Diamond, node 0 visits 1, which visits 3, so 3 and 1 finish; 2 then finds 3 done and finishes
// before 0.
INSTANTIATE_TEST_SUITE_P(
    Graphs, TopologicalSortingCases,
    testing::Values(
        SortCase{"Empty", {}, 0, {}, false},
        SortCase{"NoNodesCounted", {{0}}, 0, {}, false},
        // A, B, C where C needs A: the edge runs from A to C.
        SortCase{"WorkedExample", {{2}, {}, {}}, 3, {2, 0, 1}, false},
        SortCase{"Independent", {{}, {}, {}}, 3, {0, 1, 2}, false},
        SortCase{"Chain", {{1}, {2}, {}}, 3, {2, 1, 0}, false},
        SortCase{"Diamond", {{1, 2}, {3}, {3}, {}}, 4, {3, 1, 2, 0}, false},
        SortCase{"SelfLoop", {{0}}, 1, {}, true},
        // The first visit that meets a loop ends the sort; node 2 is never visited.
        SortCase{"LoopStopsTheSort", {{}, {1}, {}}, 3, {0}, true},
        SortCase{"Cycle", {{1}, {0}}, 2, {}, true}),
    [](const testing::TestParamInfo<SortCase>& info) { return std::string(info.param.name); });
