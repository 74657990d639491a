#pragma once
// The users file of a bulk load cut into the chunks the server takes, without looking
// inside a line: lines end at CR LF, LF or a lone CR (a final line without an end
// counts too), each line's bytes go on unchanged, and every line of a chunk ends in
// CR LF. A chunk holds at most kMaxLines lines; when the file starts with a header
// (insurer lists), the first chunk carries it as its first line and every later chunk
// gets it inserted in front, uncounted.
#include <QByteArray>
#include <QByteArrayView>

struct UserFileChunk {
    QByteArray data;       // the chunk as sent
    int lines = 0;         // lines of the file in it (an inserted header not counted)
    int firstLine = 0;     // number in the file (from 1) of its first line of the file
    int lastLine = 0;      // and of its last one
    qint64 endOffset = 0;  // bytes of the file read once it was cut
};

class UserFileChunker {
public:
    static constexpr int kMaxLines = 1000;

    // The bytes stay the caller's and must outlive the chunker.
    UserFileChunker(QByteArrayView bytes, bool withHeader, int maxLines = kMaxLines);

    // The next chunk; false once the file is used up (at once for an empty file).
    bool next(UserFileChunk& chunk);

    // Lines of the file read so far, the header included.
    int linesRead() const { return m_lines; }
    // Lines that are users: those read, less the header when one was read.
    int usersRead() const { return m_withHeader && m_lines > 0 ? m_lines - 1 : m_lines; }
    qint64 size() const { return m_bytes.size(); }

private:
    // The next line's bytes without its end; false at the end of the file.
    bool readLine(QByteArrayView& line);

    QByteArrayView m_bytes;
    qint64 m_pos = 0;
    bool m_withHeader;
    int m_maxLines;
    int m_lines = 0;
    QByteArray m_header;
};
