#include "accounting/payablesreceivables/tests/PayablesFixture.h"

#include "testing/formdriver/ReplyTables.h"

#include "framework/formfoundation/frmBaseUnt.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/StringList.h"

namespace prtest {

QVariantMap headerDefaults()
{
    return {{"TipoDocId", "RC"},       {"Documento", 0},          {"Alcance", "RC"},
            {"TerceroId", 77},         {"NumeroNit", "900123456"}, {"NombreTerc", "ACME S.A."},
            {"Descripcion", "ABONO CARTERA"}, {"FechaDoc", naive::dateTime(2024, 3, 1)}, {"PlantillaId", 3},
            {"MontoDoc", 0.0},         {"SaldoDoc", 0.0},         {"CuentaBanco", "11100501"},
            {"NombreCuenta", "BANCO DE BOGOTA"}, {"ChequeraId", 0}, {"ChequeNro", ""},
            {"FechaTrans", naive::dateTime(2024, 3, 1)}, {"Naturaleza", "D"}, {"SaldoDocMon", 0.0}};
}

QVariantMap cuentaDefaults()
{
    return {{"TipoRegId", "C"}, {"Naturaleza", "D"}, {"CuentaId", "1305"}, {"Titulo", ""},
            {"NombreCuenta", "CLIENTES"}, {"TipoCtaId", 3}, {"Proyecto", "N"}};
}

QList<QVariantList> standardTemplate()
{
    return {cuenta({{"CuentaId", "1305"}, {"NombreCuenta", "CLIENTES NACIONALES"}}),
            cuenta({{"CuentaId", "1310"}, {"NombreCuenta", "CUENTAS CORRIENTES COMERCIALES"}}),
            cuenta({{"Naturaleza", "C"}, {"CuentaId", "2205"}, {"NombreCuenta", "PROVEEDORES"}, {"TipoCtaId", 4}}),
            cuenta({{"TipoRegId", "A"}, {"CuentaId", "1355"}, {"Titulo", "Retención"},
                    {"NombreCuenta", "RETENCION EN LA FUENTE"}, {"TipoCtaId", 5}}),
            cuenta({{"TipoRegId", "S"}, {"Naturaleza", "C"}, {"CuentaId", "2805"}, {"NombreCuenta", "CUENTA PUENTE"}})};
}

QVariantMap itemDefaults()
{
    return {{"TipoDocId", "FV"},   {"Documento", 15},         {"CuentaId", "1305"},
            {"SaldoDoc", 1000.0},  {"MovtoDeb", 1000.0},      {"MovtoCre", 0.0},
            {"FechaDoc", naive::dateTime(2024, 2, 1)}, {"Vencimiento", naive::dateTime(2024, 3, 2)},
            {"Descripcion", "FACTURA DE VENTA"}, {"ProyectoId", 0}, {"TerceroAlt", 5}};
}

QVariantList row(const QStringList& cols, const QVariantMap& defaults, const QVariantMap& values)
{
    QVariantList out;
    for (const QString& col : cols) {
        const QString name = col.section(QLatin1Char(':'), 0, 0);
        out << (values.contains(name) ? values.value(name) : defaults.value(name));
    }
    return out;
}

void fillTable(TClientDataSet& ds, const QStringList& cols, const QList<QVariantList>& rows)
{
    ds.Close();
    ds.FieldDefs().Clear();
    for (const QString& col : cols) {
        const QString name = col.section(QLatin1Char(':'), 0, 0);
        const QString kind = col.section(QLatin1Char(':'), 1);
        TFieldType type = ftString;
        int size = 0;
        switch (kind.isEmpty() ? 'S' : kind.at(0).toLatin1()) {
        case 'I': type = ftInteger; break;
        case 'L': type = ftLargeint; break;
        case 'C': type = ftCurrency; break;
        case 'D': type = ftDateTime; break;
        case 'F': type = ftFloat; break;
        default: size = kind.size() > 1 ? kind.mid(1).toInt() : 60; break;
        }
        ds.FieldDefs().Add(name, type, size);
    }
    ds.CreateDataSet();
    for (const QVariantList& r : rows)
        ds.AppendRecord(r);
    ds.First();
}

QStringList column(TClientDataSet* ds, const QString& field)
{
    QStringList out;
    if (!ds || !ds->Active())
        return out;
    for (ds->First(); !ds->Eof(); ds->Next())
        out << ds->FieldByName(field)->AsString();
    return out;
}

void PayablesFixture::SetUp()
{
    ModuleFixture::SetUp();
    permisos(QStringLiteral("RUN=S,MOD=S"));
    if (library.isEmpty())
        return;
    opener = new TfrmBase();
    opener->setObjectName(QStringLiteral("frmOpener"));
    shell->adopt(opener);
}

void PayablesFixture::TearDown()
{
    delete opener;
    opener = nullptr;
    ModuleFixture::TearDown();
}

TfrmBase* PayablesFixture::openDocm(const QVariantMap& head, const QString& alcance)
{
    openError.clear();
    fillTable(headerTable, kHeaderCols, {header(head)});
    StringList params;
    params.addObject(QStringLiteral("Documento"), &headerTable);
    params.add(QStringLiteral("ALCANCE=") + alcance);
    try {
        opener->OpenNewForm(library, QStringLiteral("TfrmPayablesReceivablesDocm"), &params,
                            [this](QObject*, StringList& results) {
                                ++openerFinishes;
                                openerResults.clear();
                                for (int i = 0; i < results.count(); ++i)
                                    openerResults << results[i];
                                if (TClientDataSet* row = TfrmBase::getClientDataSet(results, QStringLiteral("Documento")))
                                    createdDocumento = row->FieldByName(QStringLiteral("Documento"))->AsLargeInt();
                            },
                            true);
    } catch (const AppError& e) {
        openError = e.message();
        return nullptr;
    }
    const auto* r = request(QStringLiteral("TfrmPayablesReceivablesDocm"));
    TfrmBase* form = r ? r->form.data() : nullptr;
    if (form)
        fd::processEvents();
    return form;
}

void PayablesFixture::replyTemplate(const QList<QVariantList>& rows)
{
    reply(QStringLiteral("TContable.getPlantillaCartera"), Reply().table(QStringLiteral("result"), kCuentaCols, rows));
}

void PayablesFixture::replyOpenItems(const QString& cuentas, const QList<QVariantList>& rows)
{
    server.on(QStringLiteral("TContable.getDocumentosCartXTercero"), {{QStringLiteral("CuentasId"), cuentas}},
              StandInReply::object(Reply().table(QStringLiteral("result"), kItemCols, rows)));
}

void PayablesFixture::replyEmptyStructure()
{
    reply(QStringLiteral("TContable.getDetalleDocm"), Reply()
                                                        .table(QStringLiteral("result"), kRegistroCols, {})
                                                        .table(QStringLiteral("Registros"), kDetalleCols, {}));
}

void PayablesFixture::replyCreated(qint64 documento)
{
    reply(QStringLiteral("TContable.CrearDocumentoContable"),
          Reply().table(QStringLiteral("result"), {"TipoDocId:S4", "Documento:L", "Descripcion:S250", "Estado:S2"},
                        {{"RC", documento, "ABONO CARTERA", "AC"}}));
}

QList<QVariantMap> PayablesFixture::sentLines() const
{
    const QList<StandInRequest> sent = calls(QStringLiteral("TContable.CrearDocumentoContable"));
    return sent.isEmpty() ? QList<QVariantMap>{} : fd::tableRows(sent.last().param(QStringLiteral("Registros")));
}

QList<QVariantMap> PayablesFixture::sentHeader() const
{
    const QList<StandInRequest> sent = calls(QStringLiteral("TContable.CrearDocumentoContable"));
    return sent.isEmpty() ? QList<QVariantMap>{} : fd::tableRows(sent.last().param(QStringLiteral("Cabecera")));
}

} // namespace prtest
