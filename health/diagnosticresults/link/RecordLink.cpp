#include "health/diagnosticresults/link/RecordLink.h"

#include "health/diagnosticresults/link/AstmLink.h"

namespace astm {

void RecordLink::reset()
{
    m_state = Idle;
    m_line.clear();
    m_block.clear();
}

void RecordLink::receive(char c)
{
    const auto write = [this](const QByteArray& bytes, bool log) {
        if (m_hooks.write)
            m_hooks.write(bytes, log);
    };
    switch (m_state) {
    case Idle:
        // Whatever opens it is answered; a transmission that begins with a record's
        // letter keeps it.
        m_line.clear();
        if (static_cast<unsigned char>(c) >= 32)
            m_line += c;
        m_state = Receiving;
        write(m_style.ackLine ? QByteArray(1, ACK) + CR + LF : QByteArray(1, ACK), m_style.logAck);
        return;
    case Receiving:
        if (c == m_style.end) {
            if (m_style.wholeRecord && m_hooks.line)
                m_hooks.line(QString::fromLatin1(m_line));
            // A line no CR ended is not a record.
            m_line.clear();
            m_state = Idle;
            if (m_style.ackAfterEnd)
                write(QByteArray(1, ACK), true);
            if (m_hooks.ended)
                m_hooks.ended();
            return;
        }
        if (m_style.wholeRecord) {
            // Kept in place, so the columns after it still count right.
            m_line += (c == CR || c == LF) ? ' ' : c;
        } else if (c == CR) {
            if (m_hooks.line)
                m_hooks.line(QString::fromLatin1(m_line));
            m_line.clear();
        } else if (c != LF) {
            m_line += c;
        }
        return;
    case Opened: {
        // The analyzer's answer is not checked: the block goes out.
        m_state = Sent;
        write(QByteArray(1, STX), true);
        for (const QString& r : std::as_const(m_block))
            write(r.toLatin1() + CR, true);
        write(QByteArray(1, ETX), true);
        write(QByteArray(1, EOT), true);
        m_block.clear();
        return;
    }
    case Sent:
        m_state = Idle;
        if (m_hooks.sent)
            m_hooks.sent();
        return;
    }
}

bool RecordLink::sendBlock(const QStringList& records)
{
    if (m_state != Idle || records.isEmpty())
        return false;
    m_block = records;
    m_state = Opened;
    if (m_hooks.write)
        m_hooks.write(QByteArray(1, ENQ), true);
    return true;
}

} // namespace astm
