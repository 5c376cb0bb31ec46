#pragma once

#include <cstdint>

namespace KX {

// Huffman's merging over `leafCount` leaves sorted rarest first, with two queues: the leaves and
// the merged nodes, which come out in order by themselves; on equal weights the leaf goes first.
// Node k below leafCount is leaf k, the merged nodes follow in the order made, the root last, and
// parent[k] is the node above node k. Each queue ends in a weight no node reaches, so taking the
// smaller head needs no test of which queue is empty: which one gives it is a coin toss, and stays
// free of branches. `leafWeight` has room for a weight past the leaves. Answers the nodes made.
template <int kMaxLeaves, typename Parent>
int MergeHuffmanNodes(std::uint64_t* leafWeight, int leafCount, Parent* parent)
{
    constexpr std::uint64_t kNone = ~std::uint64_t(0);
    std::uint64_t mergedWeight[kMaxLeaves + 1];
    leafWeight[leafCount] = kNone;
    mergedWeight[0] = kNone;
    int nextLeaf = 0;
    int nextMerged = 0; // of the merged nodes, node leafCount + nextMerged
    const auto smallest = [&](std::uint64_t& weight) {
        const bool leaf = leafWeight[nextLeaf] <= mergedWeight[nextMerged];
        const int node = leaf ? nextLeaf : leafCount + nextMerged;
        weight = leaf ? leafWeight[nextLeaf] : mergedWeight[nextMerged];
        nextLeaf += leaf;
        nextMerged += !leaf;
        return node;
    };
    int made = leafCount;
    for (int merges = leafCount - 1; merges > 0; --merges) {
        std::uint64_t a = 0, b = 0;
        const int first = smallest(a);
        const int second = smallest(b);
        mergedWeight[made - leafCount] = a + b;
        mergedWeight[made - leafCount + 1] = kNone;
        parent[first] = parent[second] = Parent(made);
        ++made;
    }
    return made;
}

} // namespace KX
