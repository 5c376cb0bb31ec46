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
    int merged = 0;     // merged nodes made so far; mergedWeight[merged] is the end mark
    // Both heads stay in registers and the weight behind each is loaded before the choice is
    // known, so one choice waits on the one before only through a compare, not a load.
    std::uint64_t leafHead = leafWeight[0];
    std::uint64_t mergedHead = kNone;
    const auto smallest = [&](std::uint64_t& weight) {
        const std::uint64_t leafBehind = leafWeight[nextLeaf < leafCount ? nextLeaf + 1 : leafCount];
        const std::uint64_t mergedBehind = mergedWeight[nextMerged < merged ? nextMerged + 1 : merged];
        const int leaf = int(leafHead <= mergedHead);
        // Masks, as the compiler turns a choice on a coin toss back into a branch.
        const std::uint64_t take = std::uint64_t(0) - std::uint64_t(leaf);
        const int takeNode = int(take);
        const int node = (nextLeaf & takeNode) | ((leafCount + nextMerged) & ~takeNode);
        weight = (leafHead & take) | (mergedHead & ~take);
        leafHead = (leafBehind & take) | (leafHead & ~take);
        mergedHead = (mergedHead & take) | (mergedBehind & ~take);
        nextLeaf += leaf;
        nextMerged += leaf ^ 1;
        return node;
    };
    int made = leafCount;
    for (int merges = leafCount - 1; merges > 0; --merges) {
        std::uint64_t a = 0, b = 0;
        const int first = smallest(a);
        const int second = smallest(b);
        mergedWeight[merged] = a + b;
        // With every merged node taken the new one heads its queue.
        mergedHead = nextMerged == merged ? a + b : mergedHead;
        mergedWeight[++merged] = kNone;
        parent[first] = parent[second] = Parent(made);
        ++made;
    }
    return made;
}

} // namespace KX
