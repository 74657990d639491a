#pragma once
// File modes as the system sees them, for tests of files that must stay private:
// the usual umask (022) for a scope, so a file written without care shows 0644,
// and the permission bits of a path.
#include <QFile>
#include <QString>

#include <sys/stat.h>
#include <sys/types.h>

class Umask022 {
public:
    Umask022() : m_old(::umask(022)) {}
    ~Umask022() { ::umask(m_old); }
    Umask022(const Umask022&) = delete;
    Umask022& operator=(const Umask022&) = delete;

private:
    mode_t m_old;
};

// The permission bits (0644, 0700...) of the path itself; -1 when it is missing.
inline int modeOf(const QString& path)
{
    struct stat st;
    if (::lstat(QFile::encodeName(path).constData(), &st) != 0)
        return -1;
    return int(st.st_mode & 07777);
}
