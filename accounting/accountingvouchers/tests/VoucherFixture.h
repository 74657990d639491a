#pragma once
// What the AccountingVouchers tests start from: the module fixture over
// "AccountingVouchers.BPL", a memory clipboard, a recording desktop, a manual clock,
// and compact replies of the server's voucher rows (a header, lines, list rows) whose values a test overrides
// by name.
//
//   replyHeader({{"Estado", "CE"}});
//   replyLines({line({{"RegistroId", 1}, {"TipoCtaId", 4}})});
//   TfrmBase* w = openVoucher();
#include "platform/data/ClientDataSet.h"
#include "platform/rtl/Clock.h"
#include "platform/rtl/DateTimeUtil.h"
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

#include <string>

namespace avtest {

namespace fd = formdriver;
using formdriver::Reply;

inline constexpr const char* kLibrary = "AccountingVouchers.BPL";
inline constexpr qint64 kNumero = 4294967301LL;

inline std::string s(const QString& q) { return q.toStdString(); }

// Columns of a voucher header as getDetalleDocm, getDocumentoParams and the saves return it.
inline const QStringList kHeaderCols{
    "TipoDocId:S4", "Documento:L",  "Descripcion:S250", "NumeroNit:S20", "NombreTerc:S120", "TerceroId:I",
    "Soporte:S30",  "FechaDoc:D",   "DefPagoId:I",      "Estado:S2",     "OrigenId:I",      "MonedaId:S3",
    "MonedaEmp:S3", "AnexosId:I",   "InicioNIIF:D",     "Debitos:C",     "Creditos:C",      "DebitoMon:C",
    "CreditoMon:C", "DebitoNIF:C",  "CreditoNIF:C",     "TasaCambio:C",  "Alcance:S2",      "SucursalId:I",
    "IndSoporte:S1", "TipoFactId:I", "ConceptoDIAN:S1", "CufeOt:S120",   "CausaAnul:S250",  "NombreTDoc:S60"};

inline QVariantMap headerDefaults()
{
    return {{"TipoDocId", "NC"},          {"Documento", kNumero},        {"Descripcion", "AJUSTE DE MARZO"},
            {"NumeroNit", "900123456"},   {"NombreTerc", "ACME S.A."},   {"TerceroId", 7},
            {"Soporte", ""},              {"FechaDoc", naive::dateTime(2024, 3, 1)},
            {"DefPagoId", 0},             {"Estado", "AC"},              {"OrigenId", 0},
            {"MonedaId", "COP"},          {"MonedaEmp", "COP"},          {"AnexosId", 0},
            {"InicioNIIF", QVariant()},   {"Debitos", 100.0},            {"Creditos", 70.0},
            {"DebitoMon", 100.0},         {"CreditoMon", 70.0},          {"DebitoNIF", 0.0},
            {"CreditoNIF", 0.0},          {"TasaCambio", 1.0},           {"Alcance", "CG"},
            {"SucursalId", 1},            {"IndSoporte", "N"},           {"TipoFactId", 0},
            {"ConceptoDIAN", ""},         {"CufeOt", ""},                {"CausaAnul", ""},
            {"NombreTDoc", "NOTA CONTABLE"}};
}

// Columns of a voucher line (getDetalleDocm's "Registros", getRegistroDocm, the saves).
inline const QStringList kLineCols{
    "RegistroId:I", "CuentaId:S20",  "CuentaNIF:S20", "NombreCuenta:S120", "NombreNIF:S120", "NombreCtaNIF:S120",
    "Descripcion:S250", "DebitoMon:C", "CreditoMon:C", "Debito:C", "Credito:C", "DebitoNIF:C", "CreditoNIF:C",
    "ValorBase:C", "ValorBaseMon:C", "TasaImpto:C", "IVAGasto:C", "NumeroNit:S20", "NombreTerc:S120", "TerceroId:I",
    "CodigoProy:S20", "NombreProy:S120", "ProyectoId:I", "NitAlterno:S20", "NombreAlt:S120", "TerceroAlt:I",
    "NitAgente:S20", "NombreAgen:S120", "AgenteId:I", "TipoDocAf:S4", "DocumentoAf:L", "CuotaNro:I",
    "Vencimiento:D", "NacionalId:I", "OrdenProId:I", "TipoDocOp:S4", "DocumentoOp:L", "TipoCtaId:I",
    "Naturaleza:S1", "IVACosto:S1", "CostoProd:S1", "MonedaId:S3", "CodigoConc:S20", "TipoDocId:S4",
    "Documento:L"};

inline QVariantMap lineDefaults()
{
    return {{"RegistroId", 1},          {"CuentaId", "1105.05"},     {"CuentaNIF", "1105.05"},
            {"NombreCuenta", "CAJA GENERAL"}, {"NombreNIF", "CAJA GENERAL"}, {"NombreCtaNIF", "CAJA NIIF"},
            {"Descripcion", "PAGO"},    {"DebitoMon", 100.0},        {"CreditoMon", 0.0},
            {"Debito", 100.0},          {"Credito", 0.0},            {"DebitoNIF", 0.0},
            {"CreditoNIF", 0.0},        {"ValorBase", 0.0},          {"ValorBaseMon", 0.0},
            {"TasaImpto", 0.0},         {"IVAGasto", 0.0},           {"NumeroNit", "900123456"},
            {"NombreTerc", "ACME S.A."}, {"TerceroId", 7},           {"CodigoProy", ""},
            {"NombreProy", ""},         {"ProyectoId", QVariant()},  {"NitAlterno", ""},
            {"NombreAlt", ""},          {"TerceroAlt", QVariant()},  {"NitAgente", ""},
            {"NombreAgen", ""},         {"AgenteId", QVariant()},    {"TipoDocAf", ""},
            {"DocumentoAf", 0},         {"CuotaNro", 0},             {"Vencimiento", QVariant()},
            {"NacionalId", QVariant()}, {"OrdenProId", QVariant()},  {"TipoDocOp", ""},
            {"DocumentoOp", QVariant()}, {"TipoCtaId", 1},           {"Naturaleza", "D"},
            {"IVACosto", "N"},          {"CostoProd", "N"},          {"MonedaId", "COP"},
            {"CodigoConc", ""},         {"TipoDocId", "NC"},         {"Documento", kNumero}};
}

// Columns of an account (getCuentaContableImpt, getRegistroDocm's "Cuenta").
inline const QStringList kCuentaCols{"CuentaId:S20", "NombreCuenta:S120", "TipoCtaId:I", "Estado:S2",
                                     "Naturaleza:S1", "Proyecto:S1", "TerceroAlt:S1", "IVACosto:S1",
                                     "IndNacional:S1", "CostoProd:S1", "IndCartera:S1", "TipoMovNIF:I",
                                     "Conceptos:S120"};

inline QVariantMap cuentaDefaults()
{
    return {{"CuentaId", "1105.05"}, {"NombreCuenta", "CAJA GENERAL"}, {"TipoCtaId", 1}, {"Estado", "AC"},
            {"Naturaleza", "D"},     {"Proyecto", "N"},                {"TerceroAlt", "N"}, {"IVACosto", "N"},
            {"IndNacional", "N"},    {"CostoProd", "N"},               {"IndCartera", "N"}, {"TipoMovNIF", 0},
            {"Conceptos", ""}};
}

// Columns of the list's rows (getDocumentos, and the replies applied to them).
inline const QStringList kDocsCols{
    "TipoDocId:S4", "Documento:L", "FechaDoc:D", "NumeroNit:S20", "NombreTerc:S120", "Descripcion:S250",
    "DebitoMon:C", "CreditoMon:C", "MonedaId:S3", "DebitoNIF:C", "CreditoNIF:C", "Soporte:S30", "Estado:S2",
    "CausaAnul:S250", "FechaEst:D", "Response:S10", "IndDefPago:S1", "DefPagoId:I", "OrigenId:I", "AnexosId:I",
    "Alcance:S2", "TipoFactId:I"};

inline QVariantMap docsDefaults()
{
    return {{"TipoDocId", "NC"},      {"Documento", 1},           {"FechaDoc", naive::dateTime(2024, 3, 1)},
            {"NumeroNit", "900123456"}, {"NombreTerc", "ACME S.A."}, {"Descripcion", "AJUSTE"},
            {"DebitoMon", 100.0},     {"CreditoMon", 100.0},      {"MonedaId", "COP"},
            {"DebitoNIF", 0.0},       {"CreditoNIF", 0.0},        {"Soporte", ""},
            {"Estado", "AC"},         {"CausaAnul", ""},          {"FechaEst", naive::dateTime(2024, 3, 1, 9, 30)},
            {"Response", ""},         {"IndDefPago", "N"},        {"DefPagoId", 0},
            {"OrigenId", 0},          {"AnexosId", 0},            {"Alcance", "CG"},
            {"TipoFactId", 0}};
}

// Columns of the open items (getDocumentosCartXTercero), and one item of them.
inline const QStringList kCartCols{"TipoDocId:S4", "Documento:L", "CuotaNro:I", "NumeroDoc:S30", "Soporte:S30",
                                   "FechaDoc:D", "Vencimiento:D", "MovtoDebMon:C", "MovtoCreMon:C", "MovtoDeb:C",
                                   "MovtoCre:C", "SaldoDoc:C", "SaldoDocMon:C", "ValorCuota:C", "Naturaleza:S1",
                                   "AnexosId:I"};
inline QVariantList cartItem(const char* tipo, qint64 numero, int cuota, double saldo, double saldoMon,
                             const char* nat = "D")
{
    const QString key = QStringLiteral("%1-%2-%3").arg(QLatin1String(tipo)).arg(numero).arg(cuota);
    return {tipo, numero, cuota, key, "", naive::dateTime(2024, 1, 10), naive::dateTime(2024, 2, 10),
            saldo, 0.0, 0.0, saldo, saldo, saldoMon, saldo, nat, 0};
}

// One row of the columns: the defaults, each overridden by `values` (names as the columns give them).
inline QVariantList row(const QStringList& cols, const QVariantMap& defaults, const QVariantMap& values)
{
    QVariantList out;
    for (const QString& col : cols) {
        const QString name = col.section(QLatin1Char(':'), 0, 0);
        out << (values.contains(name) ? values.value(name) : defaults.value(name));
    }
    return out;
}
inline QVariantList header(const QVariantMap& v = {}) { return row(kHeaderCols, headerDefaults(), v); }
inline QVariantList line(const QVariantMap& v = {}) { return row(kLineCols, lineDefaults(), v); }
inline QVariantList cuenta(const QVariantMap& v = {}) { return row(kCuentaCols, cuentaDefaults(), v); }
inline QVariantList doc(const QVariantMap& v = {}) { return row(kDocsCols, docsDefaults(), v); }

// The datasets of a form's data module, by name.
inline TClientDataSet* dataset(QObject* form, const QString& name)
{
    return form ? form->findChild<TClientDataSet*>(name) : nullptr;
}
inline QString text(QObject* form, const QString& ds, const QString& field)
{
    TClientDataSet* d = dataset(form, ds);
    return d && d->Active() && !d->IsEmpty() ? d->FieldByName(field)->AsString() : QString();
}

class VoucherFixture : public moduletest::ModuleFixture {
protected:
    VoucherFixture() : ModuleFixture(QString::fromLatin1(kLibrary)) {}

    void SetUp() override;
    void TearDown() override;

    // getDetalleDocm's reply: one header (none with an empty list) and the lines.
    void replyVoucher(const QList<QVariantList>& headers, const QList<QVariantList>& lines);
    // The voucher window as the other modules open it (OpenNewForm, "RUN" asked, in the
    // current tab); nullptr when opening failed, with the error in openError.
    TfrmBase* openVoucher(const QString& tipo = QStringLiteral("NC"), qint64 numero = kNumero);
    // Session row values ("Sistema", "PresuptoOf"); empty clears the row's columns.
    void session(const QVariantMap& values);
    // Creates a form as the voucher forms do (CreateNewForm, library "AccountingVouchers.BPL")
    // with those lines and shows it modally; the script drives it. Returns the lines its
    // finish callback got (none when cancelled); objects' first rows go to `returned`.
    QStringList runModal(const QString& cls, const QStringList& lines, std::function<void(TfrmBase&)> script);
    QMap<QString, QVariantMap> returned;
    // Types a value into an editor as a user does and leaves it: the editor's check runs.
    // Returns the error shown ("" = accepted).
    static QString enter(QWidget* editor, const QVariant& value);

    // The result lines a form handed back to the opener created by openVoucher.
    QStringList openerResults() const { return m_openerResults; }
    QStringList openerObjects() const { return m_openerObjects; }
    int openerFinishes() const { return m_openerFinishes; }

    ManualClock clock{naive::dateTime(2024, 3, 1, 8, 0)};
    ScopedClock scopedClock{clock};
    MemoryClipboardService clipboard;
    RecordingDesktopService desktop;
    TfrmBase* opener = nullptr;
    QString openError;

private:
    QStringList m_openerResults;
    QStringList m_openerObjects;
    int m_openerFinishes = 0;
};

} // namespace avtest
