// Large blocks of column storage: whole 2 MB pages where the kernel gives them
// without stopping to make room for them (smaller blocks with their pages made in one
// call), and a bounded store of freed blocks for the next load of a similar table.
#include "platform/data/DataSetInternal.h"

#include <cstdio>
#include <mutex>
#include <new>
#include <string_view>
#include <unordered_map>
#include <vector>

#include <sys/mman.h>

#if defined(__SANITIZE_ADDRESS__)
#define QUORLA_PLAIN_BLOCKS 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(memory_sanitizer)
#define QUORLA_PLAIN_BLOCKS 1
#endif
#endif

namespace qdata {

bool hugePageHintWithoutStall(std::string_view defragSetting)
{
    return defragSetting.find("[defer]") != std::string_view::npos
           || defragSetting.find("[never]") != std::string_view::npos;
}

#ifdef QUORLA_PLAIN_BLOCKS
// Under the sanitizers the blocks come from the checked heap, so overruns are caught.
void* takeBigBlock(size_t bytes) { return ::operator new(bytes); }
void giveBigBlock(void* p, size_t) { ::operator delete(p); }
#else
namespace {

constexpr size_t kHugePage = size_t(2) << 20;
constexpr size_t kPage = size_t(4) << 10;
// From this size on a block is made of huge pages.
constexpr size_t kHugeFrom = size_t(1) << 20;
// Freed blocks kept for reuse, in all.
constexpr size_t kKeptBytes = size_t(96) << 20;

size_t roundUp(size_t n)
{
    const size_t unit = n >= kHugeFrom ? kHugePage : kPage;
    return (n + unit - 1) & ~(unit - 1);
}

struct Blocks {
    std::mutex lock;
    std::unordered_map<void*, size_t> lent;   // block -> its mapped size
    std::vector<std::pair<void*, size_t>> kept;
    size_t keptBytes = 0;
};

Blocks& blocks()
{
    static Blocks* b = new Blocks;   // never destroyed: columns of static datasets free late
    return *b;
}

// Whether this machine's kernel gives a hinted block huge pages without stopping to make
// room for them (read once).
bool hugePageHintCheap()
{
    static const bool cheap = [] {
        std::FILE* f = std::fopen("/sys/kernel/mm/transparent_hugepage/defrag", "r");
        if (!f)
            return false;
        char text[160] = {};
        const size_t n = std::fread(text, 1, sizeof text - 1, f);
        std::fclose(f);
        return hugePageHintWithoutStall(std::string_view(text, n));
    }();
    return cheap;
}

// A fresh mapping of `size` bytes: on a huge-page boundary, with huge pages where they
// come cheap, or (smaller) its pages made at once.
void* mapAligned(size_t size)
{
    if (size < kHugeFrom) {
        void* p = ::mmap(nullptr, size, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS | MAP_POPULATE, -1, 0);
        if (p == MAP_FAILED)
            throw std::bad_alloc();
        return p;
    }
    const size_t span = size + kHugePage;
    void* raw = ::mmap(nullptr, span, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (raw == MAP_FAILED)
        throw std::bad_alloc();
    char* const start = static_cast<char*>(raw);
    char* const aligned = reinterpret_cast<char*>((reinterpret_cast<uintptr_t>(start) + kHugePage - 1) & ~(kHugePage - 1));
    if (aligned > start)
        ::munmap(start, size_t(aligned - start));
    char* const end = aligned + size;
    if (start + span > end)
        ::munmap(end, size_t(start + span - end));
#ifdef MADV_HUGEPAGE
    if (hugePageHintCheap())
        ::madvise(aligned, size, MADV_HUGEPAGE);   // a hint: refused or ignored where unsupported
#endif
    return aligned;
}

} // namespace

void* takeBigBlock(size_t bytes)
{
    const size_t want = roundUp(bytes);
    Blocks& b = blocks();
    {
        std::lock_guard<std::mutex> g(b.lock);
        // The smallest kept block that fits without wasting more than a quarter.
        size_t best = b.kept.size();
        for (size_t i = 0; i < b.kept.size(); ++i)
            if (b.kept[i].second >= want && b.kept[i].second <= want + want / 4
                && (best == b.kept.size() || b.kept[i].second < b.kept[best].second))
                best = i;
        if (best < b.kept.size()) {
            const auto block = b.kept[best];
            b.kept.erase(b.kept.begin() + std::ptrdiff_t(best));
            b.keptBytes -= block.second;
            b.lent.emplace(block.first, block.second);
            return block.first;
        }
    }
    void* p = mapAligned(want);
    std::lock_guard<std::mutex> g(b.lock);
    b.lent.emplace(p, want);
    return p;
}

void giveBigBlock(void* p, size_t)
{
    Blocks& b = blocks();
    size_t size = 0;
    {
        std::lock_guard<std::mutex> g(b.lock);
        const auto it = b.lent.find(p);
        if (it == b.lent.end())
            return;   // not ours: cannot happen
        size = it->second;
        b.lent.erase(it);
        if (size <= kKeptBytes) {
            // The oldest kept blocks go first to make room.
            while (b.keptBytes + size > kKeptBytes && !b.kept.empty()) {
                ::munmap(b.kept.front().first, b.kept.front().second);
                b.keptBytes -= b.kept.front().second;
                b.kept.erase(b.kept.begin());
            }
            b.kept.emplace_back(p, size);
            b.keptBytes += size;
            return;
        }
    }
    ::munmap(p, size);
}
#endif

} // namespace qdata
