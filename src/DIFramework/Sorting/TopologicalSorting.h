#pragma once

#include <cstdint>
#include <vector>

namespace Kestrow::DIFramework::Sorting {

// Depth-first topological sort of a graph given as neighbour lists.
class TopologicalSorting {
public:
    enum class NodeColor : std::int32_t {
        Black = 0,  // finished
        Grey = 1,   // on the current path
        White = 2,  // not visited
    };

    TopologicalSorting() = delete;

    // Visits nodes 0 to nodesCount - 1 in turn and appends each node to
    // `result` once all its neighbours are finished, so reading `result`
    // backwards puts every node before its neighbours. Stops at the first
    // loop and reports it in `loop`. graph[i] lists the neighbours of node i.
    static void Sort(const std::vector<std::vector<int>*>& graph, int nodesCount, std::vector<int>& result,
                     bool& loop);

private:
    // True when the visit found a loop.
    static bool Visit(int node, const std::vector<std::vector<int>*>& graph, std::vector<NodeColor>& colors,
                      std::vector<int>& result);
};

}  // namespace Kestrow::DIFramework::Sorting
