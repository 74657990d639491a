#include "accounting/financialposition/dmFinancialPositionUnt.h"

#include "accounting/common/FieldDefs.h"
#include "platform/data/ClientDataSet.h"

namespace {

QList<DataSetSpec> tables()
{
    using namespace FieldDefs;
    return {{.name = "tbPeriodo"},
            {.name = "tbParams",
             .fields = {integer("Sistema"), integer("PeriodoId"), integer("PeriodoIni"), integer("PeriodoFin"), integer("ProyectoId"),
                        text("CodigoProy", 20), text("NombreProy", 250), integer("NivelCta"), text("IndTercero", 1),
                        text("CuentaIni", 20), text("CuentaFin", 20), dateTime("FechaFin"), dateTime("FechaIni"),
                        text("NombrePer", 50), text("NombrePerF", 50), integer("TipoInf"), integer("Informe"), text("YearAct", 4),
                        text("YearAnt", 4)}},
            {.name = "tbTrabajo"},
            {.name = "tbInforme"},
            {.name = "tbEmpresa"},
            {.name = "tbTotales", .fields = {money("TotalDeb"), money("TotalCre")}},
            {.name = "tbBalance",
             .fields = {integer("Grupo"), integer("Nivel"), text("Codigogrp", 20), text("Nombregrp", 120), money("Saldo"),
                        money("SaldoAnt"), text("CuentaId", 20), text("Nombrecta", 200), money("Diferencia")}}};
}

} // namespace

TdmFinancialPosition::TdmFinancialPosition(QObject* AOwner) : ModuleData(AOwner, tables())
{
    setObjectName(QStringLiteral("dmFinancialPosition"));
    tbPeriodo = dataset(QStringLiteral("tbPeriodo"));
    tbParams = dataset(QStringLiteral("tbParams"));
    tbTrabajo = dataset(QStringLiteral("tbTrabajo"));
    tbInforme = dataset(QStringLiteral("tbInforme"));
    tbEmpresa = dataset(QStringLiteral("tbEmpresa"));
    tbTotales = dataset(QStringLiteral("tbTotales"));
    tbBalance = dataset(QStringLiteral("tbBalance"));
}
