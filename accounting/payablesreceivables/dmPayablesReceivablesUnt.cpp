#include "accounting/payablesreceivables/dmPayablesReceivablesUnt.h"

#include "platform/data/ClientDataSet.h"

namespace {

QList<DataSetSpec> tables()
{
    return {
        {.name = "tbDocumento"},
        {.name = "tbRegistro"},
        {.name = "tbDetalle"},
        {.name = "tbTrabajo"},
        {.name = "tbCuentas"},
        {.name = "tbDocsCxC"},
        {.name = "tbDocsCxP"},
        {.name = "tbDocsCxCFld"},
        {.name = "tbDocsCxPFld"},
        {.name = "tbDocumentos"},
        // The list's search criteria: one record at most, none before the first search.
        {.name = "tbParams",
         .fields = {{"FechaIni", ftDateTime},
                    {"FechaFin", ftDateTime},
                    {"TipoDocId", ftString, 4},
                    {"Documento", ftInteger},
                    {"DocFinal", ftInteger},
                    {"TerceroId", ftInteger},
                    {"Registros", ftInteger},
                    {"Estado", ftString, 2},
                    {"Alcance", ftString, 20}}},
        {.name = "tbDocumentoFld",
         .fields = {{"Naturaleza", ftString, 1},
                    {"PlantillaId", ftInteger},
                    {"MontoDoc", ftCurrency},
                    {"SaldoDoc", ftCurrency},
                    {"FechaTrans", ftDateTime},
                    {"ChequeraId", ftInteger},
                    {"ChequeNro", ftString, 30},
                    {"CuentaBanco", ftString, 20},
                    {"NombreCuenta", ftString, 120},
                    {"SaldoDocMon", ftCurrency}}},
        {.name = "tbSucursal"},
        {.name = "tbMoneda"},
        {.name = "tbBancos"},
        {.name = "tbEmpresa"},
        {.name = "tbPlantilla"},
    };
}

} // namespace

TdmPayablesReceivables::TdmPayablesReceivables(QObject* AOwner) : ModuleData(AOwner, tables())
{
    setObjectName(QStringLiteral("dmPayablesReceivables"));
    tbDocumento = dataset(QStringLiteral("tbDocumento"));
    tbRegistro = dataset(QStringLiteral("tbRegistro"));
    tbDetalle = dataset(QStringLiteral("tbDetalle"));
    tbTrabajo = dataset(QStringLiteral("tbTrabajo"));
    tbCuentas = dataset(QStringLiteral("tbCuentas"));
    tbDocsCxC = dataset(QStringLiteral("tbDocsCxC"));
    tbDocsCxP = dataset(QStringLiteral("tbDocsCxP"));
    tbDocsCxCFld = dataset(QStringLiteral("tbDocsCxCFld"));
    tbDocsCxPFld = dataset(QStringLiteral("tbDocsCxPFld"));
    tbDocumentos = dataset(QStringLiteral("tbDocumentos"));
    tbParams = dataset(QStringLiteral("tbParams"));
    tbDocumentoFld = dataset(QStringLiteral("tbDocumentoFld"));
    tbSucursal = dataset(QStringLiteral("tbSucursal"));
    tbMoneda = dataset(QStringLiteral("tbMoneda"));
    tbBancos = dataset(QStringLiteral("tbBancos"));
    tbEmpresa = dataset(QStringLiteral("tbEmpresa"));
    tbPlantilla = dataset(QStringLiteral("tbPlantilla"));
    tbDocsCxC->OnNewRecord = tbDocsCxCNewRecord;
}

void TdmPayablesReceivables::tbDocsCxCNewRecord(TClientDataSet& ds)
{
    if (TField* selected = ds.FindField(QStringLiteral("Selected")))
        selected->SetAsString(QStringLiteral("N"));
}
