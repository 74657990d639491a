#include "framework/formfoundation/reports/ReportPdfFiles.h"

#include "framework/formfoundation/FormHelpers.h"
#include "platform/data/ClientDataSet.h"
#include "platform/report/Report.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/PrivateFile.h"
#include "platform/rtl/SafePath.h"

#include <QFileInfo>

namespace ReportPdfFiles {

namespace {

// The folder, made for the user alone when it is made here; one that exists (the user
// chose it) is left as the user keeps it.
void ensureFolder(const QString& AFolder)
{
    if (!QFileInfo(AFolder).isDir())
        PrivateFile::makeFolder(AFolder);
}

// The file's path inside the folder: the name made one plain file name, then resolved
// there (a link inside the folder that leads out of it is refused).
QString pathInside(const QString& AFolder, const QString& AName)
{
    QString name = SafePath::plainName(AName.trimmed());
    if (!name.endsWith(QStringLiteral(".pdf"), Qt::CaseInsensitive))
        name += QStringLiteral(".pdf");
    QString why;
    const std::optional<QString> path = SafePath::resolve(AFolder, name, &why);
    if (!path)
        throw FileError(QStringLiteral("No es posible escribir el archivo %1 en %2: %3").arg(AName, AFolder, why));
    return *path;
}

} // namespace

QString writePdf(report::Report& AReport, const QString& AFolder, const QString& AName)
{
    ensureFolder(AFolder);
    const QString path = pathInside(AFolder, AName);
    if (!AReport.prepare())
        return QString();
    // Written whole beside the target and put in its place, the user's alone from its
    // first byte (the report writes its files privately).
    AReport.exportPdf(path);
    return path;
}

QString writePrepared(report::Report& AReport, const QString& AFolder, const QString& AName)
{
    ensureFolder(AFolder);
    const QString path = pathInside(AFolder, AName);
    AReport.exportPdf(path);
    return path;
}

QStringList writeEach(report::Report& AReport, TClientDataSet& ARows, const QString& AFolder,
                      const std::function<QString()>& ALoadRow)
{
    QStringList written;
    if (!ARows.Active())
        return written;
    ensureFolder(AFolder);
    FormHelpers::forEachRow(ARows, [&] {
        const QString file = writePdf(AReport, AFolder, ALoadRow());
        if (!file.isEmpty())
            written << file;
    });
    return written;
}

} // namespace ReportPdfFiles
