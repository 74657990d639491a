#include "framework/formfoundation/reports/PerRecipientMailer.h"

#include "framework/clientruntime/TCPClientUnt.h"
#include "framework/formfoundation/FormHelpers.h"
#include "platform/data/ClientDataSet.h"
#include "platform/report/Report.h"
#include "platform/rtl/Exceptions.h"

#include <QBuffer>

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
