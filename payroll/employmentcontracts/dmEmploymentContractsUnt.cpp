#include "payroll/employmentcontracts/dmEmploymentContractsUnt.h"

#include "framework/formfoundation/catalog/CatalogDefaults.h"
#include "payroll/common/ContractTypes.h"
#include "platform/data/ClientDataSet.h"
#include "platform/rtl/Exceptions.h"
#include "platform/system/ClipboardService.h"

namespace {

const CatalogDefaults kDefaults{.library = kEmploymentContractsLibrary, .serverClass = "TNomina",
                                .module = "EMPLOYMENTCONTRACTS"};
QUORLA_CATALOG_DEFAULTS(kDefaults);

const QList<TFieldDef> kTipo{TFieldDef("TipoCont", ftInteger), TFieldDef("NombreTipo", ftString, 60)};

QList<DataSetSpec> tables()
{
    const auto marca = &TdmEmploymentContracts::IndAnexoBeforePost;
    return {
        {.name = "tbContratos", .beforePost = marca},
        {.name = "tbContratosFld", .fields = {TFieldDef("IndAnexo", ftInteger)}},
        {.name = "tbParams",
         .fields = {TFieldDef("TipoNomId", ftInteger), TFieldDef("ContratoId", ftInteger),
                    TFieldDef("ContratoIdF", ftInteger), TFieldDef("FechaIni", ftDate), TFieldDef("FechaFin", ftDate),
                    TFieldDef("FechaIniF", ftDateTime), TFieldDef("FechaFinF", ftDateTime),
                    TFieldDef("TerceroId", ftInteger), TFieldDef("Estado", ftString, 2), TFieldDef("CargoId", ftInteger),
                    TFieldDef("ProyectoId", ftInteger), TFieldDef("Registros", ftInteger)}},
        {.name = "tbTrabajo"},
        {.name = "tbContrato"},
        {.name = "tbEmpresa"},
        {.name = "tbCenCos"},
        {.name = "tbTipoCont", .fields = kTipo},
        {.name = "tbTipoSal", .fields = {TFieldDef("TipoSal", ftInteger), TFieldDef("NombreTipo", ftString, 60)}},
        {.name = "tbTipContratos"},
        {.name = "tbTiposNomina"},
        {.name = "tbBancos"},
        {.name = "tbSucursal"},
        {.name = "tbCargue"},
        {.name = "tbArchivo"},
        {.name = "tbDetalle", .beforePost = marca},
        {.name = "tbDocumentos", .beforePost = marca},
        {.name = "tbRegistro"},
        {.name = "tbAusencias"},
        {.name = "tbVacaciones"},
        {.name = "tbLiquidaciones"},
        {.name = "tbContratoLog"},
        {.name = "tbContratoFld", .fields = {TFieldDef("Dirigido_a", ftString, 200)}},
        {.name = "tbDetalleFld", .fields = {TFieldDef("IndAnexo", ftInteger)}},
        {.name = "tbDocumentoFld",
         .fields = {TFieldDef("IndAnexo", ftInteger), TFieldDef("IndRequerido", ftString, 2),
                    TFieldDef("IndEntregado", ftString, 2)}},
        {.name = "tbArchivoFld", .fields = {TFieldDef("Extension", ftString, 20), TFieldDef("NombreFinal", ftString, 60)}},
    };
}

TTCPClient& conexion(TTCPClient* ACont)
{
    if (!ACont)
        throw AppError(QStringLiteral("No hay conexión con el servidor de aplicaciones."));
    return *ACont;
}

} // namespace

TdmEmploymentContracts::TdmEmploymentContracts(QObject* AOwner) : ModuleData(AOwner, tables())
{
    setObjectName(QStringLiteral("dmEmploymentContracts"));
    tbContratos = dataset(QStringLiteral("tbContratos"));
    tbContratosFld = dataset(QStringLiteral("tbContratosFld"));
    tbParams = dataset(QStringLiteral("tbParams"));
    tbTrabajo = dataset(QStringLiteral("tbTrabajo"));
    tbContrato = dataset(QStringLiteral("tbContrato"));
    tbEmpresa = dataset(QStringLiteral("tbEmpresa"));
    tbCenCos = dataset(QStringLiteral("tbCenCos"));
    tbTipoCont = dataset(QStringLiteral("tbTipoCont"));
    tbTipoSal = dataset(QStringLiteral("tbTipoSal"));
    tbTipContratos = dataset(QStringLiteral("tbTipContratos"));
    tbCargue = dataset(QStringLiteral("tbCargue"));
    tbArchivo = dataset(QStringLiteral("tbArchivo"));
    Payroll::fillContractTypes(*tbTipoCont, *tbTipoSal);
}

void TdmEmploymentContracts::IndAnexoBeforePost(TClientDataSet& DataSet)
{
    TField* indAnexo = DataSet.FindField(QStringLiteral("IndAnexo"));
    TField* anexosId = DataSet.FindField(QStringLiteral("AnexosId"));
    if (indAnexo && anexosId)
        indAnexo->SetAsInteger(anexosId->AsLargeInt() > 0 ? 1 : 0);
}

void TdmEmploymentContracts::AplicarTipoContratoOficial()
{
    Payroll::appendOfficialContractTypes(*tbTipoCont);
}

ImportSpec TdmEmploymentContracts::cargueContratos()
{
    ImportSpec spec;
    spec.cls = QStringLiteral("TNomina");
    spec.method = QStringLiteral("cargarContratos");
    spec.storedOk = QStringLiteral("Se cargaron %1 registros correctamente y ");
    spec.storedNone = QStringLiteral("No se cargó ningún Contrato y ");
    spec.refusedPart = QStringLiteral("se intento cargar %1 registro(s) que presenta(n) error(es) al cargue. Desea ver el "
                                      "detalle de los registros que no fueron cargados?");
    spec.errorBase = QStringLiteral("Cargue_Contratos");
    spec.line = [](const TClientDataSet& rows) {
        const TField* id = rows.FindField(QStringLiteral("ContratoId"));
        const TField* error = rows.FindField(QStringLiteral("msgError"));
        return (id ? id->AsString() : QString()) + QStringLiteral(" => ") + (error ? error->AsString() : QString());
    };
    return spec;
}

ImportResult TdmEmploymentContracts::CargarContratos(const QByteArray& ssArchivo)
{
    return ServerImport::run(conexion(svrCont), cargueContratos(), ssArchivo, {}, *tbCargue, *tbTrabajo);
}

ImportResult TdmEmploymentContracts::PegarContratosClipBoard()
{
    return ServerImport::paste(conexion(svrCont), cargueContratos(), ClipboardService::instance(), {}, *tbCargue,
                               *tbTrabajo);
}

ModuleData* makeEmploymentContractsData(QObject* owner)
{
    return new TdmEmploymentContracts(owner);
}
