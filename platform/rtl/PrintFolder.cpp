#include "platform/rtl/PrintFolder.h"

#include "platform/rtl/PrivateFile.h"
#include "platform/rtl/SafePath.h"

#include <QDir>
#include <QFileInfo>

#include <atomic>

namespace {
std::atomic<int> g_printOrder{0};
}

namespace PrintFolder {

QString fromEnvironment()
{
    return qEnvironmentVariable(kEnvironmentVariable).trimmed();
}

QString nextFile(const QString& folder, const QString& printer, const QString& what, const QString& ext)
{
    const QString printerPart = printer.trimmed().isEmpty() ? QStringLiteral("predeterminada")
                                                            : SafePath::plainName(printer.trimmed());
    const QString whatPart = what.trimmed().isEmpty() ? QStringLiteral("impresion")
                                                      : SafePath::plainName(what.trimmed());
    const QDir dir(folder);
    for (;;) {
        const int order = ++g_printOrder;
        const QString name = QStringLiteral("%1-%2-%3.%4")
                                 .arg(order, 4, 10, QLatin1Char('0'))
                                 .arg(printerPart, whatPart, ext);
        const QString path = dir.filePath(name);
        // A folder kept from an earlier session may hold the same order already.
        if (!QFileInfo::exists(path))
            return path;
    }
}

QString write(const QString& folder, const QString& printer, const QString& what, const QString& ext,
              QByteArrayView bytes)
{
    PrivateFile::makeFolder(folder);
    const QString path = nextFile(folder, printer, what, ext);
    PrivateFile::write(path, bytes);
    return path;
}

} // namespace PrintFolder
