#include "health/healthcontracts/dmHealthContractsUnt.h"

#include "framework/clientruntime/UtilesDBUnt.h"
#include "framework/formfoundation/catalog/CatalogDefaults.h"
#include "platform/data/ClientDataSet.h"
#include "platform/rtl/Exceptions.h"
#include "platform/system/ClipboardService.h"

namespace {

const CatalogDefaults kDefaults{.library = kHealthContractsLibrary, .serverClass = "THospital", .module = "HEALTHCONTRACTS"};
QUORLA_CATALOG_DEFAULTS(kDefaults);

QList<DataSetSpec> tables()
{
    return {
        {.name = "tbDatos", .beforePost = &TdmHealthContracts::tbDatosBeforePost},
        {.name = "tbDatosFld", .fields = {TFieldDef("IndAnexo", ftInteger)}},
        {.name = "tbParams",
         .fields = {TFieldDef("FechaIni", ftDateTime), TFieldDef("FechaFin", ftDateTime), TFieldDef("ContratoNro", ftString, 20),
                    TFieldDef("EntidadId", ftInteger), TFieldDef("Estado", ftString, 2)}},
        {.name = "tbRegistro"},
        {.name = "tbTrabajo"},
        {.name = "tbContrato"},
        {.name = "tbDetalle"},
        {.name = "tbPrecio"},
        {.name = "tbParamsDet",
         .fields = {TFieldDef("CodigoTar", ftString, 20), TFieldDef("CodigoProd", ftString, 20),
                    TFieldDef("NombreProd", ftString, 120)}},
        {.name = "tbPrograma"},
        {.name = "tbContable"},
        {.name = "tbCargue"},
        {.name = "tbValxMes", .beforePost = &TdmHealthContracts::tbValxMesBeforePost},
        {.name = "tbValxMesFld", .fields = {TFieldDef("Year", ftString, 4), TFieldDef("Mes", ftString, 2)}},
    };
}

QString text(const TClientDataSet& rows, const char* field)
{
    const TField* f = rows.FindField(QString::fromLatin1(field));
    return f ? f->AsString() : QString();
}

// A load of the module: its call, its message pieces ("%1" the count), the base name of
// its refused-row file, and the two fields before "  => <msgError>" in that file's lines.
ImportSpec cargue(const char* AMethod, const char* AStoredOk, const char* AStoredNone, const char* ARefused,
                  const char* AErrorBase, const char* AFirst, const char* ASecond)
{
    ImportSpec spec;
    spec.method = QString::fromLatin1(AMethod);
    spec.storedOk = QString::fromUtf8(AStoredOk);
    spec.storedNone = QString::fromUtf8(AStoredNone);
    spec.refusedPart = QString::fromUtf8(ARefused);
    spec.errorBase = QString::fromLatin1(AErrorBase);
    spec.line = [AFirst, ASecond](const TClientDataSet& rows) {
        return text(rows, AFirst) + QStringLiteral(" - ") + text(rows, ASecond) + QStringLiteral("  => ") +
               text(rows, "msgError");
    };
    return spec;
}

TTCPClient& conexion(TTCPClient* ACont)
{
    if (!ACont)
        throw AppError(QStringLiteral("No hay conexión con el servidor de aplicaciones."));
    return *ACont;
}

} // namespace

TdmHealthContracts::TdmHealthContracts(QObject* AOwner) : ModuleData(AOwner, tables())
{
    setObjectName(QStringLiteral("dmHealthContracts"));
    tbDatos = dataset(QStringLiteral("tbDatos"));
    tbDatosFld = dataset(QStringLiteral("tbDatosFld"));
    tbParams = dataset(QStringLiteral("tbParams"));
    tbRegistro = dataset(QStringLiteral("tbRegistro"));
    tbTrabajo = dataset(QStringLiteral("tbTrabajo"));
    tbContrato = dataset(QStringLiteral("tbContrato"));
    tbDetalle = dataset(QStringLiteral("tbDetalle"));
    tbPrecio = dataset(QStringLiteral("tbPrecio"));
    tbParamsDet = dataset(QStringLiteral("tbParamsDet"));
    tbPrograma = dataset(QStringLiteral("tbPrograma"));
    tbContable = dataset(QStringLiteral("tbContable"));
    tbCargue = dataset(QStringLiteral("tbCargue"));
    tbValxMes = dataset(QStringLiteral("tbValxMes"));
    tbValxMesFld = dataset(QStringLiteral("tbValxMesFld"));
}

void TdmHealthContracts::tbDatosBeforePost(TClientDataSet& DataSet)
{
    TField* indAnexo = DataSet.FindField(QStringLiteral("IndAnexo"));
    TField* anexosId = DataSet.FindField(QStringLiteral("AnexosId"));
    if (indAnexo)
        indAnexo->SetAsInteger(anexosId && anexosId->AsLargeInt() > 0 ? 1 : 0);
}

void TdmHealthContracts::tbValxMesBeforePost(TClientDataSet& DataSet)
{
    TField* periodo = DataSet.FindField(QStringLiteral("Periodoid"));
    const QString value = periodo ? periodo->AsString() : QString();
    if (TField* year = DataSet.FindField(QStringLiteral("Year")))
        year->SetAsString(value.left(4));
    if (TField* mes = DataSet.FindField(QStringLiteral("Mes")))
        mes->SetAsString(value.mid(4, 2));
}

ImportSpec TdmHealthContracts::cargueContratos()
{
    return cargue("cargarListaContratos", "Se cargaron %1 contratos correctamente y ", "No se cargo ningún Contrato y ",
                  "se intento cargar %1 contrato(s) que presenta(n) error(es) al cargue. Desea ver el detalle de los "
                  "contratos que no fueron cargados?",
                  "Cargue_Contratos", "ContratoId", "ContratoNro");
}

ImportSpec TdmHealthContracts::cargueMetas()
{
    return cargue("cargarMetasContrato", "Se cargaron %1 Metas correctamente y ", "No se cargo ninguna Meta y ",
                  "se intento cargar %1 Meta(s) que presenta(n) error(es) al cargue. Desea ver el detalle de las Metas "
                  "que no fueron cargadas?",
                  "Cargue_Metas", "CodigoProg", "CodigoProd");
}

ImportResult TdmHealthContracts::CargarDocumentos(const QByteArray& ssArchivo)
{
    return ServerImport::run(conexion(svrCont), cargueContratos(), ssArchivo, {}, *tbCargue, *tbTrabajo);
}

ImportResult TdmHealthContracts::CargarMetas(const QByteArray& ssArchivo, int AContratoId)
{
    return ServerImport::run(conexion(svrCont), cargueMetas(), ssArchivo, {{QStringLiteral("ContratoId"), AContratoId}},
                             *tbCargue, *tbTrabajo);
}

ImportResult TdmHealthContracts::PegarDocumentosClipBoard()
{
    return ServerImport::paste(conexion(svrCont), cargueContratos(), ClipboardService::instance(), {}, *tbCargue,
                               *tbTrabajo);
}

ImportResult TdmHealthContracts::PegarMetasClipBoard(int AContratoId)
{
    return ServerImport::paste(conexion(svrCont), cargueMetas(), ClipboardService::instance(),
                               {{QStringLiteral("ContratoId"), AContratoId}}, *tbCargue, *tbTrabajo);
}

bool TdmHealthContracts::InsertarRegistros(TClientDataSet* ARows, TClientDataSet* AList)
{
    if (!ARows || !AList || !ARows->Active() || ARows->IsEmpty())
        return false;
    if (!AList->Active())
        CreateFromDataSet(ARows, AList);
    for (ARows->First(); !ARows->Eof(); ARows->Next())
        UpdateRecordCDS(ARows, AList, rcAdd);
    ARows->First();
    return true;
}

ModuleData* makeHealthContractsData(QObject* owner)
{
    return new TdmHealthContracts(owner);
}
