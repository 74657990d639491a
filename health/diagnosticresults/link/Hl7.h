#pragma once
// HL7 version 2 as the hematology analyzers send it over a serial line: messages framed
// by MLLP (VT starts one, FS ends it, the CR after FS is nothing), segments ended by CR,
// fields split at "|" with the segment's name as field 0.
#include <QByteArray>
#include <QString>
#include <QStringList>

#include <functional>

namespace hl7 {

inline constexpr char VT = 11, FS = 28, CR = 13;
// The end marker the receiver adds after each complete message, so the message scan of
// the serial links finds it.
inline const QString kEndLine = QStringLiteral("L|1");
inline const QString kHeaderMark = QStringLiteral("MSH|^~\\&");

// Fed byte by byte: hands each complete segment over, and the end marker after FS.
// Outside a message every byte is ignored.
class MllpReceiver {
public:
    explicit MllpReceiver(std::function<void(const QString&)> line) : m_line(std::move(line)) {}

    void feed(const QByteArray& chunk);
    void feed(char c);
    // 0 outside a message, 1 inside one.
    int state() const { return m_state; }
    // Back outside a message, the segment half received dropped.
    void reset();

private:
    std::function<void(const QString&)> m_line;
    int m_state = 0;
    QByteArray m_segment;
};

// The name of the segment when the line starts with one of the names and "|", or has it
// from the second character; empty otherwise.
QString segmentType(const QString& line, const QStringList& names);
// Field n (0 = the segment's name) of a segment line, counted from its name; "" when
// the segment is shorter.
QString field(const QString& line, int n);

} // namespace hl7
