#include "health/diagnosticresults/link/Hl7.h"

namespace hl7 {

void MllpReceiver::feed(const QByteArray& chunk)
{
    for (const char c : chunk)
        feed(c);
}

void MllpReceiver::feed(char c)
{
    if (m_state == 0) {
        if (c == VT) {
            m_state = 1;
            m_segment.clear();
        }
        return;
    }
    if (c == CR) {
        m_line(QString::fromLatin1(m_segment));
        m_segment.clear();
    } else if (c == FS) {
        m_state = 0;
        // A last segment without its CR is still a segment.
        if (!m_segment.isEmpty())
            m_line(QString::fromLatin1(m_segment));
        m_segment.clear();
        m_line(kEndLine);
    } else {
        m_segment += c;
    }
}

void MllpReceiver::reset()
{
    m_state = 0;
    m_segment.clear();
}

namespace {

// Where the segment's name starts in the line, or -1.
int nameAt(const QString& line, const QString& name)
{
    const QString tipo = name + QLatin1Char('|');
    if (line.startsWith(tipo))
        return 0;
    if (line.mid(1, tipo.size()) == tipo)
        return 1;
    return -1;
}

} // namespace

QString segmentType(const QString& line, const QStringList& names)
{
    for (const QString& n : names)
        if (nameAt(line, n) >= 0)
            return n;
    return QString();
}

QString field(const QString& line, int n)
{
    // A stray character before the name does not shift the fields.
    const int at = line.size() > 4 && line.at(3) != QLatin1Char('|') && line.mid(4, 1) == QLatin1String("|") ? 1 : 0;
    const QStringList parts = line.mid(at).split(QLatin1Char('|'));
    return n >= 0 && n < parts.size() ? parts[n] : QString();
}

} // namespace hl7
