#pragma once
// Which connectors of a process flow lead back to an earlier step: walking every route
// from the start event, a connector whose target is already on the route that reached
// its source closes a loop. A connector from a block to itself never does, nor one whose
// end is loose. Routes are followed in the order of their source's link points, then of
// the connectors. No form, dataset or canvas: the designer hands in the blocks and
// connectors and marks the rows itself.
//
// Every route is walked while that takes at most `budget` block visits (the count grows
// with the number of routes, which doubles with each decision in a row); beyond that one
// depth-first walk decides, marking the connectors to a block on the walk's own path
// (the same answer on flows whose loops close inside their own branch).
#include <cstddef>
#include <optional>
#include <vector>

namespace processloops {

struct Block {
    int id = 0;
    int kind = 0;   // the designer's kind code; 3 is a start event
};

struct Link {
    int id = 0;
    int from = 0;        // block ids; 0: that end is loose
    int to = 0;
    int fromPoint = -1;  // the link point of the source it leaves from (-1: none in particular)
};

inline constexpr int kStartEvent = 3;
inline constexpr std::size_t kDefaultBudget = 200000;

struct Result {
    std::vector<int> loops;   // connector ids, in the order found, each once
    bool everyRoute = true;   // false: the budget ran out and one walk decided
};

// nullopt when no block is a start event (the last one in the list is the start).
std::optional<Result> analyze(const std::vector<Block>& blocks, const std::vector<Link>& links,
                              std::size_t budget = kDefaultBudget);

} // namespace processloops
