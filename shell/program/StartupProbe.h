#pragma once
// Measuring start-up from outside: when the environment names an open file descriptor in
// QUORLA_STARTUP_PROBE, the program writes one line per stage reached to it,
// "<stage> <CLOCK_MONOTONIC ns> <shared objects loaded> <processor time so far, us> <page faults so far>",
// the last one "painted" at the first paint of the watched widget, and quits. bench/bench_startup starts the program
// (and a bare window built the same way) like this. Without the variable nothing happens.
//
// Header only, with nothing but Qt and the C library, so the bare window of the
// benchmark takes the very same probe without linking any of ours.
#include <QCoreApplication>
#include <QEvent>
#include <QObject>
#include <QTimer>
#include <QWidget>

#include <link.h>
#include <sys/resource.h>
#include <time.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>

namespace StartupProbe {

inline int descriptor()
{
    static const int fd = [] {
        const char* v = std::getenv("QUORLA_STARTUP_PROBE");
        return v && *v ? std::atoi(v) : -1;
    }();
    return fd;
}

inline long long nowNs()
{
    timespec ts{};
    ::clock_gettime(CLOCK_MONOTONIC, &ts);
    return static_cast<long long>(ts.tv_sec) * 1000000000LL + ts.tv_nsec;
}

// Shared objects in the process now (the program and the kernel's vDSO included).
inline int loadedObjects()
{
    int n = 0;
    ::dl_iterate_phdr([](dl_phdr_info*, size_t, void* count) { return ++*static_cast<int*>(count), 0; }, &n);
    return n;
}

inline void writeLine(const char* line, int size)
{
    for (int done = 0; done < size;) {
        const ssize_t w = ::write(descriptor(), line + done, size_t(size - done));
        if (w <= 0)
            return;
        done += int(w);
    }
}

inline void mark(const char* stage)
{
    if (descriptor() < 0)
        return;
    rusage usage{};
    ::getrusage(RUSAGE_SELF, &usage);
    const long long cpuUs = (usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) * 1000000LL + usage.ru_utime.tv_usec
                            + usage.ru_stime.tv_usec;
    char line[160];
    const int n = std::snprintf(line, sizeof line, "%s %lld %d %lld %ld\n", stage, nowNs(), loadedObjects(), cpuUs,
                                usage.ru_minflt + usage.ru_majflt);
    writeLine(line, n);
}

// The first paint of `w` is the end of start-up: written once that paint is done
// (the queued call runs after the frame is flushed), then the program quits.
inline void quitOnFirstPaint(QWidget* w)
{
    if (descriptor() < 0 || !w)
        return;
    struct Watcher : QObject {
        using QObject::QObject;
        bool eventFilter(QObject* watched, QEvent* event) override
        {
            if (event->type() == QEvent::Paint) {
                watched->removeEventFilter(this);
                QTimer::singleShot(0, QCoreApplication::instance(), [] {
                    mark("painted");
                    QCoreApplication::quit();
                });
                deleteLater();
            }
            return false;
        }
    };
    w->installEventFilter(new Watcher(w));
}

} // namespace StartupProbe
