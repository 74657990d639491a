#include "process/processdefinitions/ProcessLoopAnalysis.h"

#include <algorithm>
#include <unordered_map>

namespace processloops {

namespace {

// The flow as indices: the connectors leaving each block, in walking order.
struct Graph {
    std::vector<std::vector<std::size_t>> out;   // per block: indices into links
    std::vector<std::size_t> target;             // per link: block index
};

Graph buildGraph(const std::vector<Block>& blocks, const std::vector<Link>& links)
{
    std::unordered_map<int, std::size_t> index;
    for (std::size_t i = 0; i < blocks.size(); ++i)
        index.emplace(blocks[i].id, i);
    Graph g;
    g.out.resize(blocks.size());
    g.target.resize(links.size(), 0);
    for (std::size_t l = 0; l < links.size(); ++l) {
        const Link& c = links[l];
        const auto from = index.find(c.from);
        const auto to = index.find(c.to);
        // Loose ends and connectors to their own block lead nowhere.
        if (c.from == 0 || c.to == 0 || from == index.end() || to == index.end() || from->second == to->second)
            continue;
        g.target[l] = to->second;
        g.out[from->second].push_back(l);
    }
    for (std::vector<std::size_t>& o : g.out)
        std::stable_sort(o.begin(), o.end(),
                         [&links](std::size_t a, std::size_t b) { return links[a].fromPoint < links[b].fromPoint; });
    return g;
}

struct Frame {
    std::size_t block;
    std::size_t next = 0;   // the next of its connectors to follow
};

void addLoop(Result& r, std::vector<char>& marked, std::size_t link, const std::vector<Link>& links)
{
    if (!marked[link]) {
        marked[link] = 1;
        r.loops.push_back(links[link].id);
    }
}

// Every route from the start; false when it would take more than the budget.
bool everyRoute(const Graph& g, const std::vector<Link>& links, std::size_t start, std::size_t budget, Result& r)
{
    std::vector<char> onRoute(g.out.size(), 0);
    std::vector<char> marked(links.size(), 0);
    std::vector<Frame> stack{{start}};
    onRoute[start] = 1;
    std::size_t visits = 1;
    while (!stack.empty()) {
        Frame& f = stack.back();
        if (f.next == g.out[f.block].size()) {
            onRoute[f.block] = 0;
            stack.pop_back();
            continue;
        }
        const std::size_t link = g.out[f.block][f.next++];
        const std::size_t t = g.target[link];
        if (onRoute[t]) {
            addLoop(r, marked, link, links);
            continue;
        }
        if (++visits > budget)
            return false;
        onRoute[t] = 1;
        stack.push_back({t});
    }
    return true;
}

// One depth-first walk: a connector to a block still on the walk's path closes a loop.
void oneWalk(const Graph& g, const std::vector<Link>& links, std::size_t start, Result& r)
{
    enum : char { White, OnPath, Done };
    std::vector<char> state(g.out.size(), White);
    std::vector<char> marked(links.size(), 0);
    std::vector<Frame> stack{{start}};
    state[start] = OnPath;
    while (!stack.empty()) {
        Frame& f = stack.back();
        if (f.next == g.out[f.block].size()) {
            state[f.block] = Done;
            stack.pop_back();
            continue;
        }
        const std::size_t link = g.out[f.block][f.next++];
        const std::size_t t = g.target[link];
        if (state[t] == OnPath)
            addLoop(r, marked, link, links);
        else if (state[t] == White) {
            state[t] = OnPath;
            stack.push_back({t});
        }
    }
}

} // namespace

std::optional<Result> analyze(const std::vector<Block>& blocks, const std::vector<Link>& links, std::size_t budget)
{
    std::optional<std::size_t> start;
    for (std::size_t i = 0; i < blocks.size(); ++i)
        if (blocks[i].kind == kStartEvent)
            start = i;
    if (!start)
        return std::nullopt;
    const Graph g = buildGraph(blocks, links);
    Result r;
    if (everyRoute(g, links, *start, budget, r))
        return r;
    r = Result{.loops = {}, .everyRoute = false};
    oneWalk(g, links, *start, r);
    return r;
}

} // namespace processloops
