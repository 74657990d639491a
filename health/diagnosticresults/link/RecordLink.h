#pragma once
// The line of the analyzers that send ASTM records without frames over TCP: the
// analyzer opens a transmission with one byte (normally ENQ, answered at once), sends
// its records each ended by CR and ends with EOT; the haematology counters send one
// fixed-column record between STX and ETX instead. The host answers a query with one
// block: ENQ, the analyzer's answer, STX, the records each followed by CR, ETX, EOT and
// the analyzer's answer. The link form feeds it the received bytes one at a time,
// already logged; what it writes goes through the form (to the connection and its log).
#include <QByteArray>
#include <QString>
#include <QStringList>

#include <functional>

namespace astm {

struct RecordLinkStyle {
    bool ackLine = true;        // the opening byte answered ACK CR LF, or the single byte ACK
    bool logAck = true;         // that answer goes to the traffic log
    char end = 4;               // the byte that ends a transmission: EOT, or ETX
    bool wholeRecord = false;   // every byte up to the end is one record (CR and LF as spaces)
    bool ackAfterEnd = false;   // ACK written after the end
};

class RecordLink {
public:
    struct Hooks {
        std::function<void(const QByteArray&, bool log)> write;
        std::function<void(const QString&)> line;   // a received line (or record)
        std::function<void()> ended;                // the transmission ended
        std::function<void()> sent;                 // a block went out and was answered
    };
    // 0 waiting for a transmission, 1 receiving, 2 ENQ sent (waiting for the answer),
    // 3 the block sent (waiting for the answer).
    enum State { Idle = 0, Receiving = 1, Opened = 2, Sent = 3 };

    RecordLink(RecordLinkStyle style, Hooks hooks) : m_style(style), m_hooks(std::move(hooks)) {}

    void receive(char c);
    // A new connection, or the old one gone: a line half received is dropped.
    void reset();
    // Opens the sending of one block (ENQ); false while the line is not idle or there is
    // nothing to send.
    bool sendBlock(const QStringList& records);
    State state() const { return m_state; }

private:
    RecordLinkStyle m_style;
    Hooks m_hooks;
    State m_state = Idle;
    QByteArray m_line;
    QStringList m_block;
};

} // namespace astm
