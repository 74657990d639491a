#include "health/diagnosticresults/link/AstmLink.h"

#include "platform/rtl/DateTimeUtil.h"

namespace astm {

QByteArray checksum(const QByteArray& numberToTerminator)
{
    unsigned sum = 0;
    for (const char c : numberToTerminator)
        sum += static_cast<unsigned char>(c);
    return QByteArray::number(sum % 256, 16).toUpper().rightJustified(2, '0');
}

QByteArray frame(int number, const QByteArray& piece, bool last)
{
    QByteArray body;
    body += char('0' + (number % 8));
    body += piece;
    body += last ? ETX : ETB;
    QByteArray out;
    out += STX;
    out += body;
    out += checksum(body);
    out += CR;
    out += LF;
    return out;
}

namespace {

bool isHeader(const QString& line)
{
    return line.contains(QLatin1String("H|\\^&"));
}

bool isTrailer(const QString& line)
{
    return line.contains(QLatin1String("L|1")) && line.size() <= 10;
}

} // namespace

Block firstBlock(const QStringList& lines)
{
    Block b;
    for (int i = 0; i < lines.size(); ++i) {
        const QString& line = lines[i];
        if (isHeader(line)) {
            b.header = i;
            b.lines.clear();
        }
        b.lines << line;
        if (isTrailer(line)) {
            b.trailer = i;
            break;
        }
    }
    if (!b.complete())
        b.lines.clear();
    return b;
}

Message firstMessage(const QStringList& lines)
{
    return firstMessage(lines, QStringLiteral("H|\\^&"));
}

Message firstMessage(const QStringList& lines, const QString& headerMark)
{
    Message m;
    int header = -1;
    for (int i = 0; i < lines.size(); ++i) {
        const QString& line = lines[i];
        if (line.contains(headerMark)) {
            header = i;
            m.lines.clear();
        }
        m.lines << line;
        if (isTrailer(line)) {
            m.trailer = i;
            if (header >= 0)
                break;
        }
    }
    if (!m.found()) {
        m.lines.clear();
        return m;
    }
    // Without a header every line up to the last trailer seen is the message.
    m.first = header >= 0 ? header : 0;
    if (header < 0)
        m.lines = lines.mid(0, m.trailer + 1);
    return m;
}

E1381Link::E1381Link(QObject* context, Hooks hooks, Timing timing)
    : m_hooks(std::move(hooks)), m_timing(timing), m_writer(context, [this](const QByteArray& b) {
          if (m_hooks.write)
              m_hooks.write(b);
      })
{
    m_lastData = naive::now();
}

void E1381Link::reset()
{
    m_state = tsNeutral;
    m_lectura.clear();
    m_frameText.clear();
    m_frameSum.clear();
    m_inFrame = false;
    m_lastAccepted = 0;
    m_lastData = naive::now();
}

void E1381Link::receive(const QByteArray& chunk)
{
    m_lastData = naive::now();
    for (int i = 0; i < chunk.size(); ++i) {
        if (m_state == tsSender || m_state == tsSending) {
            receiveSending(chunk, i);
            continue;
        }
        receiveChar(chunk[i]);
    }
}

void E1381Link::receiveChar(char c)
{
    switch (m_state) {
    case tsNeutral:
        if (c == ENQ) {
            m_writer.writeAfter(m_timing.enqAnswerPauseMs < 0 ? m_timing.answerPauseMs : m_timing.enqAnswerPauseMs,
                                QByteArray(1, ACK));
            m_state = tsReceiver;
            m_lectura.clear();
            m_inFrame = false;
            m_lastAccepted = 0;
        }
        return;
    case tsReceiver:
        if (c == STX) {
            m_state = tsReceivingFN;
            m_frameText.clear();
        } else if (c == ETX || c == ETB) {
            m_frameEnd = c;
            m_frameSum.clear();
            m_state = tsReceivingCSUM;
        } else if (c == EOT) {
            m_state = tsNeutral;
            m_inFrame = false;
            if (m_hooks.ended)
                m_hooks.ended();
        } else if (!m_checkSums) {
            takeText(QByteArray(1, c));
        } else if (m_inFrame) {
            m_frameText += c;
        }
        return;
    case tsReceivingCSUM:
        if (c == LF) {
            m_state = tsReceiver;
            endFrame();
        } else if (c != CR) {
            m_frameSum += c;
        }
        return;
    case tsReceivingFN:
        m_frameNumber = c;
        m_inFrame = true;
        m_state = tsReceiver;
        return;
    case tsSendEnding:
        m_writer.writeAfter(m_timing.answerPauseMs, QByteArray(1, EOT));
        m_state = tsNeutral;
        m_envio.clear();
        m_records.clear();
        return;
    default:   // tsReceiving, tsProcessing: the record layer has the line
        return;
    }
}

void E1381Link::endFrame()
{
    const bool hadFrame = m_inFrame;
    m_inFrame = false;
    if (!m_checkSums || !hadFrame) {
        m_writer.writeAfter(m_timing.answerPauseMs, QByteArray(1, ACK));
        return;
    }
    QByteArray body;
    body += m_frameNumber;
    body += m_frameText;
    body += m_frameEnd;
    const QByteArray text = m_frameText;
    m_frameText.clear();
    if (checksum(body) != m_frameSum.toUpper()) {
        // The analyzer sends the frame again.
        m_writer.writeAfter(m_timing.answerPauseMs, QByteArray(1, NAK));
        return;
    }
    m_writer.writeAfter(m_timing.answerPauseMs, QByteArray(1, ACK));
    if (m_frameNumber == m_lastAccepted)
        return;   // our ACK was lost: the frame came twice
    m_lastAccepted = m_frameNumber;
    takeText(text);
}

void E1381Link::takeText(const QByteArray& text)
{
    for (const char c : text) {
        if (c == CR) {
            if (m_hooks.record)
                m_hooks.record(QString::fromLatin1(m_lectura));
            m_lectura.clear();
        } else {
            m_lectura += c;
        }
    }
}

void E1381Link::receiveSending(const QByteArray& chunk, int& i)
{
    const QByteArray rest = chunk.mid(i);
    if (const int enq = rest.indexOf(ENQ); enq >= 0 && m_timing.yieldOnEnq) {
        // The analyzer wants the line: the host yields and receives.
        dropMessage();
        m_writer.writeAfter(m_timing.answerPauseMs, QByteArray(1, ACK));
        m_state = tsReceiver;
        m_lectura.clear();
        m_inFrame = false;
        m_lastAccepted = 0;
        i += enq;
        return;
    }
    i = chunk.size();
    if (rest.contains(NAK)) {
        dropMessage();
        m_writer.writeAfter(m_timing.answerPauseMs, QByteArray(1, EOT));
        if (m_timing.afterNakMs > 0)
            m_writer.pause(m_timing.afterNakMs);
        m_state = tsNeutral;
        return;
    }
    if (rest.contains(ACK)) {
        m_state = tsSending;
        sendNextFrame();
    }
}

void E1381Link::sendNextFrame()
{
    if (m_timing.recordPerFrame) {
        if (m_records.isEmpty()) {
            m_state = tsSendEnding;
            return;
        }
        // A record longer than a frame goes on in the next one; the text of each of its frames ends with CR.
        QByteArray record = m_records.takeFirst().toLatin1();
        const bool more = record.size() > kFrameText;
        if (more) {
            m_records.prepend(QString::fromLatin1(record.mid(kFrameText)));
            record.truncate(kFrameText);
        }
        m_writer.write(frame(m_nextFrame, record + CR, !more));
        m_nextFrame = (m_nextFrame + 1) % 8;
        if (m_records.isEmpty())
            m_state = tsSendEnding;
        return;
    }
    const QByteArray piece = m_envio.left(kFrameText);
    m_envio.remove(0, piece.size());
    const bool last = m_envio.isEmpty();
    m_writer.write(frame(m_nextFrame, piece, last));
    m_nextFrame = (m_nextFrame + 1) % 8;
    if (last)
        m_state = tsSendEnding;
}

void E1381Link::dropMessage()
{
    if ((!m_envio.isEmpty() || !m_records.isEmpty()) && m_hooks.report)
        m_hooks.report(QStringLiteral("Mensaje no enviado: ") + m_envioFirst);
    m_envio.clear();
    m_records.clear();
}

bool E1381Link::startSend(QStringList& queue)
{
    if (m_state != tsNeutral)
        return false;
    const Block b = firstBlock(queue);
    if (!b.complete())
        return false;
    m_envio.clear();
    m_records.clear();
    if (m_timing.recordPerFrame)
        m_records = b.lines;
    else
        for (const QString& line : b.lines) {
            m_envio += line.toLatin1();
            m_envio += CR;
        }
    m_envioFirst = b.lines.first();
    for (int i = b.trailer; i >= b.header; --i)
        queue.removeAt(i);
    m_state = tsSender;
    m_nextFrame = 1;
    m_writer.write(QByteArray(1, ENQ));
    return true;
}

void E1381Link::watchdog()
{
    // A message being processed keeps the line until its processing ends.
    if (m_state == tsNeutral || m_state == tsProcessing)
        return;
    if (m_lastData.secsTo(naive::now()) <= m_timing.watchdogSecs)
        return;
    dropMessage();
    if (m_timing.watchdogEot)
        m_writer.write(QByteArray(1, EOT));
    m_state = tsNeutral;
}

} // namespace astm
