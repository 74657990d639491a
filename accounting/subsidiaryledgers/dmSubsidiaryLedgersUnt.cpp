#include "accounting/subsidiaryledgers/dmSubsidiaryLedgersUnt.h"

#include "accounting/common/FieldDefs.h"
#include "framework/formfoundation/catalog/PermissionRule.h"
#include "platform/data/ClientDataSet.h"

namespace {

QList<DataSetSpec> tables()
{
    using namespace FieldDefs;
    return {{.name = "tbParams",
             .fields = {dateTime("FechaIni"), dateTime("FechaFin"), text("CuentaId", 20), text("CuentaIni", 20),
                        text("CuentaFin", 20), integer("PeriodoIni"), integer("PeriodoFin"), text("GenTercero", 20),
                        integer("TerceroId"), integer("ProyectoId"), text("NombreProy", 100), text("CodigoProy", 20),
                        text("NombreTer", 200), text("NitTercero", 20), text("CuentaFinal", 20), integer("Documento"),
                        integer("DocFinal"), text("Estado", 2)}},
            {.name = "tbInforme"},
            {.name = "tbInformeFld", .fields = {text("NombreCuenta", 120)}},
            {.name = "tbEmpresa"},
            {.name = "tbCuentas"},
            {.name = "tbTrabajo"},
            {.name = "tbConcilia",
             .beforePost = TdmSubsidiaryLedgers::tbConciliaBeforePost,
             .afterOpen = TdmSubsidiaryLedgers::tbConciliaAfterOpen},
            {.name = "tbConciliaFld", .fields = {text("IndAnexo", 1), TFieldDef(QStringLiteral("NuevoSaldo"), ftCurrency)}},
            {.name = "tbPeriodos"},
            {.name = "tbAuxiliar"}};
}

} // namespace

QString reconciliationProgram(const TdmBase& ADm)
{
    return versioned(QStringLiteral("SUBSIDIARYLEDGERS"), QStringLiteral("CON")).programCode(ADm);
}

TdmSubsidiaryLedgers::TdmSubsidiaryLedgers(QObject* AOwner) : ModuleData(AOwner, tables())
{
    setObjectName(QStringLiteral("dmSubsidiaryLedgers"));
    tbParams = dataset(QStringLiteral("tbParams"));
    tbInforme = dataset(QStringLiteral("tbInforme"));
    tbInformeFld = dataset(QStringLiteral("tbInformeFld"));
    tbEmpresa = dataset(QStringLiteral("tbEmpresa"));
    tbCuentas = dataset(QStringLiteral("tbCuentas"));
    tbTrabajo = dataset(QStringLiteral("tbTrabajo"));
    tbConcilia = dataset(QStringLiteral("tbConcilia"));
    tbConciliaFld = dataset(QStringLiteral("tbConciliaFld"));
    tbPeriodos = dataset(QStringLiteral("tbPeriodos"));
    tbAuxiliar = dataset(QStringLiteral("tbAuxiliar"));
}

void TdmSubsidiaryLedgers::tbConciliaBeforePost(TClientDataSet& ds)
{
    if (TField* mark = ds.FindField(QStringLiteral("IndAnexo")))
        if (const TField* anexos = ds.FindField(QStringLiteral("AnexosId")))
            mark->SetAsString(anexos->AsLargeInt() > 0 ? QStringLiteral("1") : QStringLiteral("0"));
    if (TField* nuevo = ds.FindField(QStringLiteral("NuevoSaldo"))) {
        const auto money = [&ds](const char* AName) {
            const TField* f = ds.FindField(QLatin1String(AName));
            return f && !f->IsNull() ? f->AsCurrency() : Currency();
        };
        nuevo->SetAsCurrency(money("SaldoAnt") + money("Debitos") - money("Creditos"));
    }
}

void TdmSubsidiaryLedgers::tbConciliaAfterOpen(TClientDataSet& ds)
{
    if (TField* fecha = ds.FindField(QStringLiteral("FechaDoc")))
        fecha->SetDisplayFormat(QStringLiteral("dd/mm/yyyy"));
    for (const char* name : {"SaldoAnt", "Debitos", "Creditos", "DebitosCon", "CreditosCon"})
        if (TField* f = ds.FindField(QLatin1String(name)))
            f->SetDisplayFormat(QStringLiteral("#,##0.00;(#,##0.00)"));
}
