#include "accounting/voucheraudit/dmVoucherAuditUnt.h"

#include "accounting/common/FieldDefs.h"
#include "platform/data/ClientDataSet.h"

namespace {

QList<DataSetSpec> tables()
{
    using namespace FieldDefs;
    return {{.name = "tbTipoDocs"},
            {.name = "tbAlcance",
             .fields = {text("Grupo", 30), text("Alcance", 2), text("Nombre", 40), TFieldDef(QStringLiteral("OrdenId"), ftInteger)}},
            {.name = "tbParams",
             .fields = {text("TipoDocumento", 250), dateTime("FechaIni"), dateTime("FechaFin"), text("MostrarNov", 1)}},
            {.name = "tbInforme"},
            {.name = "tbInformeFld", .fields = {text("NombreCta", 120)}},
            {.name = "tbEmpresa"}};
}

struct Scope {
    const char* grupo;
    const char* alcance;
    const char* nombre;
    int orden;
};

// The scopes of the documents that carry accounting, as the tree groups them.
const Scope kScopes[] = {
    {"Documento Contable", "AC", "Ajuste Contable", 1},      {"Documento Contable", "CC", "Documento Contable", 2},
    {"Documento Tesoreria", "RC", "Recibo de Caja", 1},      {"Documento Tesoreria", "CE", "Comprobante de Pago", 2},
    {"Facturación Venta", "FV", "Factura de Venta", 1},      {"Facturación Venta", "DV", "Devolución en Venta", 2},
    {"Facturación Compra", "FC", "Factura de Compra", 1},    {"Facturación Compra", "DC", "Devolución en Compra", 2},
    {"Notas de Inventario", "NI", "Notas de Inventario", 3},
};

} // namespace

TdmVoucherAudit::TdmVoucherAudit(QObject* AOwner) : ModuleData(AOwner, tables())
{
    setObjectName(QStringLiteral("dmVoucherAudit"));
    tbTipoDocs = dataset(QStringLiteral("tbTipoDocs"));
    tbAlcance = dataset(QStringLiteral("tbAlcance"));
    tbParams = dataset(QStringLiteral("tbParams"));
    tbInforme = dataset(QStringLiteral("tbInforme"));
    tbInformeFld = dataset(QStringLiteral("tbInformeFld"));
    tbEmpresa = dataset(QStringLiteral("tbEmpresa"));
    for (const Scope& s : kScopes) {
        tbAlcance->Append();
        tbAlcance->FieldByName(QStringLiteral("Grupo"))->SetAsString(QString::fromUtf8(s.grupo));
        tbAlcance->FieldByName(QStringLiteral("Alcance"))->SetAsString(QLatin1String(s.alcance));
        tbAlcance->FieldByName(QStringLiteral("Nombre"))->SetAsString(QString::fromUtf8(s.nombre));
        tbAlcance->FieldByName(QStringLiteral("OrdenId"))->SetAsInteger(s.orden);
        tbAlcance->Post();
    }
    tbAlcance->First();
}

QString TdmVoucherAudit::scopeName(const QString& AAlcance)
{
    const QVariant name = tbAlcance->Lookup(QStringLiteral("Alcance"), AAlcance, QStringLiteral("Nombre"));
    return name.isValid() && !name.isNull() ? name.toString() : AAlcance;
}
