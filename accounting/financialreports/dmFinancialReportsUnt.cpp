#include "accounting/financialreports/dmFinancialReportsUnt.h"

#include "accounting/common/FieldDefs.h"
#include "accounting/common/ThirdPartyRows.h"
#include "platform/data/ClientDataSet.h"

namespace {

QList<DataSetSpec> tables()
{
    using namespace FieldDefs;
    return {{.name = "tbPeriodo"},
            {.name = "tbParams",
             .fields = {integer("Sistema"), integer("PeriodoId"), integer("PeriodoFin"), text("ProyectoId", 120),
                        text("CodigoProy", 20), text("NombreProy", 250), integer("NivelCta"), text("IndTercero", 1),
                        text("CuentaIni", 20), text("CuentaFin", 20), dateTime("FechaFin"), dateTime("FechaIni"),
                        text("NombrePer", 50), text("NombrePerF", 50), integer("TipoInf"), text("Sucursales", 120)}},
            {.name = "tbTrabajo"},
            {.name = "tbInforme"},
            {.name = "tbInformeFld", .fields = {text("NumeroNit", 15)}},
            {.name = "tbEmpresa"},
            {.name = "tbTotales", .fields = {money("TotalDeb"), money("TotalCre")}},
            {.name = "tbBalance",
             .fields = {integer("GrupoId"), text("NombreGrp", 80), text("CuentaId", 16), text("NombreCta", 120),
                        money("SaldoCta"), text("CuentaId2", 16), text("NombreCta2", 120), money("SaldoCta2")}},
            {.name = "tbProyecto"},
            {.name = "tbCentroCos"},
            {.name = "tbSucursales"},
            {.name = "tbBalanceTer"}};
}

} // namespace

TdmFinancialReports::TdmFinancialReports(QObject* AOwner) : ModuleData(AOwner, tables())
{
    setObjectName(QStringLiteral("dmFinancialReports"));
    tbPeriodo = dataset(QStringLiteral("tbPeriodo"));
    tbParams = dataset(QStringLiteral("tbParams"));
    tbTrabajo = dataset(QStringLiteral("tbTrabajo"));
    tbInforme = dataset(QStringLiteral("tbInforme"));
    tbInformeFld = dataset(QStringLiteral("tbInformeFld"));
    tbEmpresa = dataset(QStringLiteral("tbEmpresa"));
    tbTotales = dataset(QStringLiteral("tbTotales"));
    tbBalance = dataset(QStringLiteral("tbBalance"));
    tbProyecto = dataset(QStringLiteral("tbProyecto"));
    tbCentroCos = dataset(QStringLiteral("tbCentroCos"));
    tbSucursales = dataset(QStringLiteral("tbSucursales"));
    tbBalanceTer = dataset(QStringLiteral("tbBalanceTer"));
}

void TdmFinancialReports::generarTotalMovto(TClientDataSet& ABalance)
{
    putMovementTotals(*tbTotales, movementTotals(ABalance));
}
