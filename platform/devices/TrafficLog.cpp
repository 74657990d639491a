#include "platform/devices/TrafficLog.h"

#include "platform/rtl/DateTimeUtil.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/Formats.h"
#include "platform/rtl/PrivateFile.h"

#include <QFile>
#include <QFileInfo>

namespace {

[[noreturn]] void fail(const QString& path, const QFile& f)
{
    throw FileError(QStringLiteral("No se pudo escribir el registro de comunicaciones %1: %2").arg(path, f.errorString()));
}

} // namespace

void TrafficLog::write(char direction, const QByteArray& chunk)
{
    // Patient names and results pass through the link: the log is the user's alone.
    PrivateFile::makeFolder(QFileInfo(m_path).absolutePath());
    QFile f(m_path);
    if (!f.exists())
        m_last = 0;
    if (!PrivateFile::open(f, QIODevice::WriteOnly | QIODevice::Append))
        fail(m_path, f);
    if (chunk.isEmpty())
        return;
    QByteArray out;
    if (direction != m_last) {
        out += '\r';
        out += FormatDateTime(QStringLiteral("dd/mm/yyyy hh:nn:ss"), naive::now()).toLatin1();
        out += "  ";
        out += direction;
        out += ": ";
    }
    for (const char c : chunk) {
        if (c == '\r')
            out += "<CR>";
        else if (c == '\n')
            out += "<LF>";
        else
            out += c;
    }
    if (f.write(out) != out.size() || !f.flush())
        fail(m_path, f);
    m_last = direction;
}

void TrafficLog::truncate()
{
    PrivateFile::makeFolder(QFileInfo(m_path).absolutePath());
    QFile f(m_path);
    if (!PrivateFile::open(f, QIODevice::WriteOnly | QIODevice::Truncate))
        fail(m_path, f);
    m_last = 0;
}
