#include "platform/devices/TimedWriter.h"

#include "platform/rtl/Clock.h"

#include <QObject>
#include <algorithm>

TimedWriter::TimedWriter(QObject* context, Sink sink) : m_context(context), m_sink(std::move(sink)) {}

void TimedWriter::writeAfter(int ms, const QByteArray& bytes)
{
    const int64_t now = Clock::instance().monotonicMs();
    int64_t due = std::max(now + std::max(ms, 0), m_holdUntil);
    if (!m_queue.empty())
        due = std::max(due, m_queue.back().due);
    m_queue.push_back({due, bytes});
    pump();
}

void TimedWriter::pause(int ms)
{
    int64_t from = Clock::instance().monotonicMs();
    if (!m_queue.empty())
        from = std::max(from, m_queue.back().due);
    m_holdUntil = std::max(m_holdUntil, from + std::max(ms, 0));
}

void TimedWriter::clear()
{
    m_queue.clear();
    ++m_generation;
    m_armed = false;
}

void TimedWriter::pump()
{
    const int64_t now = Clock::instance().monotonicMs();
    while (!m_queue.empty() && m_queue.front().due <= now) {
        const QByteArray bytes = m_queue.front().bytes;
        m_queue.pop_front();
        if (m_sink)
            m_sink(bytes);
    }
    arm();
}

void TimedWriter::arm()
{
    if (m_queue.empty() || m_armed || !m_context)
        return;
    const int64_t wait = m_queue.front().due - Clock::instance().monotonicMs();
    m_armed = true;
    const int generation = m_generation;
    Clock::singleShot(int(std::max<int64_t>(wait, 0)), m_context, [this, generation] {
        if (generation != m_generation)
            return;
        m_armed = false;
        pump();
    });
}
