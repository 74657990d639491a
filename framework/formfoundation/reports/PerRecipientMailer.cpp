#include "framework/formfoundation/reports/PerRecipientMailer.h"

#include "framework/clientruntime/TCPClientUnt.h"
#include "framework/clientruntime/UtilesDBUnt.h"
#include "framework/formfoundation/FormHelpers.h"
#include "framework/formfoundation/catalog/ServerFiles.h"
#include "platform/data/ClientDataSet.h"
#include "platform/report/Report.h"
#include "platform/rtl/AnsiText.h"
#include "platform/rtl/Exceptions.h"
#include "platform/system/DesktopService.h"

#include <QBuffer>
#include <QScopeGuard>

MailRecipient::~MailRecipient() = default;

PerRecipientMailer::PerRecipientMailer(TTCPClient& AConn) : FConn(AConn)
{
}

void PerRecipientMailer::send(report::Report& AReport, const MailRecipient& ATo)
{
    if (!AReport.prepare())
        throw AppError(AReport.errors().join(QLatin1Char('\n')));
    sendPrepared(AReport, ATo);
}

void PerRecipientMailer::sendPrepared(report::Report& AReport, const MailRecipient& ATo)
{
    // The document leaves only as bytes of this buffer: nothing is written to disk.
    QBuffer pdf;
    pdf.open(QIODevice::ReadWrite);
    AReport.exportPdf(pdf);
    pdf.seek(0);
    TTCPClientCall call(FConn, QStringLiteral("NotificarXCorreo"), QStringLiteral("TConsole"));
    if (ATo.id.typeId() == QMetaType::Int || ATo.id.typeId() == QMetaType::LongLong)
        call->AddParam(ATo.idParam, int64_t(ATo.id.toLongLong()));
    else
        call->AddParam(ATo.idParam, ATo.id.toString());
    call->AddParam(QStringLiteral("Plantilla"), ATo.plantilla);
    call->AddParam(QStringLiteral("Archivos"), int64_t(1));
    if (ATo.procesoId > 0)
        call->AddParam(QStringLiteral("ProcesoId"), int64_t(ATo.procesoId));
    call->AddParam(QStringLiteral("Archivo1"), static_cast<QIODevice*>(&pdf));
    call->AddParam(QStringLiteral("Asunto"), ATo.asunto);
    call->AddParam(QStringLiteral("Documento"), ATo.documento);
    if (ATo.params)
        call->AddParam(QStringLiteral("Params"), ATo.params);
    call->ExecuteUpdate();
}

int PerRecipientMailer::sendEach(report::Report& AReport, TClientDataSet& ARows,
                                 const std::function<MailRecipient()>& ALoadRow)
{
    int sent = 0;
    FormHelpers::forEachRow(ARows, [&] {
        send(AReport, ALoadRow());
        ++sent;
    });
    return sent;
}

MailRun PerRecipientMailer::sendEachAlone(report::Report& AReport, TClientDataSet& ARows, TClientDataSet& AOne,
                                          const QString& ANameField,
                                          const std::function<MailRecipient(TClientDataSet& AOne)>& ATo,
                                          const std::function<void(TClientDataSet& AOne)>& ABeforePrepare)
{
    MailRun run;
    if (!ARows.Active() || ARows.IsEmpty())
        return run;
    const int keep = ARows.RecNo();
    ARows.DisableControls();
    const auto restore = qScopeGuard([&ARows, keep] {
        if (keep > 0 && keep <= ARows.RecordCount())
            ARows.SetRecNo(keep);
        ARows.EnableControls();
    });
    for (ARows.First(); !ARows.Eof(); ARows.Next()) {
        AOne.Close();
        CopyRecordCDS(&ARows, &AOne, true);
        if (ABeforePrepare)
            ABeforePrepare(AOne);
        if (!AReport.prepare())
            continue;
        ++run.processed;
        const auto refused = [&](const QString& AMessage) {
            run.failures << FormHelpers::fieldText(&ARows, ANameField) + QStringLiteral(" --> ") + AMessage;
        };
        try {
            sendPrepared(AReport, ATo(AOne));
        } catch (const AppError& e) {
            refused(e.message());
        } catch (const std::exception& e) {
            refused(QString::fromUtf8(e.what()));
        }
    }
    return run;
}

QStringList MailRun::log(const QString& AProcessed, const QString& AHeading) const
{
    QStringList lines{AProcessed + QString::number(processed)};
    if (!failures.isEmpty())
        lines << QString() << AHeading << failures;
    return lines;
}

QString MailRun::saveLog(const QString& AProcessed, const QString& AHeading, const QString& AName) const
{
    const QString path = ServerFiles::saveAsNew(AnsiText::linesToAnsiText(log(AProcessed, AHeading)), QString(), AName,
                                                QStringLiteral("txt"));
    if (!DesktopService::instance().openDocument(path))
        DesktopService::instance().revealInFileManager(path);
    return path;
}
