#pragma once
// What the TreasuryDocuments tests start from: the module fixture over
// "TreasuryDocuments.BPL", the doubles of the forms later work builds (and of the
// accounting forms the module opens), a memory clipboard, a recording desktop, a manual
// clock, and compact replies of the server's treasury rows (a header, lines, payment
// lines, list rows) whose values a test overrides by name.
//
//   replyDocument(header({{"Alcance", "RC"}}), {line()}, {pago()});
//   TfrmBase* w = openWindow();
#include "platform/data/ClientDataSet.h"
#include "platform/rtl/Clock.h"
#include "platform/rtl/DateTimeUtil.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/StringList.h"
#include "platform/system/ClipboardService.h"
#include "platform/system/DesktopService.h"
#include "platform/widgets/ActionList.h"
#include "platform/widgets/GridView.h"
#include "testing/moduletest/ModuleFixture.h"
#include "testing/picklists/PickListDoubles.h"

#include <QMap>
#include <QVariantMap>

#include <functional>

#include <optional>
#include <string>

namespace tdtest {

namespace fd = formdriver;
using formdriver::Reply;

inline constexpr const char* kLibrary = "TreasuryDocuments.BPL";

inline std::string s(const QString& q) { return q.toStdString(); }

// Columns of a treasury header (getDetalleDocmTes, and the editors' replies).
inline const QStringList kHeaderCols{
    "TipoDocId:S4", "Documento:L",  "Alcance:S2",     "Descripcion:S250", "NumeroNit:S20",  "NombreTerc:S120",
    "TerceroId:I",  "SucursalId:I", "Soporte:S30",    "FechaDoc:D",       "Vencimiento:D",  "Estado:S2",
    "OrigenId:I",   "MonedaId:S3",  "AnexosId:I",     "ValorDoc:C",       "SaldoDoc:C",     "TotalDes:C",
    "TotalDoc:C",   "TotalPag:C",   "ValorDocMon:C",  "SaldoDocMon:C",    "TotalDesMon:C",  "TotalDocMon:C",
    "TotalPagMon:C"};

inline QVariantMap headerDefaults()
{
    return {{"TipoDocId", "RC"},       {"Documento", 15},        {"Alcance", "RC"},
            {"Descripcion", "ABONO FACTURAS"}, {"NumeroNit", "900123456"}, {"NombreTerc", "ACME S.A."},
            {"TerceroId", 7},          {"SucursalId", 1},        {"Soporte", "S-9"},
            {"FechaDoc", naive::dateTime(2024, 3, 1)}, {"Vencimiento", naive::dateTime(2024, 3, 31)},
            {"Estado", "AC"},          {"OrigenId", 0},          {"MonedaId", "COP"},
            {"AnexosId", 0},           {"ValorDoc", 400.0},      {"SaldoDoc", 0.0},
            {"TotalDes", 0.0},         {"TotalDoc", 400.0},      {"TotalPag", 1000.0},
            {"ValorDocMon", 400.0},    {"SaldoDocMon", 0.0},     {"TotalDesMon", 0.0},
            {"TotalDocMon", 400.0},    {"TotalPagMon", 1000.0}};
}

// Columns of a line (getDetalleDocmTes's "Registros", the line forms' replies).
inline const QStringList kLineCols{"RegistroId:I", "CodigoConc:S20", "NombreConc:S120", "TipoDocAf:S4",
                                   "DocumentoAf:L", "FechaDoc:D",    "Soporte:S30",     "Descripcion:S250",
                                   "ValorConMon:C", "ValorDesMon:C", "NumeroNit:S20",   "NombreTerc:S120",
                                   "CodigoProy:S20", "NombreProy:S120"};

inline QVariantMap lineDefaults()
{
    return {{"RegistroId", 1},    {"CodigoConc", "ABO"},  {"NombreConc", "ABONO"},   {"TipoDocAf", ""},
            {"DocumentoAf", 0},   {"FechaDoc", naive::dateTime(2024, 3, 1)},          {"Soporte", ""},
            {"Descripcion", "ABONO"}, {"ValorConMon", 400.0}, {"ValorDesMon", 0.0},   {"NumeroNit", "900123456"},
            {"NombreTerc", "ACME S.A."}, {"CodigoProy", ""}, {"NombreProy", ""}};
}

// Columns of a payment line (getDetalleDocmTes's "Pagos", the payment form's replies).
inline const QStringList kPagoCols{"RegistroId:I", "NombrePago:S60", "ValorPagMon:C", "Vencimiento:D",
                                   "TipoDocAf:S4", "DocumentoAf:L",  "Descripcion:S250"};

inline QVariantMap pagoDefaults()
{
    return {{"RegistroId", 1}, {"NombrePago", "EFECTIVO"}, {"ValorPagMon", 1000.0}, {"Vencimiento", QVariant()},
            {"TipoDocAf", ""}, {"DocumentoAf", 0},         {"Descripcion", "PAGO"}};
}

// Columns of the list's rows (getDocumentosTes, and the replies applied to them).
inline const QStringList kDocsCols{"TipoDocId:S4",  "Documento:L",   "FechaDoc:D",    "NumeroNit:S20",
                                   "NombreTerc:S120", "Descripcion:S250", "TotalDocMon:C", "SaldoDocMon:C",
                                   "TotalPagMon:C", "ValorDocMon:C", "MonedaId:S3",   "Soporte:S30",
                                   "Vencimiento:D", "NombreUsr:S60", "Estado:S2",     "CausaAnul:S250",
                                   "OrigenId:I",    "AnexosId:I"};

inline QVariantMap docsDefaults()
{
    return {{"TipoDocId", "RC"},      {"Documento", 15},        {"FechaDoc", naive::dateTime(2024, 3, 1)},
            {"NumeroNit", "900123456"}, {"NombreTerc", "ACME S.A."}, {"Descripcion", "PAGO PROVEEDORES"},
            {"TotalDocMon", 400.0},   {"SaldoDocMon", 0.0},     {"TotalPagMon", 1000.0},
            {"ValorDocMon", 400.0},   {"MonedaId", "COP"},      {"Soporte", ""},
            {"Vencimiento", QVariant()}, {"NombreUsr", "ANA PEREZ"}, {"Estado", "AC"},
            {"CausaAnul", ""},        {"OrigenId", 0},          {"AnexosId", 0}};
}

// One row of the columns: the defaults, each overridden by `values`.
QVariantList row(const QStringList& cols, const QVariantMap& defaults, const QVariantMap& values);

// ---- the concept line editor's replies (getRegistroDocmTes: the line, the header, the account, the rates)
inline const QStringList kMovtCols{
    "RegistroId:I",  "ConceptoId:I",  "CodigoConc:S20", "NombreConc:S120", "Alcance:S2",      "CuentaId:S20",
    "NombreCuenta:S120", "TipoCtaId:I", "MonedaId:S3",   "Descripcion:S250", "TerceroId:I",    "NumeroNit:S20",
    "NombreTerc:S120", "TerceroAlt:I", "NitAlterno:S20", "NombreAlt:S120",  "ProyectoId:I",    "CodigoProy:S20",
    "NombreProy:S120", "TipoDocAf:S4", "DocumentoAf:L",  "ValorConMon:C",   "ValorDesMon:C",   "ValorCon:C",
    "ValorBaseMon:C", "TasaImpto:C",   "IVAGasto:C",     "IVACosto:S1",     "CostoProd:S1",    "OrdenProId:I",
    "TipoDocOp:S4",   "DocumentoOp:L"};

inline QVariantList movtLine(const QVariantMap& v = {})
{
    return row(kMovtCols,
               {{"RegistroId", 1}, {"ConceptoId", 4}, {"CodigoConc", "ABO"}, {"NombreConc", "ABONO"}, {"Alcance", "CC"},
                {"CuentaId", "1305.05"}, {"NombreCuenta", "CLIENTES"}, {"TipoCtaId", 3}, {"MonedaId", "COP"},
                {"Descripcion", "ABONO LINEA"}, {"TerceroId", 9}, {"NumeroNit", "800111222"}, {"NombreTerc", "BETA LTDA"},
                {"TerceroAlt", QVariant()}, {"NitAlterno", ""}, {"NombreAlt", ""}, {"ProyectoId", QVariant()},
                {"CodigoProy", ""}, {"NombreProy", ""}, {"TipoDocAf", "FV"}, {"DocumentoAf", 1200}, {"ValorConMon", 400.0},
                {"ValorDesMon", 0.0}, {"ValorCon", 400.0}, {"ValorBaseMon", 0.0}, {"TasaImpto", 0.0}, {"IVAGasto", 0.0},
                {"IVACosto", "N"}, {"CostoProd", "N"}, {"OrdenProId", 7}, {"TipoDocOp", "OP"}, {"DocumentoOp", 3}},
               v);
}

inline const QStringList kMovtHeaderCols{"TipoDocId:S4", "Documento:L",    "Alcance:S2",     "MonedaId:S3",
                                         "MonedaEmp:S3", "TasaCambio:C",   "FechaDoc:D",     "ValorDocMon:C",
                                         "Naturaleza:S1", "Estado:S2",     "TerceroId:I",    "NumeroNit:S20",
                                         "NombreTerc:S120", "Descripcion:S250"};
inline const QStringList kCuentaCols{"TipoCtaId:I", "Estado:S2", "NombreCuenta:S120", "Proyecto:S1",
                                     "TerceroAlt:S1", "IVACosto:S1", "Conceptos:S60"};
inline const QStringList kImpuestoCols{"ConceptoId:I", "FechaIni:D", "FechaFin:D", "TasaImpto:C"};

// ---- the payment editors' replies
// The header getDocumentoTesParams answers for a receipt or payment.
inline const QStringList kPagoHeaderCols{"TipoDocId:S4", "Documento:L", "Alcance:S2", "FechaDoc:D", "SucursalId:I",
    "TerceroId:I", "NumeroNit:S20", "NombreTerc:S120", "FormaPagId:I", "CodigoPago:S10", "NombrePago:S60",
    "CuentaId:S20", "TipoCtaPg:I", "TipoPago:S1", "ChequeraId:I", "ChequeNro:S20", "MontoPagMon:C", "MonedaId:S3",
    "TasaCambio:C", "Descripcion:S250", "TipoDocAf:S4", "DocumentoAf:L", "CausaAnul:S250", "Estado:S2",
    "NombreTDoc:S60"};

inline QVariantList pagoHeader(const QVariantMap& v = {})
{
    return row(kPagoHeaderCols,
        {{"TipoDocId", "RC"}, {"Documento", 15}, {"Alcance", "RC"}, {"FechaDoc", naive::dateTime(2024, 3, 1)},
            {"SucursalId", 3}, {"TerceroId", 7}, {"NumeroNit", "900123456"}, {"NombreTerc", "ACME S.A."},
            {"FormaPagId", 2}, {"CodigoPago", "CAJA"}, {"NombrePago", "CAJA GENERAL"}, {"CuentaId", "1105.05"},
            {"TipoCtaPg", 1}, {"TipoPago", ""}, {"ChequeraId", QVariant()}, {"ChequeNro", ""}, {"MontoPagMon", 1000.0},
            {"MonedaId", "COP"}, {"TasaCambio", 1.0}, {"Descripcion", "ABONO"}, {"TipoDocAf", ""}, {"DocumentoAf", 0},
            {"CausaAnul", ""}, {"Estado", "AC"}, {"NombreTDoc", "RECIBO"}},
        v);
}

// A payment line as getDocumentoTesPago answers it.
inline const QStringList kSaldCols{"TipoDocId:S4", "Documento:L", "RegistroId:I", "FormaPagId:I", "CodigoPago:S10",
    "NombrePago:S60", "CuentaId:S20", "TipoCtaId:I", "TipoPago:S1", "ChequeraId:I", "NombreCheq:S60", "ChequeNro:S20",
    "ValorPagMon:C", "Descripcion:S250", "TipoDocAf:S4", "DocumentoAf:L"};

inline QVariantList saldLine(const QVariantMap& v = {})
{
    return row(kSaldCols,
        {{"TipoDocId", "CE"}, {"Documento", 20}, {"RegistroId", 1}, {"FormaPagId", 2}, {"CodigoPago", "CAJA"},
            {"NombrePago", "CAJA GENERAL"}, {"CuentaId", "1105.05"}, {"TipoCtaId", 1}, {"TipoPago", ""},
            {"ChequeraId", QVariant()}, {"NombreCheq", ""}, {"ChequeNro", ""}, {"ValorPagMon", 100.0},
            {"Descripcion", "PAGO"}, {"TipoDocAf", ""}, {"DocumentoAf", 0}},
        v);
}

inline const QStringList kSaldHeaderCols{
    "TipoDocId:S4", "Documento:L", "TerceroId:I", "Descripcion:S250", "TotalDocMon:C", "TotalPagMon:C", "Estado:S2"};

inline const QStringList kTipoCols{
    "TipoDocId:S4", "NombreTDoc:S60", "Numeracion:S1", "Consecutivo:L", "Alcance:S2", "MonedaId:S3"};
inline const QStringList kFormaCols{"FormaPagId:I", "CuentaId:S20", "TipoCtaId:I", "NombrePago:S60"};
inline const QStringList kChequeraCols{"ChequeraId:I", "NombreCheq:S60", "ChequeNro:L"};
inline QVariantList header(const QVariantMap& v = {}) { return row(kHeaderCols, headerDefaults(), v); }
inline QVariantList line(const QVariantMap& v = {}) { return row(kLineCols, lineDefaults(), v); }
inline QVariantList pago(const QVariantMap& v = {}) { return row(kPagoCols, pagoDefaults(), v); }
inline QVariantList doc(const QVariantMap& v = {}) { return row(kDocsCols, docsDefaults(), v); }

// ---- open items (getDocumentosCartXTercero)
inline const QStringList kOpenItemCols{
    "TipoDocId:S4", "Documento:L",   "CuotaNro:I",    "NumeroDoc:S20", "Soporte:S30",   "FechaDoc:D",
    "Vencimiento:D", "MovtoDebMon:C", "MovtoCreMon:C", "MovtoCre:C",    "SaldoDocMon:C", "ValorCuota:C",
    "Naturaleza:S1", "IndDefPago:S1", "DefPagoId:I",   "NombreTerc:S120", "IndMovito:S1", "AnexosId:I"};

// An open debit item of third party 7 dated 1 February 2024, due on that day of March 2024,
// with that balance (a debit of 600), overridden by `v`.
inline QVariantList item(const char* tipo, qint64 documento, int dueDay, double saldo, const QVariantMap& v = {})
{
    return row(kOpenItemCols,
               {{"TipoDocId", tipo}, {"Documento", documento}, {"CuotaNro", 1},
                {"NumeroDoc", QString::fromLatin1(tipo) + QLatin1Char('-') + QString::number(documento)},
                {"Soporte", ""}, {"FechaDoc", naive::dateTime(2024, 2, 1)}, {"Vencimiento", naive::dateTime(2024, 3, dueDay)},
                {"MovtoDebMon", 600.0}, {"MovtoCreMon", 0.0}, {"MovtoCre", 0.0}, {"SaldoDocMon", saldo}, {"ValorCuota", 0.0},
                {"Naturaleza", "D"}, {"IndDefPago", "N"}, {"DefPagoId", 0}, {"NombreTerc", "ACME S.A."}, {"IndMovito", "N"},
                {"AnexosId", 0}},
               v);
}

// The datasets of a form's data module, by name, and one value of their current row.
inline TClientDataSet* dataset(QObject* form, const QString& name)
{
    return form ? form->findChild<TClientDataSet*>(name) : nullptr;
}
QString text(QObject* form, const QString& ds, const QString& field);
// A column of every row, in order.
QStringList column(TClientDataSet* ds, const QString& field);

// Types over what an editor shows, as the user does: focus, everything selected, the new
// text key by key (a line editor, a calculator box or a memo).
template <class Editor>
void retype(Editor* AEditor, const QString& AText)
{
    fd::focus(AEditor);
    AEditor->selectAll();
    fd::typeText(AEditor, AText);
}

class TreasuryFixture : public moduletest::ModuleFixture {
protected:
    TreasuryFixture() : ModuleFixture(QString::fromLatin1(kLibrary)) {}

    void SetUp() override;
    void TearDown() override;

    // "&Aceptar" on a dialog whose work the server stores while the window that opened it
    // fails to take the result ("Sin conexión"): whether the dialog stayed open (it is
    // then cancelled, so no test waits on it).
    static bool acceptWhileTheWindowFails(TfrmBase& ADialog)
    {
        ADialog.doCloseForm = [](QObject*, StringList&) { throw ServerError(QStringLiteral("Sin conexión")); };
        fd::clickButton(&ADialog, QStringLiteral("btAceptar"));
        const bool open = ADialog.isVisible();
        if (open)
            ADialog.Close(mrCancel);
        return open;
    }

    // getDetalleDocmTes's reply: one header (none with nullopt), the lines and, when
    // given, the payment lines.
    void replyDocument(const std::optional<QVariantList>& head, const QList<QVariantList>& lines,
                       const std::optional<QList<QVariantList>>& pagos = std::nullopt);
    // The window as the list opens it (OpenNewForm under the program code, in this tab);
    // nullptr when opening failed, with the error in openError.
    TfrmBase* openWindow(const QString& tipo = QStringLiteral("RC"), qint64 numero = 15,
                         const QString& library = QStringLiteral("TreasuryDocumentsRC"));
    // The list of a scope ("" opens it without the line "ALCANCE").
    TfrmBase* openList(const QString& alcance);

    // The replies the payment editors ask: the receipt or payment's params (no header for a
    // new one), its types "RC" (by hand, last 41) and "RA" (automatic) and a payable type "CP",
    // the third party 7, the payment forms "BAN1" (a bank, the default), "CAJA" (cash) and
    // "CXC" (receivables), and two chequebooks (last cheques 1500 and 0).
    void replyPaymentEditors();
    // getDocumentoTesParams: the header (none for a new one), the company, branches,
    // currencies and the types offered.
    void replyPagoParams(const QList<QVariantList>& headers, const QStringList& cols = kPagoHeaderCols);
    // getDocumentoTesPago: the payment line (none for a new one) and the document's header
    // (a payment of 1,000,000 with 400,000 paid, of third party 7, open), overridden by `head`.
    void replySald(const QList<QVariantList>& lines, const QVariantMap& head = {});

    // getRegistroDocmTes: the line (none for a new one on an empty document), the document's
    // header (a receipt of 1,000 in pesos, dated 15/03/2024, of third party 7, open), overridden by
    // `head`, and the line's account when given.
    void replyMovt(const QList<QVariantList>& lines, const QVariantMap& head = {},
                   const std::optional<QVariantList>& cuenta = std::nullopt);

    // Opens a dialog of the module modally from `opener` with those lines, runs `script` once
    // it shows, and returns the result lines the opener's callback got (none when it was
    // cancelled); the first row of each dataset riding on a line goes to `returned`.
    QStringList runDialog(const QString& cls, const QStringList& lines, std::function<void(TfrmBase&)> script);
    QMap<QString, QVariantMap> returned;

    // The result lines the window handed back to the opener of openWindow.
    QStringList openerResults() const { return m_openerResults; }
    int openerFinishes() const { return m_openerFinishes; }

    ManualClock clock{naive::dateTime(2024, 3, 1, 8, 0)};
    ScopedClock scopedClock{clock};
    MemoryClipboardService clipboard;
    RecordingDesktopService desktop;
    TfrmBase* opener = nullptr;
    QString openError;

private:
    QStringList m_openerResults;
    int m_openerFinishes = 0;
};

} // namespace tdtest
