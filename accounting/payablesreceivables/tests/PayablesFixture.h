#pragma once
// What the PayablesReceivables tests start from: the module fixture (over
// "PAYABLESRECEIVABLES.BPL", or over nothing for the tests of the money rules linked
// in), a manual clock on 15/03/2024, and compact rows of the server's tables (the
// treasury header, template rows, open items, the voucher's structure) whose values a
// test overrides by name.
//
//   replyTemplate({cuenta({{"TipoRegId", "C"}, {"CuentaId", "1305"}})});
//   replyOpenItems("1305,1310", {item({{"Documento", 15}})});
#include "platform/data/ClientDataSet.h"
#include "platform/rtl/Clock.h"
#include "platform/rtl/DateTimeUtil.h"
#include "testing/moduletest/ModuleFixture.h"

#include <QVariantMap>

#include <memory>
#include <string>

namespace prtest {

namespace fd = formdriver;
using formdriver::Reply;

inline constexpr const char* kLibrary = "PAYABLESRECEIVABLES.BPL";

inline std::string s(const QString& q) { return q.toStdString(); }

// The treasury header the header editor hands over.
inline const QStringList kHeaderCols{
    "TipoDocId:S4",   "Documento:L",     "Alcance:S2",   "TerceroId:I",  "NumeroNit:S20", "NombreTerc:S120",
    "Descripcion:S250", "FechaDoc:D",    "PlantillaId:I", "MontoDoc:C",   "SaldoDoc:C",    "CuentaBanco:S20",
    "NombreCuenta:S120", "ChequeraId:I", "ChequeNro:S30", "FechaTrans:D", "Naturaleza:S1", "SaldoDocMon:C"};
QVariantMap headerDefaults();

// Template rows (getPlantillaCartera).
inline const QStringList kCuentaCols{"TipoRegId:S1", "Naturaleza:S1", "CuentaId:S20", "Titulo:S60",
                                     "NombreCuenta:S120", "TipoCtaId:I", "Proyecto:S1"};
QVariantMap cuentaDefaults();
// The acceptance template: C/D 1305 and 1310, C/C 2205, A/D 1355 "Retención" (type 5),
// S 2805 "CUENTA PUENTE" (type 3).
QList<QVariantList> standardTemplate();

// Open items (getDocumentosCartXTercero).
inline const QStringList kItemCols{"TipoDocId:S4", "Documento:L", "CuentaId:S20", "SaldoDoc:C",  "MovtoDeb:C",
                                   "MovtoCre:C",   "FechaDoc:D",  "Vencimiento:D", "Descripcion:S250",
                                   "ProyectoId:I", "TerceroAlt:I"};
QVariantMap itemDefaults();

// The voucher's structure (getDetalleDocm): its header and its lines.
inline const QStringList kRegistroCols{"TipoDocId:S4", "Documento:L", "TerceroId:I", "Descripcion:S250",
                                       "FechaDoc:D",   "Estado:S2"};
inline const QStringList kDetalleCols{
    "CuentaId:S20", "Descripcion:S250", "TerceroId:I",  "ProyectoId:I",  "DebitoMon:C",   "CreditoMon:C",
    "Debito:C",     "Credito:C",        "TipoDocAf:S4", "DocumentoAf:L", "TerceroAlt:I",  "ValorBaseMon:C",
    "ChequeraId:I", "ChequeNro:S30",    "FechaTrans:D", "Vencimiento:D", "AgenteId:I"};

QVariantList row(const QStringList& cols, const QVariantMap& defaults, const QVariantMap& values);
inline QVariantList header(const QVariantMap& v = {}) { return row(kHeaderCols, headerDefaults(), v); }
inline QVariantList cuenta(const QVariantMap& v = {}) { return row(kCuentaCols, cuentaDefaults(), v); }
inline QVariantList item(const QVariantMap& v = {}) { return row(kItemCols, itemDefaults(), v); }

// A dataset made of those columns and rows (the header handed to a form).
void fillTable(TClientDataSet& ds, const QStringList& cols, const QList<QVariantList>& rows);

// A column of every row, in order.
QStringList column(TClientDataSet* ds, const QString& field);
inline TClientDataSet* dataset(QObject* form, const QString& name)
{
    return form ? form->findChild<TClientDataSet*>(name) : nullptr;
}

class PayablesFixture : public moduletest::ModuleFixture {
protected:
    explicit PayablesFixture(QString library = QString::fromLatin1(kLibrary)) : ModuleFixture(std::move(library)) {}

    void SetUp() override;
    void TearDown() override;

    void replyTemplate(const QList<QVariantList>& rows);
    void replyOpenItems(const QString& cuentas, const QList<QVariantList>& rows);
    // getDetalleDocm of a document not stored yet: empty header and lines.
    void replyEmptyStructure();
    // CrearDocumentoContable's reply: the created document as one list row.
    void replyCreated(qint64 documento = 1501);
    // The lines sent by the latest CrearDocumentoContable, as field -> value.
    QList<QVariantMap> sentLines() const;
    QList<QVariantMap> sentHeader() const;

    // The application form as the list opens it (OpenNewForm with the header as
    // "Documento" and "ALCANCE="), after the standard template and the given open items;
    // nullptr when opening failed, with the error in openError.
    TfrmBase* openDocm(const QVariantMap& head = {}, const QString& alcance = QStringLiteral("RC"));
    // What the form handed back to its opener: the lines, and the "Documento" row's number.
    QStringList openerResults;
    qint64 createdDocumento = 0;
    int openerFinishes = 0;
    QString openError;
    TfrmBase* opener = nullptr;
    TClientDataSet headerTable;

    ManualClock clock{naive::dateTime(2024, 3, 15, 9, 0)};
    ScopedClock scopedClock{clock};
};

} // namespace prtest
