#include "health/beneficiaries/ArchiveScans.h"

#include "framework/clientruntime/ReplyTable.h"
#include "framework/clientruntime/TCPClientUnt.h"
#include "platform/data/ClientDataSet.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/PrivateFile.h"
#include "platform/rtl/ProgramFolder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

namespace ArchiveScans {

QString folder()
{
    return ProgramFolder::subFolder(QStringLiteral("Cargue"));
}

QString firstScan(const QString& AFolder, const QString& ANumber)
{
    // The number goes into a name pattern: only a plain identification is looked for.
    static const QRegularExpression plain(QStringLiteral("^[0-9A-Za-z-]+$"));
    if (!ANumber.isEmpty() && !plain.match(ANumber).hasMatch())
        return QString();
    const QDir dir(AFolder);
    const QFileInfoList files = dir.entryInfoList(QDir::Files | QDir::NoSymLinks | QDir::Hidden, QDir::Name);
    for (const QFileInfo& fi : files) {
        const QString name = fi.fileName();
        if (!name.endsWith(QLatin1String(".pdf"), Qt::CaseInsensitive))
            continue;
        if (!ANumber.isEmpty() && !name.chopped(4).contains(ANumber, Qt::CaseInsensitive))
            continue;
        return fi.filePath();
    }
    return QString();
}

QString leadingDigits(const QString& AFileName)
{
    qsizetype n = 0;
    while (n < AFileName.size() && AFileName.at(n) >= QLatin1Char('0') && AFileName.at(n) <= QLatin1Char('9'))
        ++n;
    return AFileName.left(n);
}

QString moveToLoaded(const QString& APath)
{
    const QFileInfo source(APath);
    const QString targetFolder = source.absolutePath() + QStringLiteral("/Cargado");
    // Clinical records of patients: a folder of the user alone.
    PrivateFile::makeFolder(targetFolder);
    const QString target = targetFolder + QLatin1Char('/') + source.fileName();
    if ((QFileInfo::exists(target) || QFileInfo(target).isSymLink()) && !QFile::remove(target))
        throw FileError(QStringLiteral("No fue posible reemplazar el archivo ") + QDir::toNativeSeparators(target));
    QFile file(APath);
    if (!file.rename(target)) {
        // Another file system: a copy, then the scan removed.
        if (!QFile::copy(APath, target)) {
            throw FileError(QStringLiteral("No fue posible mover el archivo ") + QDir::toNativeSeparators(APath) +
                            QStringLiteral(": ") + file.errorString());
        }
        if (!QFile::remove(APath)) {
            QFile::remove(target);
            throw FileError(QStringLiteral("No fue posible mover el archivo ") + QDir::toNativeSeparators(APath));
        }
    }
    // Whatever mode the scanner gave it, the scan filed away is the user's alone (and it
    // lies in a folder of the user alone, so a file system that keeps no modes still keeps
    // it from others).
    QFile::setPermissions(target, PrivateFile::kFileMode);
    return target;
}

bool findPatient(TTCPClient& ACon, TClientDataSet* ATarget, PatientQuery AQuery, const QString& ANumber,
                 const QString& ATipoDoc)
{
    {
        TTCPClientCall call(ACon, QStringLiteral("getBeneficiXNit"), QStringLiteral("THospital"));
        if (AQuery == PatientQuery::TypeThenNumber)
            call->AddParam(QStringLiteral("TipoDoc"), ATipoDoc);
        call->AddParam(QStringLiteral("NumeroNit"), ANumber);
        if (AQuery == PatientQuery::NumberThenType)
            call->AddParam(QStringLiteral("TipoDoc"), ATipoDoc);
        // This number's patient alone: a reply without one finds none, never the one before.
        takeReplyTable(call.client(), ATarget);
    }
    return ATarget->Active() && !ATarget->IsEmpty();
}

} // namespace ArchiveScans
