// When the column storage asks the kernel for huge pages.
#include "platform/data/DataSetInternal.h"

#include <gtest/gtest.h>

// Only a setting under which a hinted first touch never compacts memory on the spot: with
// "madvise" (the usual default), "defer+madvise" or "always" a fresh block of a machine
// whose memory is in pieces waits for the kernel to make room for each 2 MB page.
TEST(ColumnMemory, HugePagesAreAskedForOnlyWhereTheyNeverStallAFreshLoad)
{
    const struct {
        const char* setting;
        bool hint;
    } cases[] = {
        {"always defer defer+madvise [madvise] never\n", false},
        {"always defer [defer+madvise] madvise never\n", false},
        {"[always] defer defer+madvise madvise never\n", false},
        {"always [defer] defer+madvise madvise never\n", true},
        {"always defer defer+madvise madvise [never]\n", true},
        {"", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(qdata::hugePageHintWithoutStall(c.setting), c.hint) << c.setting;
}
