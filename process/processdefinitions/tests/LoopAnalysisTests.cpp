// The loop analysis of a process flow, without a form: which connectors close a loop.
#include "process/processdefinitions/ProcessLoopAnalysis.h"

#include <gtest/gtest.h>

using processloops::analyze;
using processloops::Block;
using processloops::Link;

namespace {

// Blocks 1..n of kind 1, the start(s) given.
std::vector<Block> blocks(int n, std::vector<int> starts)
{
    std::vector<Block> out;
    for (int i = 1; i <= n; ++i)
        out.push_back({i, std::find(starts.begin(), starts.end(), i) != starts.end() ? 3 : 1});
    return out;
}

// A chain of decisions: each opens two routes that meet at the next one; the last goes
// back to the first decision.
void diamonds(int count, std::vector<Block>& bs, std::vector<Link>& ls)
{
    bs = {{1, 3}};
    int next = 2;
    int link = 1;
    int from = 1;
    const int first = next;
    for (int i = 0; i < count; ++i) {
        const int d = next++, a = next++, b = next++;
        bs.push_back({d, 4});
        bs.push_back({a, 1});
        bs.push_back({b, 1});
        ls.push_back({link++, from, d, 0});
        ls.push_back({link++, d, a, 1});
        ls.push_back({link++, d, b, 2});
        const int join = next++;
        bs.push_back({join, 6});
        ls.push_back({link++, a, join, 0});
        ls.push_back({link++, b, join, 0});
        from = join;
    }
    ls.push_back({link, from, first, 0});
}

} // namespace

TEST(LoopAnalysis, MarksTheConnectorsThatLeadBackOnTheirRoute)
{
    const struct {
        const char* name;
        std::vector<Block> blocks;
        std::vector<Link> links;
        std::vector<int> loops;
    } cases[] = {
        {"start, A, B, back to A: only B to A", blocks(3, {1}), {{1, 1, 2}, {2, 2, 3}, {3, 3, 2}}, {3}},
        {"a connector to its own block is never a loop", blocks(2, {1}), {{1, 1, 2}, {2, 2, 2}}, {}},
        {"two routes that meet again mark nothing", blocks(4, {1}), {{1, 1, 2}, {2, 1, 3}, {3, 2, 4}, {4, 3, 4}}, {}},
        {"loose ends lead nowhere", blocks(3, {1}), {{1, 1, 2}, {2, 2, 0}, {3, 0, 1}, {4, 2, 3}}, {}},
        {"back to the start itself", blocks(3, {1}), {{1, 1, 2}, {2, 2, 3}, {3, 3, 1}}, {3}},
        // The last start event in canvas order is the one walked: from 3, 1 lies ahead.
        {"the last start event is used", blocks(3, {1, 3}), {{1, 1, 2}, {2, 2, 1}, {3, 3, 1}}, {2}},
        // Each route counts on its own: by 2 the connector 3 to 2 closes the loop, by 3
        // the connector 2 to 3.
        {"two routes into a cycle mark both of its connectors", blocks(3, {1}),
         {{1, 1, 2}, {2, 1, 3}, {3, 2, 3}, {4, 3, 2}}, {4, 3}},
        {"blocks out of reach are not walked", blocks(4, {1}), {{1, 1, 2}, {2, 3, 4}, {3, 4, 3}}, {}},
        // Link points decide the order: the connector from point 0 is followed first.
        {"connectors follow the link points of their source", blocks(3, {1}),
         {{1, 1, 3, 5}, {2, 1, 2, 0}, {3, 2, 3, 0}, {4, 3, 2, 0}}, {4, 3}},
    };
    for (const auto& c : cases) {
        const auto r = analyze(c.blocks, c.links);
        ASSERT_TRUE(r) << c.name;
        EXPECT_EQ(r->loops, c.loops) << c.name;
        EXPECT_TRUE(r->everyRoute) << c.name;
    }
}

TEST(LoopAnalysis, WithoutAStartEventNothingIsDecided)
{
    EXPECT_FALSE(analyze(blocks(3, {}), {{1, 1, 2}, {2, 2, 1}}));
    EXPECT_FALSE(analyze({}, {}));
}

TEST(LoopAnalysis, BeyondTheBudgetOneWalkDecides)
{
    // Routes 1-2-3 and 1-3-2: with every route both connectors between 2 and 3 close the
    // loop; the one walk (through 2 first) marks 3 to 2 only.
    const auto one = analyze(blocks(3, {1}), {{1, 1, 2}, {2, 1, 3}, {3, 2, 3}, {4, 3, 2}}, 2);
    ASSERT_TRUE(one);
    EXPECT_FALSE(one->everyRoute);
    EXPECT_EQ(one->loops, std::vector<int>{4});

    // Twenty-five decisions in a row: far too many routes, the walk still finds the loop.
    std::vector<Block> bs;
    std::vector<Link> ls;
    diamonds(25, bs, ls);
    const auto chain = analyze(bs, ls);
    ASSERT_TRUE(chain);
    EXPECT_FALSE(chain->everyRoute);
    EXPECT_EQ(chain->loops, std::vector<int>{ls.back().id});

    // Three decisions: every route is walked, with the same answer.
    diamonds(3, bs, ls = {});
    const auto small = analyze(bs, ls);
    ASSERT_TRUE(small);
    EXPECT_TRUE(small->everyRoute);
    EXPECT_EQ(small->loops, std::vector<int>{ls.back().id});
}

TEST(LoopAnalysis, ALongChainIsWalkedWithoutDeepCalls)
{
    std::vector<Link> ls;
    for (int i = 1; i < 5000; ++i)
        ls.push_back({i, i, i + 1});
    ls.push_back({5000, 5000, 1});
    const auto r = analyze(blocks(5000, {1}), ls);
    ASSERT_TRUE(r);
    EXPECT_EQ(r->loops, std::vector<int>{5000});
}
