#include "health/beneficiaryimport/UserFileChunks.h"

#include <algorithm>

UserFileChunker::UserFileChunker(QByteArrayView bytes, bool withHeader, int maxLines)
    : m_bytes(bytes), m_withHeader(withHeader), m_maxLines(std::max(1, maxLines))
{
}

bool UserFileChunker::readLine(QByteArrayView& line)
{
    const qint64 size = m_bytes.size();
    if (m_pos >= size)
        return false;
    const char* data = m_bytes.data();
    qint64 end = m_pos;
    while (end < size && data[end] != '\r' && data[end] != '\n')
        ++end;
    line = m_bytes.sliced(m_pos, end - m_pos);
    m_pos = end;
    if (m_pos < size) {
        const bool cr = data[m_pos] == '\r';
        ++m_pos;
        if (cr && m_pos < size && data[m_pos] == '\n')
            ++m_pos;
    }
    return true;
}

bool UserFileChunker::next(UserFileChunk& chunk)
{
    chunk = UserFileChunk();
    QByteArrayView line;
    const bool later = m_lines > 0;
    while (chunk.lines < m_maxLines && readLine(line)) {
        if (chunk.lines == 0) {
            chunk.firstLine = m_lines + 1;
            // Insurer lists: the header heads every chunk; the first chunk has it already.
            if (m_withHeader && later)
                chunk.data.append(m_header).append("\r\n");
        }
        if (m_withHeader && m_lines == 0)
            m_header = line.toByteArray();
        chunk.data.append(line).append("\r\n");
        ++chunk.lines;
        ++m_lines;
    }
    chunk.lastLine = m_lines;
    chunk.endOffset = m_pos;
    return chunk.lines > 0;
}
