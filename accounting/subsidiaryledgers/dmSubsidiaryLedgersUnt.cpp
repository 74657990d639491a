#include "accounting/subsidiaryledgers/dmSubsidiaryLedgersUnt.h"

#include "platform/data/ClientDataSet.h"

namespace {

QList<DataSetSpec> tables()
{
    const auto text = [](const char* AName, int ASize) { return TFieldDef(QLatin1String(AName), ftString, ASize); };
    const auto integer = [](const char* AName) { return TFieldDef(QLatin1String(AName), ftInteger); };
    const auto dateTime = [](const char* AName) { return TFieldDef(QLatin1String(AName), ftDateTime); };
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
            {.name = "tbTrabajo"}};
}

} // namespace

TdmSubsidiaryLedgers::TdmSubsidiaryLedgers(QObject* AOwner) : ModuleData(AOwner, tables())
{
    setObjectName(QStringLiteral("dmSubsidiaryLedgers"));
    tbParams = dataset(QStringLiteral("tbParams"));
    tbInforme = dataset(QStringLiteral("tbInforme"));
    tbInformeFld = dataset(QStringLiteral("tbInformeFld"));
    tbEmpresa = dataset(QStringLiteral("tbEmpresa"));
    tbCuentas = dataset(QStringLiteral("tbCuentas"));
    tbTrabajo = dataset(QStringLiteral("tbTrabajo"));
}
