#include "accounting/receivabledocsreport/dmReceivableDocsReportUnt.h"

#include "platform/data/ClientDataSet.h"

namespace {

QList<DataSetSpec> table()
{
    return {{.name = "tbTrabajo"},
            {.name = "tbCuentas"},
            // The parameter record, in the order the server reads it.
            {.name = "tbParams",
             .fields = {{"Cartera", ftInteger},
                        {"CuentaId", ftString, 16},
                        {"TipoDocId", ftString, 4},
                        {"NombreTDoc", ftString, 60},
                        {"TerceroId", ftInteger},
                        {"NumeroNit", ftString, 15},
                        {"NombreTerc", ftString, 80},
                        {"AgenteId", ftInteger},
                        {"NitAgente", ftString, 15},
                        {"NombreAgen", ftString, 80},
                        {"TipoInfId", ftString, 2},
                        {"PeriodoId", ftInteger},
                        {"Detalle", ftInteger},
                        {"FechaIni", ftDateTime},
                        {"FechaFin", ftDateTime},
                        {"Vencimiento", ftDateTime},
                        {"Estado", ftString, 2},
                        {"EntidadId", ftInteger},
                        {"CodigoFdo", ftString, 8},
                        {"NombreFdo", ftString, 120},
                        {"ContratoId", ftInteger},
                        {"ContratoNro", ftString, 20}}},
            {.name = "tbDatosFld",
             .fields = {{"DocumentoNro", ftString, 20},
                        {"DocumentoNroApl", ftString, 20},
                        {"DiasVenc", ftInteger},
                        {"NombreCuenta", ftString, 120},
                        {"MovtoDebCalc", ftCurrency},
                        {"MovtoCreCalc", ftCurrency},
                        {"SaldoDocCalc", ftCurrency}}},
            {.name = "tbPeriodo"},
            {.name = "tbInforme"},
            {.name = "tbEmpresa"}};
}

} // namespace

TdmReceivableDocsReport::TdmReceivableDocsReport(QObject* AOwner) : ModuleData(AOwner, table())
{
    setObjectName(QStringLiteral("dmReceivableDocsReport"));
    tbTrabajo = dataset(QStringLiteral("tbTrabajo"));
    tbCuentas = dataset(QStringLiteral("tbCuentas"));
    tbParams = dataset(QStringLiteral("tbParams"));
    tbDatosFld = dataset(QStringLiteral("tbDatosFld"));
    tbPeriodo = dataset(QStringLiteral("tbPeriodo"));
    tbInforme = dataset(QStringLiteral("tbInforme"));
    tbEmpresa = dataset(QStringLiteral("tbEmpresa"));
}
