#pragma once
// The kitchen order ticket of one sales document: its lines split by the printer of the
// place that prepares them (kitchen, bar, grill), one job per printer, each with only its
// own lines, printed without a dialog. The invoice form prints the ticket of its
// document on request; the kitchen monitor prints every pending one. Lines without a
// printer print first, on the program's current printer.
//
//   KitchenTicketPrinter ticket(print, data);          // the data module holds the reply
//   ticket.load(conn, "FV", 7);                        // TInventar.getFacturaComanda
//   const KitchenTicketPrinter::Outcome o = ticket.print("FV");
//   if (o.printed) KitchenTicketPrinter::markPrinted(conn, data, "FV", 7);
#include <QString>
#include <QStringList>

class TClientDataSet;
class TdmPrint;
class TdmSalesInvoices;
class TTCPClient;
class TfrmBase;

#include <functional>

class KitchenTicketPrinter {
public:
    struct Outcome {
        bool printed = false;   // the ticket went out (its lines are to be marked sent)
        int jobs = 0;           // print jobs handed to the printers
        QStringList failures;   // one text per printer the ticket could not reach
    };

    KitchenTicketPrinter(TdmPrint& APrint, TdmSalesInvoices& AData);

    // TInventar.getFacturaComanda: the header (with the module's extra header fields),
    // "Detalle" the lines and "Empresa" the company row. With ACancel, the cancellation
    // of the lines deleted since they were sent (TInventar.getFacturaComandaAnl).
    void load(TTCPClient& AConn, const QString& ATipoDocId, qint64 ADocumento, bool ACancel = false);
    // Prints the loaded ticket. A ticket without lines goes whole to ADefault when it
    // names a printer, and is not printed otherwise.
    Outcome print(const QString& ATipoDocId, const QString& ADefault = QString());
    // TInventar.ActualizarComandaImpr (ActualizarComandaImprAnl with ACancel): the server
    // marks the lines as sent (its reply, the lines marked, goes to the scratch dataset).
    static void markPrinted(TTCPClient& AConn, TdmSalesInvoices& AData, const QString& ATipoDocId, qint64 ADocumento,
                            bool ACancel = false);

    // The whole step of a sale form: the ticket read with a report and data of its own,
    // printed by printer and marked sent on the form's connection (AData.svrCont); the
    // lines marked end in AData.tbTrabajo. A cancellation prints with the header's state
    // "AN", and one without lines is neither printed nor marked (returns false). The
    // protocol marks a whole ticket even when a printer failed: the user is told which.
    static bool printOrder(TfrmBase& AForm, TdmSalesInvoices& AData, const QString& ATipoDocId, qint64 ADocumento,
                           bool ACancel = false);

    // The design: "SALESINVOICESCD" + type, "S" for a dot-matrix printer.
    static QString designCode(const QString& ATipoDocId, bool AMatrix);
    // The line order of the header's OrdenImpId, by printer first.
    static QString lineOrder(int AOrdenImpId);
    // The lines of one printer: "Impresora = 'name'" with quotes in the name doubled.
    static QString printerFilter(const QString& APrinter);
    // The distinct printer names of the lines (the empty one included), in order
    // without regard to case.
    static QStringList printersOf(TClientDataSet& ALines);
    // "No fue posible imprimir la comanda en <printer>: <error>".
    static QString failureText(const QString& APrinter, const QString& AError);

private:
    void prepareReport(const QString& ATipoDocId);
    // One job on the printer; false with a failure when it could not be made.
    bool printOn(const QString& APrinter, Outcome& AOutcome);

    TdmPrint& FPrint;
    TdmSalesInvoices& FData;
};

// One pass of the kitchen monitor: every invoice of the type with pending kitchen lines
// (TInventar.getFacturasComanda) printed by printer and marked sent. It makes its own
// data and report, so it runs on any thread; progress texts go through `progress`. A
// server or report error ends the pass (it propagates); what was marked stays marked.
struct KitchenPass {
    QString tipoDocId;
    QString defaultPrinter;          // a ticket without lines goes here ("" : not printed)
    TTCPClient* conn = nullptr;      // the monitor's connection
    TTCPClient* designConn = nullptr; // the report's (designs)
    int empresaId = 0;
    std::function<void(const QString&)> progress;
};
// The invoices printed.
int runKitchenPass(const KitchenPass& APass);
