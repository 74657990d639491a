#pragma once
// A list of row numbers read and changed by position: a dataset's rows in insertion
// order, or in the visiting order of its index. The rows lie in chunks of at most
// ChunkRows, in slots of one block; the chunks' sizes are summed in a Fenwick tree.
// A read next to the last one costs O(1) (walking the rows), any other O(log n);
// inserting or removing a row anywhere moves at most half a chunk and updates the
// sums in O(log n). A chunk split or emptied renumbers the chunks (O(n / ChunkRows)),
// which happens at most once per ChunkRows / 4 changes.
// Engine internals of platform/data; header-only so its tests build it directly.
#include <algorithm>
#include <atomic>
#include <bit>
#include <cstdint>
#include <cstring>
#include <memory>
#include <utility>
#include <vector>

namespace qdata {

template <class Alloc = std::allocator<uint32_t>> class BasicRowList {
public:
    static constexpr uint32_t ChunkRows = 512;
    using Flat = std::vector<uint32_t, Alloc>;

    BasicRowList() = default;
    BasicRowList(const BasicRowList& o)
        : m_store(o.m_store), m_chunks(o.m_chunks), m_tree(o.m_tree), m_free(o.m_free), m_size(o.m_size)
    {
    }
    BasicRowList& operator=(const BasicRowList& o)
    {
        if (this != &o) {
            m_store = o.m_store;
            m_chunks = o.m_chunks;
            m_tree = o.m_tree;
            m_free = o.m_free;
            m_size = o.m_size;
            forget();
        }
        return *this;
    }

    size_t size() const { return m_size; }
    bool empty() const { return m_size == 0; }

    uint32_t operator[](size_t i) const
    {
        const Hit h = locate(i);
        const Chunk& c = m_chunks[h.chunk];
        return m_store[size_t(c.slot) * ChunkRows + c.first + (i - h.start)];
    }
    uint32_t back() const
    {
        const Chunk& c = m_chunks.back();
        return m_store[size_t(c.slot) * ChunkRows + c.first + c.count - 1];
    }

    void clear()
    {
        m_store.clear();
        m_chunks.clear();
        m_tree.assign(1, 0);
        m_free.clear();
        m_size = 0;
        forget();
    }
    void reserve(size_t n)
    {
        m_store.reserve(roundUp(n));
        m_chunks.reserve(n / ChunkRows + 1);
    }

    void push_back(uint32_t r)
    {
        if (m_chunks.empty() || m_chunks.back().count == ChunkRows) {
            appendChunk();
        } else {
            Chunk& c = m_chunks.back();
            if (c.first + c.count == ChunkRows) {
                // Rows removed from its front left room there: close the gap.
                uint32_t* base = slotData(c.slot);
                std::memmove(base, base + c.first, c.count * sizeof(uint32_t));
                c.first = 0;
            }
        }
        Chunk& c = m_chunks.back();
        slotData(c.slot)[c.first + c.count] = r;
        ++c.count;
        addCount(m_chunks.size() - 1, 1);
        ++m_size;
    }

    void insert(size_t i, uint32_t r)
    {
        if (i >= m_size) {
            push_back(r);
            return;
        }
        Hit h = locate(i);
        size_t off = i - h.start;
        if (m_chunks[h.chunk].count == ChunkRows) {
            split(h.chunk);
            const uint32_t lower = m_chunks[h.chunk].count;
            if (off > lower) {
                off -= lower;
                ++h.chunk;
            }
        }
        Chunk& c = m_chunks[h.chunk];
        uint32_t* base = slotData(c.slot) + c.first;
        // Move the shorter side: the rows before the place when there is room in front.
        if (c.first > 0 && (off < c.count / 2 || c.first + c.count == ChunkRows)) {
            std::memmove(base - 1, base, off * sizeof(uint32_t));
            --c.first;
            base[off - 1] = r;
        } else {
            std::memmove(base + off + 1, base + off, (c.count - off) * sizeof(uint32_t));
            base[off] = r;
        }
        ++c.count;
        addCount(h.chunk, 1);
        ++m_size;
        forget();
    }

    void erase(size_t i)
    {
        const Hit h = locate(i);
        const size_t off = i - h.start;
        Chunk& c = m_chunks[h.chunk];
        uint32_t* base = slotData(c.slot) + c.first;
        if (off < c.count / 2) {
            std::memmove(base + 1, base, off * sizeof(uint32_t));
            ++c.first;
        } else {
            std::memmove(base + off, base + off + 1, (c.count - off - 1) * sizeof(uint32_t));
        }
        --c.count;
        --m_size;
        forget();
        if (c.count == 0) {
            dropChunk(h.chunk);
        } else if (c.count < ChunkRows / 4) {
            // A small chunk joins a neighbour that has room for it.
            if (h.chunk + 1 < m_chunks.size() && c.count + m_chunks[h.chunk + 1].count <= ChunkRows)
                join(h.chunk);
            else if (h.chunk > 0 && c.count + m_chunks[h.chunk - 1].count <= ChunkRows)
                join(h.chunk - 1);
            else
                addCount(h.chunk, -1);
        } else {
            addCount(h.chunk, -1);
        }
    }

    // Takes the rows in order at once; the block becomes the list's own.
    void assign(Flat&& rows)
    {
        m_size = rows.size();
        const size_t chunks = (m_size + ChunkRows - 1) / ChunkRows;
        rows.resize(chunks * ChunkRows);
        m_store = std::move(rows);
        m_chunks.resize(chunks);
        for (size_t k = 0; k < chunks; ++k)
            m_chunks[k] = {uint32_t(k), 0, ChunkRows};
        if (chunks > 0)
            m_chunks.back().count = uint32_t(m_size - (chunks - 1) * ChunkRows);
        m_free.clear();
        rebuildCounts();
        forget();
    }
    // first, first + 1, ... first + count - 1.
    void assignRange(uint32_t first, uint32_t count)
    {
        Flat rows;
        rows.reserve(roundUp(count));
        for (uint32_t i = 0; i < count; ++i)
            rows.push_back(first + i);
        assign(std::move(rows));
    }
    // The rows in order in one block (sized so that assign takes it back as it is).
    Flat flat() const
    {
        Flat out;
        out.reserve(roundUp(m_size));
        for (const Chunk& c : m_chunks) {
            const uint32_t* base = slotData(c.slot) + c.first;
            out.insert(out.end(), base, base + c.count);
        }
        return out;
    }

    // The first position in [from, to) whose row is not `before` (rows that are come
    // first), or `to`: a binary search over the chunks' first rows, then within one
    // chunk; O(log n) calls of `before`.
    template <class Pred> size_t partitionPoint(size_t from, size_t to, Pred before) const
    {
        if (from >= to)
            return from;
        const Hit a = locate(from);
        const Hit b = to == m_size ? Hit{m_chunks.size() - 1, m_size - m_chunks.back().count} : locate(to - 1);
        // The first of the chunks after a's, up to b's, whose first row is not `before`:
        // the place is in the chunk before it.
        size_t lo = a.chunk + 1, hi = b.chunk + 1;
        while (lo < hi) {
            const size_t mid = lo + (hi - lo) / 2;
            const Chunk& c = m_chunks[mid];
            if (before(slotData(c.slot)[c.first]))
                lo = mid + 1;
            else
                hi = mid;
        }
        const size_t k = lo - 1;
        const size_t start = k == a.chunk ? a.start : k == b.chunk ? b.start : rowsBefore(k);
        const Chunk& c = m_chunks[k];
        const uint32_t* base = slotData(c.slot) + c.first;
        const size_t first = std::max(from, start) - start, last = std::min(to, start + c.count) - start;
        return start + size_t(std::partition_point(base + first, base + last, before) - base);
    }
    template <class Pred> size_t partitionPoint(Pred before) const { return partitionPoint(0, m_size, before); }

    // Position of the row, or size() when it is not there (a scan).
    size_t indexOf(uint32_t r) const
    {
        size_t start = 0;
        for (const Chunk& c : m_chunks) {
            const uint32_t* base = slotData(c.slot) + c.first;
            const uint32_t* it = std::find(base, base + c.count, r);
            if (it != base + c.count)
                return start + size_t(it - base);
            start += c.count;
        }
        return m_size;
    }

    class const_iterator {
    public:
        using value_type = uint32_t;
        using difference_type = std::ptrdiff_t;
        using reference = uint32_t;
        using pointer = void;
        using iterator_category = std::forward_iterator_tag;
        const_iterator() = default;
        uint32_t operator*() const
        {
            const Chunk& c = m_list->m_chunks[m_chunk];
            return m_list->slotData(c.slot)[c.first + m_off];
        }
        const_iterator& operator++()
        {
            if (++m_off == m_list->m_chunks[m_chunk].count) {
                ++m_chunk;
                m_off = 0;
            }
            return *this;
        }
        const_iterator operator++(int)
        {
            const_iterator t = *this;
            ++*this;
            return t;
        }
        bool operator==(const const_iterator& o) const { return m_chunk == o.m_chunk && m_off == o.m_off; }

    private:
        friend class BasicRowList;
        const_iterator(const BasicRowList* l, size_t chunk) : m_list(l), m_chunk(chunk) {}
        const BasicRowList* m_list = nullptr;
        size_t m_chunk = 0;
        uint32_t m_off = 0;
    };
    const_iterator begin() const { return const_iterator(this, 0); }
    const_iterator end() const { return const_iterator(this, m_chunks.size()); }

private:
    struct Chunk {
        uint32_t slot;  // which ChunkRows-sized slot of the block holds it
        uint32_t first; // where its rows start in the slot
        uint32_t count;
    };
    struct Hit {
        size_t chunk;
        size_t start; // position of the chunk's first row
    };

    static size_t roundUp(size_t n) { return (n + ChunkRows - 1) / ChunkRows * ChunkRows; }
    uint32_t* slotData(uint32_t slot) { return m_store.data() + size_t(slot) * ChunkRows; }
    const uint32_t* slotData(uint32_t slot) const { return m_store.data() + size_t(slot) * ChunkRows; }

    // The chunk holding position i. The last chunk found is remembered (as one word,
    // so readers on several threads see either the old or the new one, both true).
    Hit locate(size_t i) const
    {
        const uint64_t word = m_hit.load(std::memory_order_relaxed);
        size_t chunk = size_t(word >> 32), start = size_t(word & 0xffffffffu);
        if (chunk < m_chunks.size()) {
            if (i >= start) {
                if (i - start < m_chunks[chunk].count)
                    return {chunk, start};
                const size_t next = start + m_chunks[chunk].count;
                if (chunk + 1 < m_chunks.size() && i >= next && i - next < m_chunks[chunk + 1].count)
                    return remember(chunk + 1, next);
            } else if (chunk > 0 && start - i <= m_chunks[chunk - 1].count) {
                return remember(chunk - 1, start - m_chunks[chunk - 1].count);
            }
        }
        // Down the tree: the last chunk whose preceding rows number at most i.
        const size_t n = m_chunks.size();
        size_t at = 0, left = i;
        for (size_t step = std::bit_floor(n); step > 0; step >>= 1) {
            if (at + step <= n && m_tree[at + step] <= left) {
                at += step;
                left -= m_tree[at];
            }
        }
        return remember(at, i - left);
    }
    Hit remember(size_t chunk, size_t start) const
    {
        m_hit.store((uint64_t(chunk) << 32) | uint64_t(start), std::memory_order_relaxed);
        return {chunk, start};
    }
    // After a change: chunk 0 starts at 0, always true.
    void forget() { m_hit.store(0, std::memory_order_relaxed); }

    void addCount(size_t chunk, int delta)
    {
        for (size_t k = chunk + 1; k < m_tree.size(); k += k & (~k + 1))
            m_tree[k] += size_t(ptrdiff_t(delta));
    }
    size_t rowsBefore(size_t chunk) const
    {
        size_t s = 0;
        for (size_t k = chunk; k > 0; k -= k & (~k + 1))
            s += m_tree[k];
        return s;
    }
    void rebuildCounts()
    {
        const size_t n = m_chunks.size();
        m_tree.assign(n + 1, 0);
        for (size_t k = 1; k <= n; ++k) {
            m_tree[k] += m_chunks[k - 1].count;
            const size_t up = k + (k & (~k + 1));
            if (up <= n)
                m_tree[up] += m_tree[k];
        }
    }
    uint32_t takeSlot()
    {
        if (!m_free.empty()) {
            const uint32_t s = m_free.back();
            m_free.pop_back();
            return s;
        }
        const size_t s = m_store.size() / ChunkRows;
        m_store.resize(m_store.size() + ChunkRows);
        return uint32_t(s);
    }
    // An empty chunk at the end; its sum extends the tree without a rebuild.
    void appendChunk()
    {
        m_chunks.push_back({takeSlot(), 0, 0});
        const size_t k = m_chunks.size();
        if (m_tree.empty())
            m_tree.assign(1, 0);
        m_tree.push_back(rowsBefore(k - 1) - rowsBefore(k - (k & (~k + 1))));
    }
    // The upper half of a full chunk moves to a new chunk after it.
    void split(size_t chunk)
    {
        const uint32_t slot = takeSlot();
        Chunk& c = m_chunks[chunk];
        const uint32_t keep = c.count / 2, move = c.count - keep;
        std::memcpy(slotData(slot), slotData(c.slot) + c.first + keep, move * sizeof(uint32_t));
        c.count = keep;
        m_chunks.insert(m_chunks.begin() + std::ptrdiff_t(chunk) + 1, Chunk{slot, 0, move});
        rebuildCounts();
        forget();
    }
    // The rows of the chunk after `chunk` join it at its end.
    void join(size_t chunk)
    {
        Chunk& a = m_chunks[chunk];
        const Chunk b = m_chunks[chunk + 1];
        uint32_t* base = slotData(a.slot);
        if (a.first + a.count + b.count > ChunkRows) {
            std::memmove(base, base + a.first, a.count * sizeof(uint32_t));
            a.first = 0;
        }
        std::memcpy(base + a.first + a.count, slotData(b.slot) + b.first, b.count * sizeof(uint32_t));
        a.count += b.count;
        dropChunk(chunk + 1);
    }
    void dropChunk(size_t chunk)
    {
        m_free.push_back(m_chunks[chunk].slot);
        m_chunks.erase(m_chunks.begin() + std::ptrdiff_t(chunk));
        if (m_chunks.empty())
            clear();
        else
            rebuildCounts();
        forget();
    }

    Flat m_store;
    std::vector<Chunk> m_chunks;
    std::vector<size_t> m_tree = std::vector<size_t>(1, 0); // 1-based sums of chunk sizes
    std::vector<uint32_t> m_free;                            // slots no chunk uses
    size_t m_size = 0;
    mutable std::atomic<uint64_t> m_hit{0};
};

} // namespace qdata
