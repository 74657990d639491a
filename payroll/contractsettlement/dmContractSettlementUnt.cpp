#include "payroll/contractsettlement/dmContractSettlementUnt.h"

#include "framework/formfoundation/catalog/CatalogDefaults.h"
#include "payroll/common/ContractTypes.h"
#include "payroll/common/EventListKit.h"
#include "platform/data/ClientDataSet.h"

namespace {

const CatalogDefaults kDefaults{.library = kContractSettlementLibrary, .serverClass = "TNomina",
                                .module = "CONTRACTSETTLEMENT"};
QUORLA_CATALOG_DEFAULTS(kDefaults);

QList<DataSetSpec> tables()
{
    return {
        {.name = "tbLiquida", .beforePost = &TdmContractSettlement::tbLiquidaBeforePost,
         .afterOpen = &TdmContractSettlement::tbLiquidaAfterOpen},
        {.name = "tbLiquidaFld", .fields = {TFieldDef("IndAnexo", ftInteger)}},
        {.name = "tbTrabajo"},
        {.name = "tbRegistro"},
        {.name = "tbParams",
         .fields = {TFieldDef("FechaIni", ftDate), TFieldDef("FechaFin", ftDate), TFieldDef("ContratoId", ftInteger),
                    TFieldDef("TerceroId", ftInteger), TFieldDef("Estado", ftString, 2)}},
        {.name = "tbContrato"},
        {.name = "tbDetalle"},
        {.name = "tbTipoCont", .fields = {TFieldDef("TipoCont", ftInteger), TFieldDef("NombreTipo", ftString, 60)}},
        {.name = "tbTipoSal", .fields = {TFieldDef("TipoSal", ftInteger), TFieldDef("NombreTipo", ftString, 60)}},
        {.name = "tbEmpresa"},
        {.name = "tbArchivo"},
        {.name = "tbArchivoFld", .fields = {TFieldDef("Extension", ftString, 20), TFieldDef("NombreFinal", ftString, 60)}},
    };
}

} // namespace

TdmContractSettlement::TdmContractSettlement(QObject* AOwner) : ModuleData(AOwner, tables())
{
    setObjectName(QStringLiteral("dmContractSettlement"));
    tbLiquida = dataset(QStringLiteral("tbLiquida"));
    tbLiquidaFld = dataset(QStringLiteral("tbLiquidaFld"));
    tbTrabajo = dataset(QStringLiteral("tbTrabajo"));
    tbRegistro = dataset(QStringLiteral("tbRegistro"));
    tbParams = dataset(QStringLiteral("tbParams"));
    tbContrato = dataset(QStringLiteral("tbContrato"));
    tbDetalle = dataset(QStringLiteral("tbDetalle"));
    tbTipoCont = dataset(QStringLiteral("tbTipoCont"));
    tbTipoSal = dataset(QStringLiteral("tbTipoSal"));
    tbEmpresa = dataset(QStringLiteral("tbEmpresa"));
    tbArchivo = dataset(QStringLiteral("tbArchivo"));
    Payroll::fillContractTypes(*tbTipoCont, *tbTipoSal);
}

void TdmContractSettlement::tbLiquidaBeforePost(TClientDataSet& DataSet)
{
    EventData::IndAnexoBeforePost(DataSet);
}

void TdmContractSettlement::tbLiquidaAfterOpen(TClientDataSet& DataSet)
{
    for (const char* name : {"Devengados", "Descuentos", "NetoPagar"})
        if (TField* f = DataSet.FindField(QLatin1String(name)))
            f->SetDisplayFormat(QStringLiteral("#,##0"));
}

void TdmContractSettlement::AplicarTipoContratoOficial()
{
    Payroll::appendOfficialContractTypes(*tbTipoCont);
}

ModuleData* makeContractSettlementData(QObject* owner)
{
    return new TdmContractSettlement(owner);
}
