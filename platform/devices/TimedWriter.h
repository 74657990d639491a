#pragma once
// Writes that must wait: a protocol that pauses before an answer (200 ms before an
// acknowledgement, 500 ms after a refusal) queues the bytes with their "not before"
// time instead of blocking the thread. Times come from the process clock, so tests move
// them with a ManualClock. Writes keep their order: a write never overtakes an earlier
// one still waiting.
#include <QByteArray>
#include <QPointer>

#include <cstdint>
#include <deque>
#include <functional>

class QObject;

class TimedWriter {
public:
    using Sink = std::function<void(const QByteArray&)>;
    // `context` bounds the timers: once it is gone nothing more is written.
    TimedWriter(QObject* context, Sink sink);

    // Written now, unless earlier writes still wait (then right after them).
    void write(const QByteArray& bytes) { writeAfter(0, bytes); }
    // Written no sooner than ms from now, and after every write queued before it.
    void writeAfter(int ms, const QByteArray& bytes);
    // Holds every later write until ms from now.
    void pause(int ms);
    // Whether anything still waits.
    bool pending() const { return !m_queue.empty(); }
    // Drops what still waits.
    void clear();

private:
    struct Item {
        int64_t due;
        QByteArray bytes;
    };
    void pump();
    void arm();

    QPointer<QObject> m_context;
    Sink m_sink;
    std::deque<Item> m_queue;
    int64_t m_holdUntil = 0;
    int m_generation = 0;
    bool m_armed = false;
};
