// The users file cut into chunks: where lines end, what a chunk holds, the header of
// insurer lists, and bytes that must arrive as they were.
#include "health/beneficiaryimport/UserFileChunks.h"

#include <QList>

#include <gtest/gtest.h>

namespace {

QList<UserFileChunk> cortar(const QByteArray& bytes, bool header, int max)
{
    UserFileChunker chunker(bytes, header, max);
    QList<UserFileChunk> out;
    UserFileChunk c;
    while (chunker.next(c))
        out << c;
    return out;
}

TEST(UserFileChunker, LinesEndWhereTheReaderEndsThemAndGoOnUnchanged)
{
    const struct {
        const char* name;
        QByteArray bytes;
        bool header;
        int max;
        QList<QByteArray> chunks;
        int users;
    } cases[] = {
        {"every line end", "a\r\nb\nc\rd", false, 2, {"a\r\nb\r\n", "c\r\nd\r\n"}, 4},
        {"an empty file", "", false, 2, {}, 0},
        {"one empty line", "\r\n", false, 2, {"\r\n"}, 1},
        {"a final lone CR", "x\r", false, 5, {"x\r\n"}, 1},
        {"CR then CR LF", "a\r\r\nb", false, 5, {"a\r\n\r\nb\r\n"}, 3},
        {"blank lines kept", "a\n\n\nb\n", false, 5, {"a\r\n\r\n\r\nb\r\n"}, 4},
        {"code-page and UTF-8 bytes", "N\x81\xC3\x91O;1\n", false, 5, {"N\x81\xC3\x91O;1\r\n"}, 1},
        {"a mark at the start stays", "\xEF\xBB\xBFH\r\nu\r\n", true, 5, {"\xEF\xBB\xBFH\r\nu\r\n"}, 1},
        {"the header heads every chunk", "H\r\n1\r\n2\r\n3", true, 2, {"H\r\n1\r\n", "H\r\n2\r\n3\r\n"}, 3},
        {"a header alone", "H\n", true, 2, {"H\r\n"}, 0},
    };
    for (const auto& c : cases) {
        const QList<UserFileChunk> chunks = cortar(c.bytes, c.header, c.max);
        QList<QByteArray> data;
        for (const UserFileChunk& k : chunks)
            data << k.data;
        EXPECT_EQ(data, c.chunks) << c.name;
        UserFileChunker chunker(c.bytes, c.header, c.max);
        UserFileChunk k;
        while (chunker.next(k)) {
        }
        EXPECT_EQ(chunker.usersRead(), c.users) << c.name;
    }
}

TEST(UserFileChunker, AChunkKnowsItsLinesAndHowFarTheFileWasRead)
{
    const QByteArray bytes = "H\r\n1\r\n2\r\n3\r\n4\r\n";
    const QList<UserFileChunk> chunks = cortar(bytes, true, 2);
    ASSERT_EQ(chunks.size(), 3);
    // The inserted header is not a line of the chunk.
    EXPECT_EQ(chunks[0].lines, 2);
    EXPECT_EQ(chunks[1].lines, 2);
    EXPECT_EQ(chunks[2].lines, 1);
    EXPECT_EQ(chunks[1].firstLine, 3);
    EXPECT_EQ(chunks[1].lastLine, 4);
    EXPECT_EQ(chunks[2].firstLine, 5);
    EXPECT_EQ(chunks[2].lastLine, 5);
    EXPECT_EQ(chunks[0].endOffset, 6);
    EXPECT_EQ(chunks[2].endOffset, bytes.size());
}

} // namespace
