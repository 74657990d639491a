#pragma once
// The accounting voucher of a treasury document, assembled on the client from the
// document's header (tbDocumento) and sent in one call: the structure of the voucher
// from the server, the cash or bank line, one line per ticked open item and per
// additional amount, the line of the unapplied balance, and the creation. The
// application form uses it with the document's unapplied balance; the header editor of
// deposit templates with the document's whole amount.
#include "platform/rtl/Currency.h"

#include <QDateTime>
#include <QString>

class StringList;
class TClientDataSet;
class TfrmBase;
class TdmPayablesReceivables;

class TreasuryVoucher {
public:
    explicit TreasuryVoucher(TdmPayablesReceivables& dm);

    // Where the unapplied balance goes, as the balance form answered.
    struct BalanceAccount {
        QString cuentaId;
        int proyectoId = 0;
        QDateTime vencimiento;
        int agenteId = 0;
    };

    // TContable.getDetalleDocm (TipoDocId, Documento of the header): "result" into
    // tbRegistro, "Registros" into tbDetalle, both rebuilt; then the header's values go
    // into tbRegistro by field name. The caller closes the connection.
    void RecuperarEstructuraDocs();
    // The cash or bank line of the header's amount (nothing when it is 0): a debit in a
    // receipt, a credit otherwise. The totals take it.
    void GenerarregistroCajaBanco(Currency& ATotalDebitos, Currency& ATotalCreditos);
    // One line per ticked open item of the list ("D": receivables are credited, "C":
    // payables are debited), followed by a line per additional amount above 0 on the
    // opposite side. Refuses a negative net or additional amount, naming the item; the
    // list keeps its position. Nothing for a closed list.
    void GenerarRegistros(TClientDataSet* ADataSet, const QString& ANaturaleza, const StringList& ACuentasAdic,
                          Currency& ATotalDebitos, Currency& ATotalCreditos);
    // Asks the balance form over the header (shown modally from AOpener): false when it
    // was cancelled, else its answer in ACuenta.
    static bool PedirCuentaSaldo(TfrmBase& AOpener, TClientDataSet* ADocumento, BalanceAccount& ACuenta);
    // The line of the unapplied balance: a credit in a receipt, a debit otherwise. The
    // running totals are not changed by it.
    void GenerarRegistroSaldo(const BalanceAccount& ACuenta, Currency AMonto);
    // Refuses a voucher whose debits and credits differ (exact sums of every line).
    void VerificarCuadre() const;
    // TContable.CrearDocumentoContable with "Cabecera" and "Registros": "result" (the
    // created document's row) into tbTrabajo. The connection is closed afterwards.
    void GenerarDocmentoContable();

    static const QString kDescuadrado;

private:
    QString header(const QString& AField) const;
    void appendLine();
    void setAmounts(Currency ADebito, Currency ACredito);

    TdmPayablesReceivables& dm;
};
