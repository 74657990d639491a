#include "sales/salesinvoices/KitchenTicketPrinter.h"

#include "framework/clientruntime/ReplyTable.h"
#include "framework/clientruntime/TCPClientUnt.h"
#include "framework/formfoundation/FormHelpers.h"
#include "framework/formfoundation/dmBaseUnt.h"
#include "framework/formfoundation/frmBaseUnt.h"
#include "platform/rtl/MessageService.h"
#include "framework/reportprinting/dmPrintUnt.h"
#include "platform/data/ClientDataSet.h"
#include "platform/rtl/Exceptions.h"
#include "sales/salesinvoices/dmSalesInvoicesUnt.h"

#include <QDebug>
#include <algorithm>
#include <memory>

using FormHelpers::fieldText;

KitchenTicketPrinter::KitchenTicketPrinter(TdmPrint& APrint, TdmSalesInvoices& AData) : FPrint(APrint), FData(AData) {}

void KitchenTicketPrinter::load(TTCPClient& AConn, const QString& ATipoDocId, qint64 ADocumento, bool ACancel)
{
    // A reply without header, lines or company leaves none: never those of the ticket before.
    for (TClientDataSet* ds : {FData.tbDetalle, FData.tbEmpresa})
        if (ds->Active())
            ds->EmptyDataSet();
    TTCPClientCall call(AConn, ACancel ? QStringLiteral("getFacturaComandaAnl") : QStringLiteral("getFacturaComanda"),
                        QStringLiteral("TInventar"));
    call->AddParam(QStringLiteral("TipoDocId"), ATipoDocId);
    call->AddParam(QStringLiteral("Documento"), int64_t(ADocumento));
    takeReplyRows(call.client(), FData.tbFactura, FData.tbFacturafld);
    call->getDataSet(FData.tbDetalle, nullptr, QStringLiteral("Detalle"), false);
    call->getDataSet(FData.tbEmpresa, nullptr, QStringLiteral("Empresa"), false);
}

void KitchenTicketPrinter::markPrinted(TTCPClient& AConn, TdmSalesInvoices& AData, const QString& ATipoDocId,
                                       qint64 ADocumento, bool ACancel)
{
    TTCPClientCall call(AConn, ACancel ? QStringLiteral("ActualizarComandaImprAnl") : QStringLiteral("ActualizarComandaImpr"),
                        QStringLiteral("TInventar"));
    call->AddParam(QStringLiteral("TipoDocId"), ATipoDocId);
    call->AddParam(QStringLiteral("Documento"), int64_t(ADocumento));
    call->getDataSet(AData.tbTrabajo, nullptr, QStringLiteral("result"), true);
}

bool KitchenTicketPrinter::printOrder(TfrmBase& AForm, TdmSalesInvoices& AData, const QString& ATipoDocId,
                                      qint64 ADocumento, bool ACancel)
{
    TdmBase* session = AForm.dmData();
    // The ticket's own report and data, for its duration only.
    std::unique_ptr<TdmPrint> print(new TdmPrint(&AForm));
    std::unique_ptr<TdmSalesInvoices> data(new TdmSalesInvoices(&AForm));
    print->setServerConn(AData.svrCont, session ? session->getEmpresaId() : 0);
    KitchenTicketPrinter ticket(*print, *data);
    ticket.load(*AData.svrCont, ATipoDocId, ADocumento, ACancel);
    if (ACancel) {
        TClientDataSet* lines = data->tbDetalle;
        if (!lines->Active() || lines->IsEmpty())
            return false;
        // The same design shows a cancellation.
        TClientDataSet* header = data->tbFactura;
        if (header->Active() && !header->IsEmpty() && header->FindField(QStringLiteral("Estado"))) {
            header->Edit();
            header->FieldByName(QStringLiteral("Estado"))->SetAsString(QStringLiteral("AN"));
            header->Post();
        }
    }
    const Outcome outcome = ticket.print(ATipoDocId);
    try {
        markPrinted(*AData.svrCont, AData, ATipoDocId, ADocumento, ACancel);
    } catch (const AbortError&) {
        throw;
    } catch (const AppError& e) {
        // The printers that failed are told with the error, never lost behind it.
        if (outcome.failures.isEmpty())
            throw;
        throw AppError(outcome.failures.join(QLatin1Char('\n')) + QLatin1Char('\n') + e.message());
    }
    if (!outcome.failures.isEmpty())
        MessageService::instance().messageDlg(outcome.failures.join(QLatin1Char('\n')), mtWarning, TMsgDlgButtons(mbOK));
    return true;
}

QString KitchenTicketPrinter::designCode(const QString& ATipoDocId, bool AMatrix)
{
    return QStringLiteral("SALESINVOICESCD") + ATipoDocId + (AMatrix ? QStringLiteral("S") : QString());
}

QString KitchenTicketPrinter::lineOrder(int AOrdenImpId)
{
    switch (AOrdenImpId) {
    case 1: return QStringLiteral("Impresora;ItemId");
    case 2: return QStringLiteral("Impresora;CodigoProd");
    case 3: return QStringLiteral("Impresora;NombreProd");
    default: return QStringLiteral("Impresora");
    }
}

QString KitchenTicketPrinter::printerFilter(const QString& APrinter)
{
    QString quoted = APrinter;
    quoted.replace(QLatin1Char('\''), QStringLiteral("''"));
    return QStringLiteral("Impresora = '") + quoted + QLatin1Char('\'');
}

QStringList KitchenTicketPrinter::printersOf(TClientDataSet& ALines)
{
    QStringList names;
    if (!ALines.Active() || !ALines.FindField(QStringLiteral("Impresora")))
        return names;
    TField* f = ALines.FieldByName(QStringLiteral("Impresora"));
    for (ALines.First(); !ALines.Eof(); ALines.Next()) {
        const QString name = f->AsString();
        if (!names.contains(name))
            names << name;
    }
    std::stable_sort(names.begin(), names.end(),
                     [](const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) < 0; });
    return names;
}

QString KitchenTicketPrinter::failureText(const QString& APrinter, const QString& AError)
{
    return QStringLiteral("No fue posible imprimir la comanda en %1: %2").arg(APrinter, AError);
}

void KitchenTicketPrinter::prepareReport(const QString& ATipoDocId)
{
    const bool matrix = fieldText(FData.tbFactura, QStringLiteral("IndMatrix")) == QLatin1String("S");
    const QString suffix = matrix ? QStringLiteral("S") : QString();
    FPrint.CargarInforme(designCode(ATipoDocId, matrix));
    report::Report& r = *FPrint.frInforme;
    if (r.pagesCount() == 0)
        FPrint.CargarInforme(QStringLiteral("SALESINVOICESNOTA") + suffix);
    r.setShowPrintDialog(false);
    r.setTextMode(matrix);
    r.clearDataSets();
    FPrint.dbDatos1->setUserName(QStringLiteral("Documento"));
    FPrint.dbDatos1->setDataSet(FData.tbFactura);
    FPrint.dbDatos2->setUserName(QStringLiteral("Detalle"));
    FPrint.dbDatos2->setDataSet(FData.tbDetalle);
    FPrint.dbEmpresa->setDataSet(FData.tbEmpresa);
    r.addDataSet(FPrint.dbDatos1);
    r.addDataSet(FPrint.dbDatos2);
    r.addDataSet(FPrint.dbEmpresa);
}

bool KitchenTicketPrinter::printOn(const QString& APrinter, Outcome& AOutcome)
{
    report::Report& r = *FPrint.frInforme;
    // The job names its printer; the program's current printer stays as it was.
    r.setPrinterName(APrinter.isEmpty() ? QString() : TdmSalesInvoices::getImpresasoraRed(APrinter));
    QString error;
    try {
        if (!r.prepare())
            error = r.errors().join(QLatin1Char('\n'));
        else if (r.print())
            ++AOutcome.jobs;
    } catch (const AppError& e) {
        error = e.message();
    }
    if (error.isEmpty())
        return true;
    const QString text = failureText(APrinter.isEmpty() ? r.printerName() : APrinter, error);
    qWarning().noquote() << text;
    AOutcome.failures << text;
    return false;
}

KitchenTicketPrinter::Outcome KitchenTicketPrinter::print(const QString& ATipoDocId, const QString& ADefault)
{
    Outcome outcome;
    TClientDataSet* lines = FData.tbDetalle;
    if (lines->Active() && lines->FindField(QStringLiteral("Impresora")))
        lines->SetIndexFieldNames(lineOrder(FormHelpers::fieldInt(FData.tbFactura, QStringLiteral("OrdenImpId"))));
    prepareReport(ATipoDocId);
    const QStringList printers = printersOf(*lines);
    if (printers.isEmpty()) {
        if (ADefault.isEmpty())
            return outcome;
        printOn(ADefault, outcome);
        outcome.printed = true;
        return outcome;
    }
    // Each printer receives only its own lines; the filter goes once every one printed.
    struct Unfilter {
        TClientDataSet* lines;
        ~Unfilter()
        {
            lines->SetFiltered(false);
            lines->SetFilter(QString());
        }
    } unfilter{lines};
    for (const QString& printer : printers) {
        lines->SetFiltered(false);
        lines->SetFilter(printerFilter(printer));
        lines->SetFiltered(true);
        lines->First();
        printOn(printer, outcome);
    }
    outcome.printed = true;
    return outcome;
}

int runKitchenPass(const KitchenPass& APass)
{
    const auto progress = [&](const QString& text) {
        if (APass.progress)
            APass.progress(text);
    };
    TdmSalesInvoices data;
    TdmPrint print;
    print.setServerConn(APass.designConn ? APass.designConn : APass.conn, APass.empresaId);
    TClientDataSet* pending = data.tbFacturas;
    {
        TTCPClientCall call(*APass.conn, QStringLiteral("getFacturasComanda"), QStringLiteral("TInventar"));
        call->AddParam(QStringLiteral("TipoDocId"), APass.tipoDocId);
        call->getDataSet(pending, nullptr, QStringLiteral("result"), true);
    }
    int printed = 0;
    if (!pending->Active())
        return printed;
    KitchenTicketPrinter ticket(print, data);
    for (pending->First(); !pending->Eof(); pending->Next()) {
        const QString tipo = fieldText(pending, QStringLiteral("TipoDocId"));
        const qint64 documento = FormHelpers::fieldLargeInt(pending, QStringLiteral("Documento"));
        progress(QStringLiteral("Imprimiendo ") + tipo + QStringLiteral(" - ") + QString::number(documento));
        ticket.load(*APass.conn, tipo, documento);
        const KitchenTicketPrinter::Outcome outcome = ticket.print(tipo, APass.defaultPrinter);
        if (!outcome.printed) {
            progress(outcome.failures.join(QLatin1Char('\n')));
            continue;
        }
        KitchenTicketPrinter::markPrinted(*APass.conn, data, tipo, documento);
        ++printed;
        progress(outcome.failures.isEmpty() ? QStringLiteral("Verificando...") : outcome.failures.join(QLatin1Char('\n')));
    }
    return printed;
}
