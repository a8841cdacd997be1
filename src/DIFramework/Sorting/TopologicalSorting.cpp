/*
 * Orders graph nodes depth first, using three colours to tell finished nodes from those on the
 * current path. Sort starts a visit from every node in turn, and Visit recurses through the
 * neighbours, so the call depth grows with the longest path.
 */
#include "DIFramework/Sorting/TopologicalSorting.h"

#include "DIFramework/ArgumentErrors.h"
#include "DIFramework/Pooling/PooledList.h"

namespace Kestrow::DIFramework::Sorting {

void TopologicalSorting::Sort(const std::vector<std::vector<int>*>& graph, int nodesCount, std::vector<int>& result,
                              bool& loop) {
    Pooling::PooledList<NodeColor> colors;
    loop = false;
    // An empty graph leaves `result` untouched; the function only appends and does not clear it.
    if (nodesCount <= 0) return;
    colors->assign(static_cast<std::size_t>(nodesCount), NodeColor::White);
    for (int node = 0; node < nodesCount; ++node) {
        if (Visit(node, graph, *colors, result)) {
            loop = true;
            return;
        }
    }
}

bool TopologicalSorting::Visit(int node, const std::vector<std::vector<int>*>& graph, std::vector<NodeColor>& colors,
                               std::vector<int>& result) {
    // The checked access throws std::out_of_range for a neighbour outside 0 to nodesCount - 1.
    NodeColor& color = colors.at(static_cast<std::size_t>(node));
    switch (color) {
        case NodeColor::Black:
            return false;
        case NodeColor::Grey:
            return true;
        case NodeColor::White: {
            // Marked before the neighbours are visited, so an edge back to this node, even from
            // itself, meets grey and reports a loop.
            color = NodeColor::Grey;
            const std::vector<int>* neighbours = graph.at(static_cast<std::size_t>(node));
            CheckNotNull(neighbours, "graph");
            for (int neighbour : *neighbours) {
                if (Visit(neighbour, graph, colors, result)) return true;
            }
            colors[static_cast<std::size_t>(node)] = NodeColor::Black;
            // With edges 0 to 1 and 1 to 2, the nodes are appended as 2, 1, 0.
            result.push_back(node);
            return false;
        }
    }
    ThrowArgumentOutOfRange("Unknown node color.", "color", static_cast<std::int32_t>(color));
}

}  // namespace Kestrow::DIFramework::Sorting
