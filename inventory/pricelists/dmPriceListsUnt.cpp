#include "inventory/pricelists/dmPriceListsUnt.h"

#include "framework/clientruntime/ShellUnt.h"
#include "framework/formfoundation/catalog/CatalogDefaults.h"
#include "platform/data/ClientDataSet.h"
#include "platform/rtl/Exceptions.h"
#include "platform/system/ClipboardService.h"

namespace {

// What the module's catalogue tables leave out.
const CatalogDefaults kDefaults{.library = "PRICELISTS.BPL", .serverClass = "TInventar", .module = "PRICELISTS"};
QUORLA_CATALOG_DEFAULTS(kDefaults);

// A function, not a global: the import form's table reads it while the module loads.
QString tarifasLog()
{
    return QStringLiteral("Cargue_Precios");
}

QString tarifaLine(const TClientDataSet& ARow)
{
    const auto text = [&ARow](const char* name) {
        TField* f = ARow.FindField(QLatin1String(name));
        return f ? f->AsString() : QString();
    };
    return text("CodigoProd") + QStringLiteral("  => ") + text("msgError");
}

QList<DataSetSpec> tables()
{
    return {
        {.name = "tbPrecio"},
        {.name = "tbPrecios"},
        {.name = "tbTrabajo"},
        {.name = "tbParams",
         .fields = {TFieldDef("TipoLista", ftString, 5), TFieldDef("FechaIni", ftDate), TFieldDef("FechaFin", ftDate),
                    TFieldDef("CodigoLst", ftString, 20), TFieldDef("TerceroId", ftInteger),
                    TFieldDef("Estado", ftString, 2), TFieldDef("ListaIni", ftString, 10),
                    TFieldDef("ListaFin", ftString, 10), TFieldDef("GrupoIni", ftString, 10),
                    TFieldDef("GrupoFin", ftString, 10), TFieldDef("PreciosIva", ftString, 1)}},
        {.name = "tbDetalle"},
        {.name = "tbParamsDet",
         .fields = {TFieldDef("CodigoTar", ftString, 20), TFieldDef("CodigoProd", ftString, 20),
                    TFieldDef("NombreProd", ftString, 120), TFieldDef("Registros", ftInteger)}},
        {.name = "tbRegistro"},
        {.name = "tbCargue"},
        {.name = "tbEmpresa"},
        // The seven day flags of a promotion, beside the reply's fields.
        {.name = "tbPromFld",
         .fields = {TFieldDef("Dia1", ftString, 1), TFieldDef("Dia2", ftString, 1), TFieldDef("Dia3", ftString, 1),
                    TFieldDef("Dia4", ftString, 1), TFieldDef("Dia5", ftString, 1), TFieldDef("Dia6", ftString, 1),
                    TFieldDef("Dia7", ftString, 1)}},
        // The minimum prices the item editor works out.
        {.name = "tbPrecioFld",
         .fields = {TFieldDef("PrecioMinCalc", ftCurrency), TFieldDef("PrecioMin1Calc", ftCurrency),
                    TFieldDef("PrecioMin2Calc", ftCurrency)}},
    };
}

} // namespace

TdmPriceLists::TdmPriceLists(QObject* AOwner) : ModuleData(AOwner, tables())
{
    setObjectName(QStringLiteral("dmPriceLists"));
    tbPrecio = dataset(QStringLiteral("tbPrecio"));
    tbPrecios = dataset(QStringLiteral("tbPrecios"));
    tbTrabajo = dataset(QStringLiteral("tbTrabajo"));
    tbParams = dataset(QStringLiteral("tbParams"));
    tbDetalle = dataset(QStringLiteral("tbDetalle"));
    tbParamsDet = dataset(QStringLiteral("tbParamsDet"));
    tbRegistro = dataset(QStringLiteral("tbRegistro"));
    tbCargue = dataset(QStringLiteral("tbCargue"));
    tbEmpresa = dataset(QStringLiteral("tbEmpresa"));
    tbPromFld = dataset(QStringLiteral("tbPromFld"));
    tbPrecioFld = dataset(QStringLiteral("tbPrecioFld"));
}

ImportSpec TdmPriceLists::tarifasImport()
{
    return ImportSpec{.cls = QStringLiteral("TInventar"),
                      .method = QStringLiteral("cargarTarifasPrecio"),
                      .storedOk = QStringLiteral("Se cargaron %1 registros correctamente y "),
                      .storedNone = QString::fromUtf8("No se cargo ningún registro y "),
                      .refusedPart = QStringLiteral("se intento cargar %1 registro(s) que presenta(n) error(es) al cargue. "
                                                    "Desea ver el detalle de los registros que no fueron cargados?"),
                      .errorBase = tarifasLog(),
                      .line = tarifaLine};
}

ImportResult TdmPriceLists::CargarTarifas(qint64 APrecioId, const QByteArray& AArchivo)
{
    if (!svrCont)
        throw AppError(QStringLiteral("No hay conexión con el servidor de aplicaciones."));
    return ServerImport::run(*svrCont, tarifasImport(), AArchivo, {{QStringLiteral("PrecioId"), QVariant(APrecioId)}},
                             *tbCargue, *tbTrabajo);
}

ImportResult TdmPriceLists::PegarTarifasClipBoard(qint64 APrecioId)
{
    if (!svrCont)
        throw AppError(QStringLiteral("No hay conexión con el servidor de aplicaciones."));
    return ServerImport::paste(*svrCont, tarifasImport(), ClipboardService::instance(),
                               {{QStringLiteral("PrecioId"), QVariant(APrecioId)}}, *tbCargue, *tbTrabajo);
}

QString TdmPriceLists::GenerarLogErrores(TClientDataSet& ARows)
{
    const QString file = ServerImport::writeRefusedRows(ARows, tarifasLog(), tarifaLine);
    verArchivo(file);
    return file;
}

ModuleData* makePriceListsData(QObject* owner)
{
    return new TdmPriceLists(owner);
}
