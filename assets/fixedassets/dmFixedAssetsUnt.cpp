#include "assets/fixedassets/dmFixedAssetsUnt.h"

#include "framework/clientruntime/UtilesDBUnt.h"
#include "framework/formfoundation/attachments/AttachmentPanel.h"
#include "framework/formfoundation/catalog/CatalogDefaults.h"
#include "platform/data/ClientDataSet.h"
#include "platform/rtl/Exceptions.h"
#include "platform/system/ClipboardService.h"

namespace {

const CatalogDefaults kDefaults{.library = "FIXEDASSETS.BPL", .serverClass = "TActivoFijo", .module = "FIXEDASSETS"};
QUORLA_CATALOG_DEFAULTS(kDefaults);

QList<TFieldDef> indicador() { return {TFieldDef(QStringLiteral("IndAnexo"), ftInteger)}; }

QList<DataSetSpec> tables()
{
    return {{.name = "tbDatos", .beforePost = &TdmFixedAssets::IndicadorAnexo},
            {.name = "tbRegistro"},
            {.name = "tbTrabajo"},
            {.name = "tbParams",
             .fields = {TFieldDef("CodigoAct", ftString, 50), TFieldDef("Depreciable", ftString, 1),
                        TFieldDef("FechaIni", ftDateTime), TFieldDef("FechaFin", ftDateTime),
                        TFieldDef("ProveedorId", ftInteger), TFieldDef("ResponsableId", ftInteger),
                        TFieldDef("GrupoActId", ftInteger), TFieldDef("Estado", ftString, 2),
                        TFieldDef("CarpetaId", ftInteger), TFieldDef("Registros", ftInteger)}},
            {.name = "tbCargue", .beforePost = &TdmFixedAssets::IndicadorAnexo},
            {.name = "tbActivo", .beforePost = &TdmFixedAssets::EstadoActivo},
            {.name = "tbDetalle", .beforePost = &TdmFixedAssets::DocumentoCompra},
            {.name = "tbMantnto", .beforePost = &TdmFixedAssets::IndicadorAnexo},
            {.name = "tbModifca", .beforePost = &TdmFixedAssets::IndicadorAnexo},
            {.name = "tbTipoAdq"},
            {.name = "tbArchivo"},
            {.name = "tbEmpresa"},
            {.name = "tbDocsFld", .fields = indicador()},
            {.name = "tbActivoFld", .fields = {TFieldDef("EstadoCalc", ftString, 100)}},
            {.name = "tbDetalleFld", .fields = {TFieldDef("Compra", ftString, 20)}},
            {.name = "tbMantntoFld", .fields = indicador()},
            {.name = "tbModifcaFld", .fields = indicador()},
            // The files carry no value of the client's; the list is kept for the loads that name it.
            {.name = "tbArchivoFld"}};
}

} // namespace

TdmFixedAssets::TdmFixedAssets(QObject* AOwner) : ModuleData(AOwner, tables())
{
    setObjectName(QStringLiteral("dmFixedAssets"));
    const auto ds = [this](const char* name) { return dataset(QLatin1String(name)); };
    tbDatos = ds("tbDatos");
    tbRegistro = ds("tbRegistro");
    tbTrabajo = ds("tbTrabajo");
    tbParams = ds("tbParams");
    tbCargue = ds("tbCargue");
    tbActivo = ds("tbActivo");
    tbDetalle = ds("tbDetalle");
    tbMantnto = ds("tbMantnto");
    tbModifca = ds("tbModifca");
    tbTipoAdq = ds("tbTipoAdq");
    tbArchivo = ds("tbArchivo");
    tbEmpresa = ds("tbEmpresa");
    tbDocsFld = ds("tbDocsFld");
    tbActivoFld = ds("tbActivoFld");
    tbDetalleFld = ds("tbDetalleFld");
    tbMantntoFld = ds("tbMantntoFld");
    tbModifcaFld = ds("tbModifcaFld");
    tbArchivoFld = ds("tbArchivoFld");
}

void TdmFixedAssets::IndicadorAnexo(TClientDataSet& DataSet)
{
    TField* indicador = DataSet.FindField(QStringLiteral("IndAnexo"));
    const TField* anexos = DataSet.FindField(QStringLiteral("AnexosId"));
    if (indicador && anexos)
        indicador->SetAsInteger(anexos->AsLargeInt() > 0 ? 1 : 0);
}

void TdmFixedAssets::EstadoActivo(TClientDataSet& DataSet)
{
    TField* calc = DataSet.FindField(QStringLiteral("EstadoCalc"));
    const TField* estado = DataSet.FindField(QStringLiteral("Estado"));
    if (!calc || !estado)
        return;
    const QString e = estado->AsString();
    calc->SetAsString(e == QLatin1String("AC")   ? QStringLiteral("ACTIVO")
                      : e == QLatin1String("CE") ? QStringLiteral("DADO DE BAJA")
                                                 : QString());
}

void TdmFixedAssets::DocumentoCompra(TClientDataSet& DataSet)
{
    TField* compra = DataSet.FindField(QStringLiteral("Compra"));
    const TField* tipo = DataSet.FindField(QStringLiteral("TipoDocId"));
    const TField* documento = DataSet.FindField(QStringLiteral("Documento"));
    if (!compra || !tipo || !documento)
        return;
    const qint64 numero = documento->AsLargeInt();
    compra->SetAsString(numero > 0 ? tipo->AsString() + QLatin1Char('-') + QString::number(numero) : QString());
}

int TdmFixedAssets::mergeImported(TClientDataSet* AImported)
{
    if (!AImported || !AImported->Active() || AImported->IsEmpty() || !tbDatos->Active())
        return 0;
    const MergedRows merged = upsertRowsByKey(AImported, tbDatos, QStringLiteral("ActivoId"));
    return merged.replaced + merged.appended;
}

const ImportSpec& TdmFixedAssets::cargueSpec()
{
    static const ImportSpec spec{
        .cls = QStringLiteral("TActivoFijo"),
        .method = QStringLiteral("CargarActivos"),
        .storedOk = QStringLiteral("Se cargaron %1 activos correctamente y "),
        .storedNone = QStringLiteral("No se cargo ningún activo y "),
        .refusedPart = QStringLiteral("se intento cargar %1 activo(s) que presenta(n) error(es) al cargue. Desea ver el "
                                      "detalle de los activos que no fueron cargados?"),
        .errorBase = QStringLiteral("Cargue_Activos"),
        .line =
            [](const TClientDataSet& rows) {
                const auto text = [&rows](const char* field) {
                    const TField* f = rows.FindField(QLatin1String(field));
                    return f ? f->AsString() : QString();
                };
                return text("CodigoAct") + QStringLiteral(" - ") + text("NombreAct") + QStringLiteral("  => ") +
                       text("msgError");
            },
    };
    return spec;
}

ImportResult TdmFixedAssets::CargarActivos(const QByteArray& AArchivo)
{
    if (!svrCont)
        throw AppError(QStringLiteral("No hay conexión con el servidor de aplicaciones."));
    return ServerImport::run(*svrCont, cargueSpec(), AArchivo, {}, *tbCargue, *tbTrabajo);
}

ImportResult TdmFixedAssets::PegarActivosClipBoard()
{
    if (!svrCont)
        throw AppError(QStringLiteral("No hay conexión con el servidor de aplicaciones."));
    return ServerImport::paste(*svrCont, cargueSpec(), ClipboardService::instance(), {}, *tbCargue, *tbTrabajo);
}

AttachmentSpec TdmFixedAssets::archivosSpec(const QString& APreguntaRetirar)
{
    return consoleFileSpec(APreguntaRetirar);
}

ModuleData* makeFixedAssetsData(QObject* owner)
{
    return new TdmFixedAssets(owner);
}
