#pragma once
// The low-level link of the ASTM analyzers on a serial port: the host and the analyzer
// take the line with ENQ, send numbered frames of at most 240 characters each checked by
// its sum and acknowledged, and give the line back with EOT; when both want it at once
// the host yields. One state machine serves both directions; the link form feeds it the
// received chunks, the queued outgoing records and the watchdog's ticks.
//
// States: 0 idle; 1 receiving (between frames or inside a frame's text); 3 after ETB or
// ETX, up to the LF; 4 after STX, the frame number next; 5 a received message is being
// processed (set by the record layer only); 6 ENQ sent, waiting for the answer; 7 a
// frame sent, waiting for its ACK; 8 the last frame sent, waiting for its ACK.
#include "platform/devices/TimedWriter.h"

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <QStringList>

#include <functional>

class QObject;

namespace astm {

// The link's states, as the analyzer forms number them (FEstadoPort). tsReceiver covers
// the text between and inside frames; tsReceiving is never entered by this link.
enum TPortState : int {
    tsNeutral = 0,
    tsReceiver = 1,
    tsReceiving = 2,
    tsReceivingCSUM = 3,
    tsReceivingFN = 4,
    tsProcessing = 5,
    tsSender = 6,
    tsSending = 7,
    tsSendEnding = 8,
};

inline constexpr char ENQ = 5, ACK = 6, NAK = 21, STX = 2, ETX = 3, ETB = 23, EOT = 4, CR = 13, LF = 10;
inline constexpr int kFrameText = 240;

// Two upper-case hexadecimal digits of the sum of the bytes, modulo 256 (the bytes from
// the frame number up to and including ETB or ETX).
QByteArray checksum(const QByteArray& numberToTerminator);
// STX, the number's digit, the piece, ETB (more follows) or ETX, the checksum, CR LF.
QByteArray frame(int number, const QByteArray& piece, bool last);

// The first complete block of queued record lines: from the last header ("H|\^&")
// before the first trailer ("L|1", at most 10 characters) up to that trailer.
struct Block {
    int header = -1;
    int trailer = -1;
    QStringList lines;
    bool complete() const { return header >= 0 && trailer >= 0; }
};
Block firstBlock(const QStringList& lines);

// A received message: the lines up to the first trailer that follows a header, from the
// last header before it. Without a header, every line up to the trailer.
struct Message {
    int first = -1;   // the first line to remove once handled
    int trailer = -1;
    QStringList lines;
    bool found() const { return trailer >= 0; }
};
Message firstMessage(const QStringList& lines);
// The same with another header mark (a line containing it starts a message).
Message firstMessage(const QStringList& lines, const QString& headerMark);

struct LinkTiming {
    int answerPauseMs = 200;    // before each ACK and the EOT after a send or a NAK
    int afterNakMs = 500;       // the line stays quiet after the EOT that answers a NAK
    int watchdogSecs = 6;       // silence tolerated in a non-idle state
    bool watchdogEot = true;    // the watchdog gives the line back with EOT, or only goes idle
    bool yieldOnEnq = true;     // an analyzer's ENQ while the host waits to send: the host yields
    bool recordPerFrame = false; // each outgoing record in frames of its own, its last ended ETX
    int enqAnswerPauseMs = -1;  // before the ACK that answers ENQ (negative: answerPauseMs)
};

class E1381Link {
public:
    struct Hooks {
        std::function<void(const QByteArray&)> write;   // to the port (and its log)
        std::function<void(const QString&)> record;     // one received record
        std::function<void(const QString&)> report;     // a line for the processing log
        std::function<void()> ended;                    // the analyzer gave the line back (EOT)
    };
    using Timing = LinkTiming;

    E1381Link(QObject* context, Hooks hooks, LinkTiming timing = LinkTiming());

    int state() const { return m_state; }
    void setState(int s) { m_state = s; }
    // Idle, nothing half received, no frame remembered; the time of the last data now.
    void reset();
    // Whether received frames are checked (the default): a wrong sum is answered NAK and
    // its text dropped, a repeated frame is acknowledged and dropped. Off, every frame is
    // taken as it came.
    void setCheckSums(bool on) { m_checkSums = on; }
    bool checkSums() const { return m_checkSums; }

    // A chunk from the port, already logged.
    void receive(const QByteArray& chunk);
    // When idle, takes the first complete block out of the queued lines and starts
    // sending it (ENQ). Returns whether it started.
    bool startSend(QStringList& queue);
    // Gives the line back (EOT, idle) after more than the tolerated silence.
    void watchdog();

    const QDateTime& lastData() const { return m_lastData; }
    const QByteArray& pendingText() const { return m_envio; }
    // The records still to send when each goes in a frame of its own.
    const QStringList& pendingRecords() const { return m_records; }
    TimedWriter& writer() { return m_writer; }

private:
    void receiveChar(char c);
    void receiveSending(const QByteArray& chunk, int& i);
    void endFrame();
    void sendNextFrame();
    void dropMessage();
    void takeText(const QByteArray& text);

    Hooks m_hooks;
    Timing m_timing;
    TimedWriter m_writer;
    int m_state = tsNeutral;
    bool m_checkSums = true;
    QByteArray m_lectura;        // the record being received (spans frames)
    QByteArray m_frameText;      // the text of the frame being received, unchecked yet
    QByteArray m_frameSum;       // the sum characters received after ETB or ETX
    char m_frameNumber = 0;      // its number
    char m_frameEnd = 0;         // ETB or ETX
    char m_lastAccepted = 0;     // the number of the last frame taken
    bool m_inFrame = false;
    QByteArray m_envio;          // the rest of the message being sent
    QStringList m_records;       // or its records, one per frame
    QString m_envioFirst;        // its first record, for the report when it is dropped
    int m_nextFrame = 1;
    QDateTime m_lastData;
};

} // namespace astm
