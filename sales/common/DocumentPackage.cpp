#include "sales/common/DocumentPackage.h"

#include "framework/clientruntime/TCPClientUnt.h"
#include "framework/formfoundation/FormHelpers.h"
#include "platform/data/ClientDataSet.h"

#include "platform/rtl/AnsiText.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/PrivateFile.h"
#include "platform/rtl/SafePath.h"
#include "platform/rtl/ZipWriter.h"

#include <QBuffer>

QString DocumentPackage::key(const QString& ATipoDocId, qint64 ADocumento)
{
    return SafePath::plainName(ATipoDocId.trimmed() + QString::number(ADocumento));
}

QString DocumentPackage::baseName(const QString& ANombreArch, const QString& AKey)
{
    return ANombreArch.isEmpty() ? AKey : SafePath::plainName(ANombreArch);
}

QByteArray DocumentPackage::attachment(TTCPClient& AClient, const QString& ATipoDocId, qint64 ADocumento,
                                       QString* ANombreArch)
{
    QByteArray xml;
    QBuffer buffer(&xml);
    buffer.open(QIODevice::WriteOnly);
    TTCPClientCall call(AClient, QStringLiteral("getAttachDocumento"), QStringLiteral("TInventar"));
    call->AddParam(QStringLiteral("TipoDocId"), ATipoDocId);
    call->AddParam(QStringLiteral("Documento"), int64_t(ADocumento));
    call->getStream(buffer, QStringLiteral("result"), true);
    if (ANombreArch)
        *ANombreArch = call->getValueStr(QStringLiteral("NombreArch"), false).trimmed();
    return xml;
}

QString DocumentPackage::mailName(const QString& ANitEmpresa, const QString& AKey)
{
    return SafePath::plainName(QStringLiteral("z") + ANitEmpresa.trimmed() + AKey + QStringLiteral(".zip"));
}

QString DocumentPackage::mailSubject(TClientDataSet* AEmpresa, const QString& AKey, const QString& ATypeCode)
{
    using FormHelpers::fieldText;
    return QStringList{fieldText(AEmpresa, QStringLiteral("NitFiscal")), fieldText(AEmpresa, QStringLiteral("NombreTerc")), AKey,
                       ATypeCode, fieldText(AEmpresa, QStringLiteral("NombreComr"))}
        .join(QLatin1Char(';'));
}

void DocumentPackage::addMailNotice(TTCPClient& ACall, TClientDataSet* AHeader, const QString& APlantilla,
                                    qint64 AProcesoId, QIODevice* APackage, const QString& APackageName,
                                    const QString& AAsunto)
{
    using FormHelpers::fieldLargeInt;
    using FormHelpers::fieldText;
    ACall.AddParam(QStringLiteral("TerceroId"), int64_t(fieldLargeInt(AHeader, QStringLiteral("TerceroId"))));
    ACall.AddParam(QStringLiteral("Plantilla"), APlantilla);
    ACall.AddParam(QStringLiteral("Archivos"), int64_t(1));
    ACall.AddParam(QStringLiteral("ProcesoId"), int64_t(AProcesoId));
    ACall.AddParam(QStringLiteral("Archivo1"), APackage);
    ACall.AddParam(QStringLiteral("Nombre1"), APackageName);
    ACall.AddParam(QStringLiteral("TipoDocId"), fieldText(AHeader, QStringLiteral("TipoDocId")));
    ACall.AddParam(QStringLiteral("DocumentoNro"), int64_t(fieldLargeInt(AHeader, QStringLiteral("Documento"))));
    ACall.AddParam(QStringLiteral("Asunto"), AAsunto);
    ACall.AddParam(QStringLiteral("Documento"), AHeader);
}

QByteArray DocumentPackage::mailPackage(const QString& AScope, const QString& AName, const QByteArray& AXml,
                                        const QByteArray& APdf, EntryOrder AOrder)
{
    const QString scope = SafePath::plainName(AScope.isEmpty() ? QStringLiteral("FV") : AScope);
    QBuffer buffer;
    ZipWriter zip(&buffer, mailName(QString(), AName));
    const QString name = SafePath::plainName(AName);
    if (AOrder == EntryOrder::PdfFirst)
        zip.addData(scope + name + QStringLiteral(".pdf"), APdf);
    if (!AXml.isEmpty())
        zip.addData(QStringLiteral("AD") + name + QStringLiteral(".xml"), AXml);
    if (AOrder == EntryOrder::XmlFirst)
        zip.addData(scope + name + QStringLiteral(".pdf"), APdf);
    zip.close();
    return buffer.data();
}

QString DocumentPackage::share(Currency AValorTOT, Currency AValorUSR, Currency AValorMOD)
{
    const Currency value = (AValorTOT - AValorUSR - AValorMOD).roundTo(0, Currency::Rounding::HalfAwayFromZero);
    return QString::number(value.truncated());
}

QString DocumentPackage::downloadBase(const QString& AKind, const QString& AFirstType, qint64 AFirstNumber,
                                      const QString& ALastType, qint64 ALastNumber)
{
    return QStringList{QStringLiteral("docs"), AKind, AFirstType, QString::number(AFirstNumber), ALastType,
                       QString::number(ALastNumber)}
        .join(QLatin1Char('_'));
}

DocumentPackage::Download::Download(const QString& AFileName) : FFileName(AFileName), FFile(AFileName)
{
    if (!FFile.open(QIODevice::WriteOnly))
        throw FileError(QStringLiteral("No se puede crear el archivo comprimido \"%1\": %2").arg(AFileName, FFile.errorString()));
    FZip = std::make_unique<ZipWriter>(&FFile, AFileName);
}

// Not finished (a run stopped half-way): the archive goes with its temporary file, never
// left under its name looking whole with part of the documents.
DocumentPackage::Download::~Download()
{
    if (FZip)
        FZip->discard();
}

void DocumentPackage::Download::addXml(const QString& AKey, const QString& AName, const QByteArray& AXml)
{
    if (!AXml.isEmpty())
        FZip->addData(AKey + QStringLiteral("/AD") + AName + QStringLiteral(".xml"), AXml);
}

void DocumentPackage::Download::addPdf(const QString& AKey, const QString& AShare, const QByteArray& APdf)
{
    FZip->addData(AKey + QLatin1Char('/') + AKey + QLatin1Char('-') + AShare + QStringLiteral(".pdf"), APdf);
}

void DocumentPackage::Download::failed(const QString& AKey, const QString& AMessage)
{
    FFailures << AKey + QStringLiteral(" => ") + AMessage;
}

void DocumentPackage::Download::close()
{
    if (!FZip)
        return;
    // The writer goes before the file it writes into, also when finishing fails.
    const std::unique_ptr<ZipWriter> zip = std::move(FZip);
    if (!FFailures.isEmpty())
        zip->addData(QStringLiteral("Informe.txt"), AnsiText::linesToAnsiText(FFailures));
    zip->close();
    if (!FFile.commit())
        throw FileError(QStringLiteral("No se puede crear el archivo comprimido \"%1\": %2").arg(FFileName, FFile.errorString()));
}
