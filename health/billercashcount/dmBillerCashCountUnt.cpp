#include "health/billercashcount/dmBillerCashCountUnt.h"

#include "platform/data/ClientDataSet.h"

namespace {

QList<DataSetSpec> cashCountTables()
{
    const auto text = [](const char* name, int size) { return TFieldDef(QLatin1String(name), ftString, size); };
    const auto whole = [](const char* name) { return TFieldDef(QLatin1String(name), ftInteger); };
    const auto date = [](const char* name) { return TFieldDef(QLatin1String(name), ftDateTime); };
    return {
        {QStringLiteral("tbParams"),
         {whole("SedeId"), text("CodigoSede", 20), text("NombreSede", 120), whole("UsuarioId"), text("CodigoUsr", 60),
          text("NombreUsr", 120), date("FechaIni"), date("FechaFin"), whole("EntidadId"), text("CodigoFdo", 10),
          text("NombreFdo", 250), whole("ContratoId"), text("ContratoNro", 30), text("Estado", 2), whole("Formato"),
          text("MostrarDif", 20), text("EstadoCja", 2), text("MostrarDet", 1)}},
        {QStringLiteral("tbInforme")},
        {QStringLiteral("tbEmpresa")},
        {QStringLiteral("tbCuotaMod")},
        {QStringLiteral("tbPago")},
        {QStringLiteral("tbTrabajo")},
    };
}

} // namespace

TdmBillerCashCount::TdmBillerCashCount(QObject* AOwner) : ModuleData(AOwner, cashCountTables())
{
    setObjectName(QStringLiteral("dmBillerCashCount"));
    tbParams = dataset(QStringLiteral("tbParams"));
    tbInforme = dataset(QStringLiteral("tbInforme"));
    tbEmpresa = dataset(QStringLiteral("tbEmpresa"));
    tbCuotaMod = dataset(QStringLiteral("tbCuotaMod"));
    tbPago = dataset(QStringLiteral("tbPago"));
    tbTrabajo = dataset(QStringLiteral("tbTrabajo"));
    tbParams->Append();
    tbParams->Post();
}
