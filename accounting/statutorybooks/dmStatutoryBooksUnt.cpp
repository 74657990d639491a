#include "accounting/statutorybooks/dmStatutoryBooksUnt.h"

#include "accounting/common/FieldDefs.h"
#include "accounting/common/ThirdPartyRows.h"
#include "platform/data/ClientDataSet.h"

namespace {

QList<DataSetSpec> tables()
{
    using namespace FieldDefs;
    return {{.name = "tbPeriodo"},
            {.name = "tbParams",
             .fields = {integer("Sistema"), integer("PeriodoId"), integer("ProyectoId"), text("CodigoProy", 20),
                        text("NombreProy", 250), integer("NivelCta"), text("IndTercero", 1), text("CuentaIni", 20),
                        text("CuentaFin", 20), dateTime("FechaFin"), dateTime("FechaIni"), text("NombrePer", 20),
                        integer("TipoInf"), text("Prefijos", 120), text("NomPrefijos", 300), text("TiposDoc", 120),
                        text("NomTipoDoc", 300), text("Informe", 120)}},
            {.name = "tbInforme"},
            {.name = "tbInformeFld",
             .fields = {money("DebitoAnt"), money("CreditoAnt"), money("DebitoAct"), money("CreditoAct"), text("NumeroNit", 15)}},
            {.name = "tbDocsFld", .fields = {text("NumeroDoc", 25), text("NumeroDocAf", 25)}},
            {.name = "tbEmpresa"},
            {.name = "tbTotales", .fields = {money("TotalDeb"), money("TotalCre")}},
            {.name = "tbBalanceTer"},
            {.name = "tbTrabajo"},
            {.name = "tbPrefijos"},
            {.name = "tbTiposDoc"}};
}

} // namespace

TdmStatutoryBooks::TdmStatutoryBooks(QObject* AOwner) : ModuleData(AOwner, tables())
{
    setObjectName(QStringLiteral("dmStatutoryBooks"));
    tbPeriodo = dataset(QStringLiteral("tbPeriodo"));
    tbParams = dataset(QStringLiteral("tbParams"));
    tbInforme = dataset(QStringLiteral("tbInforme"));
    tbInformeFld = dataset(QStringLiteral("tbInformeFld"));
    tbDocsFld = dataset(QStringLiteral("tbDocsFld"));
    tbEmpresa = dataset(QStringLiteral("tbEmpresa"));
    tbTotales = dataset(QStringLiteral("tbTotales"));
    tbBalanceTer = dataset(QStringLiteral("tbBalanceTer"));
    tbTrabajo = dataset(QStringLiteral("tbTrabajo"));
    tbPrefijos = dataset(QStringLiteral("tbPrefijos"));
    tbTiposDoc = dataset(QStringLiteral("tbTiposDoc"));
}

void TdmStatutoryBooks::generarTotalMovto(TClientDataSet& ABook)
{
    putMovementTotals(*tbTotales, movementTotals(ABook, TotalRows::Classes));
}
