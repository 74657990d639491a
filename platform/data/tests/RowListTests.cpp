// The dataset's list of rows by position, checked against a plain vector.
#include "platform/data/RowList.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <vector>

namespace {

using List = qdata::BasicRowList<>;
constexpr size_t Chunk = List::ChunkRows;

struct Rng {
    uint64_t s;
    uint32_t next()
    {
        s = s * 6364136223846793005ull + 1442695040888963407ull;
        return uint32_t(s >> 33);
    }
    size_t below(size_t n) { return n ? next() % n : 0; }
};

// Every way of reading the list gives the model's rows.
void expectSame(const List& l, const std::vector<uint32_t>& model, const char* when)
{
    ASSERT_EQ(l.size(), model.size()) << when;
    ASSERT_EQ(l.empty(), model.empty()) << when;
    const std::vector<uint32_t> walked(l.begin(), l.end());
    ASSERT_EQ(walked, model) << when;
    const List::Flat flat = l.flat();
    ASSERT_TRUE(std::equal(flat.begin(), flat.end(), model.begin(), model.end())) << when;
    for (size_t i = 0; i < model.size(); ++i)   // forwards: the remembered chunk and the next
        ASSERT_EQ(l[i], model[i]) << when << " at " << i;
    for (size_t i = model.size(); i-- > 0;)     // backwards: the one before
        ASSERT_EQ(l[i], model[i]) << when << " at " << i;
    if (!model.empty()) {
        ASSERT_EQ(l.back(), model.back()) << when;
    }
}

} // namespace

TEST(RowList, RandomChangesAnywhereMatchAPlainVector)
{
    // Phases that grow the list over many chunks, churn it in place, then drain it
    // from the front, the back or anywhere (chunks emptied, joined, split again).
    struct Phase {
        const char* name;
        int steps;
        int insertPct, eraseFrontPct, eraseBackPct; // the rest erases anywhere
        size_t cap;                                  // inserts stop growing past this
    };
    const Phase phases[] = {
        {"grow by inserts anywhere", 9000, 100, 0, 0, 1u << 30},
        {"churn in place", 12000, 50, 0, 0, 1u << 30},
        {"drain from the front", 7000, 5, 95, 0, 1u << 30},
        {"grow again", 6000, 90, 0, 0, 1u << 30},
        {"queue: appends and front deletes", 6000, 50, 50, 0, 1u << 30},
        {"drain from the back", 6000, 5, 0, 95, 1u << 30},
        {"churn small", 8000, 50, 0, 0, 300},
        {"drain anywhere", 8000, 0, 0, 0, 0},
    };
    List l;
    std::vector<uint32_t> model;
    Rng rng{42};
    uint32_t nextValue = 1;
    for (const Phase& ph : phases) {
        for (int step = 0; step < ph.steps; ++step) {
            const size_t roll = rng.below(100);
            if (roll < size_t(ph.insertPct) && model.size() < ph.cap) {
                // At the end, at the front or anywhere.
                const size_t kind = rng.below(4);
                const size_t at = kind == 0 ? model.size() : kind == 1 ? 0 : rng.below(model.size() + 1);
                if (at == model.size() && rng.below(2))
                    l.push_back(nextValue);
                else
                    l.insert(at, nextValue);
                model.insert(model.begin() + std::ptrdiff_t(at), nextValue);
                ++nextValue;
            } else if (!model.empty()) {
                const size_t at = roll < size_t(ph.insertPct + ph.eraseFrontPct)                       ? 0
                                  : roll < size_t(ph.insertPct + ph.eraseFrontPct + ph.eraseBackPct) ? model.size() - 1
                                                                                                     : rng.below(model.size());
                l.erase(at);
                model.erase(model.begin() + std::ptrdiff_t(at));
            }
            // A read at random between changes, so changes start from any remembered chunk.
            if (!model.empty()) {
                const size_t i = rng.below(model.size());
                ASSERT_EQ(l[i], model[i]) << ph.name << " step " << step;
            }
            if (step % 997 == 0)
                expectSame(l, model, ph.name);
        }
        expectSame(l, model, ph.name);
        // A copy is equal and apart.
        List copy = l;
        expectSame(copy, model, "copy");
        copy.push_back(0);
        expectSame(l, model, "after changing the copy");
    }
    EXPECT_TRUE(model.empty());
    l.push_back(7);
    EXPECT_EQ(l[0], 7u);
}

TEST(RowList, WholeListsAndSearches)
{
    // Sizes around chunk boundaries, taken whole, then changed.
    for (size_t n : {size_t(0), size_t(1), Chunk - 1, Chunk, Chunk + 1, 5 * Chunk, 5 * Chunk + 3}) {
        SCOPED_TRACE(n);
        List l;
        l.assignRange(10, uint32_t(n));
        std::vector<uint32_t> model(n);
        for (size_t i = 0; i < n; ++i)
            model[i] = uint32_t(10 + i);
        expectSame(l, model, "range");
        for (size_t i = 0; i < n; i += std::max<size_t>(1, n / 7))
            EXPECT_EQ(l.indexOf(uint32_t(10 + i)), i);
        EXPECT_EQ(l.indexOf(5), l.size());
        // Every list taken whole is full: the first insert splits a chunk.
        l.insert(n / 2, 1);
        model.insert(model.begin() + std::ptrdiff_t(n / 2), 1);
        expectSame(l, model, "insert after assign");
        List::Flat flat(model.begin(), model.end());
        std::reverse(flat.begin(), flat.end());
        l.assign(std::move(flat));
        std::reverse(model.begin(), model.end());
        expectSame(l, model, "assigned");
    }

    // A sorted list kept sorted by searching for each place, as an index does; ties
    // go after their equals (the search asks "not after" for the new one).
    List sorted;
    std::vector<uint32_t> model;
    Rng rng{7};
    for (int step = 0; step < 6000; ++step) {
        if (model.empty() || rng.below(3) != 0) {
            const uint32_t v = rng.next() % 2000;
            const size_t at = sorted.partitionPoint([v](uint32_t x) { return x <= v; });
            ASSERT_EQ(at, size_t(std::upper_bound(model.begin(), model.end(), v) - model.begin()));
            sorted.insert(at, v);
            model.insert(model.begin() + std::ptrdiff_t(at), v);
        } else {
            const size_t at = rng.below(model.size());
            sorted.erase(at);
            model.erase(model.begin() + std::ptrdiff_t(at));
        }
        // Searches over part of the list.
        if (!model.empty()) {
            const size_t from = rng.below(model.size()), to = from + rng.below(model.size() - from + 1);
            const uint32_t v = rng.next() % 2000;
            const size_t got = sorted.partitionPoint(from, to, [v](uint32_t x) { return x < v; });
            const auto want = std::lower_bound(model.begin() + std::ptrdiff_t(from), model.begin() + std::ptrdiff_t(to), v);
            ASSERT_EQ(got, size_t(want - model.begin())) << step;
        }
    }
    expectSame(sorted, model, "sorted");
}
