#pragma once
// A laboratory analyzer played by a test on a fake serial link: it sends what the
// script says (ENQ, frames with a right or a broken checksum, EOT, ACK, NAK) and records
// every byte the host writes with the time it was written on the process clock. Its
// frames are built here, apart from the host's own code, so a fault in the host's
// framing or sums shows.
#include "platform/devices/tests/doubles/FakeSerialLink.h"
#include "platform/rtl/Clock.h"

#include <QByteArray>
#include <QList>
#include <QStringList>

namespace analyzers {

inline constexpr char ENQ = 5, ACK = 6, NAK = 21, STX = 2, ETX = 3, ETB = 23, EOT = 4, CR = 13, LF = 10;

// One frame as an analyzer sends it; `brokenSum` spoils its checksum.
inline QByteArray frame(int number, const QByteArray& text, bool last, bool brokenSum = false)
{
    QByteArray body;
    body += char('0' + number % 8);
    body += text;
    body += last ? ETX : ETB;
    unsigned sum = 0;
    for (const char c : body)
        sum += static_cast<unsigned char>(c);
    if (brokenSum)
        sum += 1;
    QByteArray out;
    out += STX;
    out += body;
    out += QByteArray::number(sum % 256, 16).toUpper().rightJustified(2, '0');
    out += CR;
    out += LF;
    return out;
}

// The frames of a message: its records each ended by CR, cut every `size` characters.
inline QList<QByteArray> frames(const QStringList& records, int size = 240)
{
    QByteArray text;
    for (const QString& r : records)
        text += r.toLatin1() + CR;
    QList<QByteArray> out;
    int n = 1;
    for (int at = 0; at < text.size(); at += size, ++n)
        out << frame(n, text.mid(at, size), at + size >= text.size());
    return out;
}

// What the host wrote and when (monotonic milliseconds of the clock).
struct HostWrite {
    QByteArray bytes;
    int64_t atMs;
};

class ScriptedAnalyzer {
public:
    explicit ScriptedAnalyzer(FakeSerialLink& link) : m_link(link)
    {
        m_link.onWrite = [this](const QByteArray& b) { m_host << HostWrite{b, Clock::instance().monotonicMs()}; };
    }
    ~ScriptedAnalyzer() { m_link.onWrite = nullptr; }

    void send(const QByteArray& bytes) { m_link.receive(bytes); }
    void send(char c) { m_link.receive(QByteArray(1, c)); }
    // A whole message as the analyzer sends it when each frame is acknowledged at once:
    // ENQ, the frames, EOT (the host's answers are not waited for).
    void sendMessage(const QStringList& records)
    {
        send(ENQ);
        for (const QByteArray& f : frames(records))
            send(f);
        send(EOT);
    }

    const QList<HostWrite>& host() const { return m_host; }
    QByteArray hostBytes() const
    {
        QByteArray all;
        for (const HostWrite& w : m_host)
            all += w.bytes;
        return all;
    }
    // The frames the host sent, as written.
    QList<QByteArray> hostFrames() const
    {
        QList<QByteArray> out;
        for (const HostWrite& w : m_host)
            if (w.bytes.startsWith(STX))
                out << w.bytes;
        return out;
    }
    void clear() { m_host.clear(); }

private:
    FakeSerialLink& m_link;
    QList<HostWrite> m_host;
};

} // namespace analyzers
