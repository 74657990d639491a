#include "inventory/productcatalog/dmProductCatalogUnt.h"

#include "framework/clientruntime/ShellUnt.h"
#include "framework/formfoundation/catalog/CatalogDefaults.h"
#include "platform/data/ClientDataSet.h"
#include "platform/rtl/Exceptions.h"
#include "platform/system/ClipboardService.h"

namespace {

// What the module's catalogue tables leave out.
const CatalogDefaults kDefaults{.library = "PRODUCTCATALOG.BPL", .serverClass = "TInventar", .module = "PRODUCTCATALOG"};
QUORLA_CATALOG_DEFAULTS(kDefaults);

const QString kMoneyFormat = QStringLiteral("#,##0.00");

QList<DataSetSpec> tables()
{
    return {
        {.name = "tbProductos"},
        {.name = "tbParams",
         .fields = {TFieldDef("CodigoProd", ftString, 15), TFieldDef("Nombre1", ftString, 30),
                    TFieldDef("Nombre2", ftString, 30), TFieldDef("GrupoId", ftInteger),
                    TFieldDef("FamiliaId", ftInteger), TFieldDef("Registros", ftInteger),
                    TFieldDef("Estado", ftString, 2), TFieldDef("FiltroStr", ftString, 250),
                    TFieldDef("TipoRegId", ftString, 1), TFieldDef("proveedor", ftInteger),
                    TFieldDef("FechaIni", ftDateTime), TFieldDef("FechaFin", ftDateTime),
                    TFieldDef("SkuId", ftString, 20), TFieldDef("NombreProd", ftString, 200),
                    TFieldDef("ProductoId", ftInteger)}},
        {.name = "tbProducto", .beforePost = &TdmProductCatalog::tbProductoBeforePost,
         .afterOpen = &TdmProductCatalog::tbProductoAfterOpen},
        {.name = "tbFamilia"},
        {.name = "tbTrabajo"},
        {.name = "tbRegistros"},
        {.name = "tbRegistro"},
        {.name = "tbProductoFld", .fields = {TFieldDef("UndFactor1", ftString, 30), TFieldDef("UndFactor2", ftString, 30)}},
        {.name = "tbEmpresa"},
        {.name = "tbPrecio"},
        {.name = "tbCargue"},
        // The stock card's handler lives with the stock card.
        {.name = "tbDetalle", .beforePost = &TdmProductCatalog::tbDetalleBeforePost},
        {.name = "tbKardexFld",
         .fields = {TFieldDef("NumeroDoc", ftString, 50), TFieldDef("Entrada", ftCurrency),
                    TFieldDef("Salida", ftCurrency), TFieldDef("CostoUnd", ftCurrency), TFieldDef("IndAnexo", ftInteger),
                    TFieldDef("NumeroRem", ftString, 50)}},
        {.name = "tbsaldo"},
        {.name = "tbComponentes", .beforePost = &TdmProductCatalog::tbComponentesBeforePost,
         .afterOpen = &TdmProductCatalog::tbCmpFldAfterOpen},
        {.name = "tbCmpFld",
         .fields = {TFieldDef("NombreAct", ftString, 80), TFieldDef("CostoUnt", ftCurrency),
                    TFieldDef("CostoTotal", ftCurrency), TFieldDef("UnidadBar", ftString, 10)},
         .afterOpen = &TdmProductCatalog::tbCmpFldAfterOpen},
        {.name = "tbCostos"},
        {.name = "tbCarpeta"},
        {.name = "tbKardexrFld", .fields = {TFieldDef("CostoUnd", ftCurrency)}},
    };
}

QString text(const TClientDataSet& ds, const char* field)
{
    TField* f = ds.FindField(QLatin1String(field));
    return f ? f->AsString() : QString();
}

// "<CodigoProd> - <NombreProd>  => <msgError>"
QString productLine(const TClientDataSet& ds)
{
    return text(ds, "CodigoProd") + QStringLiteral(" - ") + text(ds, "NombreProd") + QStringLiteral("  => ") +
           text(ds, "msgError");
}

// "<CodigoAlt>  => <msgError>"
QString barCodeLine(const TClientDataSet& ds)
{
    return text(ds, "CodigoAlt") + QStringLiteral("  => ") + text(ds, "msgError");
}

const QString kProductosLog = QStringLiteral("Cargue_Productos");
const QString kCodBarrasLog = QStringLiteral("Cargue_CodBarras");

ImportSpec importOf(const char* method, const char* storedOk, const char* storedNone, const char* refusedPart,
                    const QString& log, QString (*line)(const TClientDataSet&))
{
    ImportSpec s;
    s.cls = QStringLiteral("TInventar");
    s.method = QLatin1String(method);
    s.storedOk = QString::fromUtf8(storedOk);
    s.storedNone = QString::fromUtf8(storedNone);
    s.refusedPart = QString::fromUtf8(refusedPart);
    s.errorBase = log;
    s.line = line;
    return s;
}

QList<std::pair<QString, QVariant>> productLead(qint64 AProductoId)
{
    return {{QStringLiteral("ProductoId"), QVariant(AProductoId)}};
}

void setFormat(TClientDataSet& ds, const char* field)
{
    if (TField* f = ds.FindField(QLatin1String(field)))
        f->SetDisplayFormat(kMoneyFormat);
}

} // namespace

TdmProductCatalog::TdmProductCatalog(QObject* AOwner) : ModuleData(AOwner, tables())
{
    setObjectName(QStringLiteral("dmProductCatalog"));
    tbProductos = dataset(QStringLiteral("tbProductos"));
    tbParams = dataset(QStringLiteral("tbParams"));
    tbProducto = dataset(QStringLiteral("tbProducto"));
    tbFamilia = dataset(QStringLiteral("tbFamilia"));
    tbTrabajo = dataset(QStringLiteral("tbTrabajo"));
    tbRegistros = dataset(QStringLiteral("tbRegistros"));
    tbRegistro = dataset(QStringLiteral("tbRegistro"));
    tbProductoFld = dataset(QStringLiteral("tbProductoFld"));
    tbEmpresa = dataset(QStringLiteral("tbEmpresa"));
    tbPrecio = dataset(QStringLiteral("tbPrecio"));
    tbCargue = dataset(QStringLiteral("tbCargue"));
    tbDetalle = dataset(QStringLiteral("tbDetalle"));
    tbKardexFld = dataset(QStringLiteral("tbKardexFld"));
    tbsaldo = dataset(QStringLiteral("tbsaldo"));
    tbComponentes = dataset(QStringLiteral("tbComponentes"));
    tbCmpFld = dataset(QStringLiteral("tbCmpFld"));
    tbCostos = dataset(QStringLiteral("tbCostos"));
    tbCarpeta = dataset(QStringLiteral("tbCarpeta"));
    tbKardexrFld = dataset(QStringLiteral("tbKardexrFld"));
}

TTCPClient& TdmProductCatalog::conexion() const
{
    if (!svrCont)
        throw AppError(QStringLiteral("No hay conexión con el servidor de aplicaciones."));
    return *svrCont;
}

// ---------------------------------------------------------------- loads

ImportSpec TdmProductCatalog::productosImport()
{
    return importOf("cargarProductos", "Se cargaron %1 productos correctamente y ", "No se cargo ningún producto y ",
                    "se intento cargar %1 producto(s) que presenta(n) error(es) al cargue. Desea ver el detalle de "
                    "los productos que no fueron cargados?",
                    kProductosLog, productLine);
}

ImportSpec TdmProductCatalog::codBarrasImport()
{
    return importOf("cargarCodBarras", "Se cargaron %1 Códigos de Barra correctamente y ",
                    "No se cargo ningún Código de Barra y ",
                    "se intento cargar %1 Codigo(s) que presenta(n) error(es) al cargue. Desea ver el detalle de los "
                    "Códigos que no fueron cargados?",
                    kCodBarrasLog, barCodeLine);
}

ImportSpec TdmProductCatalog::componentesImport()
{
    // Refused components are listed by the product columns of their rows, in the products' file.
    return importOf("cargarComponentes", "Se cargaron %1 Componentes correctamente y ",
                    "No se cargo ningún Componenete y ",
                    "se intento cargar %1 Componente(s) que presenta(n) error(es) al cargue. Desea ver el detalle de "
                    "los Componentes que no fueron cargados?",
                    kProductosLog, productLine);
}

ImportSpec TdmProductCatalog::variablesImport()
{
    return importOf("cargarVariables", "Se cargaron %1 variables correctamente y ", "No se cargo ninguna variable y ",
                    "se intento cargar %1 variable(s) que presenta(n) error(es) al cargue. Desea ver el detalle de "
                    "las variables que no fueron cargadas?",
                    kProductosLog, productLine);
}

ImportResult TdmProductCatalog::CargarProductos(const QByteArray& AArchivo)
{
    return ServerImport::run(conexion(), productosImport(), AArchivo, {}, *tbCargue, *tbTrabajo);
}

ImportResult TdmProductCatalog::CargarCodbarras(const QByteArray& AArchivo, qint64 AProductoId)
{
    return ServerImport::run(conexion(), codBarrasImport(), AArchivo, productLead(AProductoId), *tbCargue, *tbTrabajo);
}

ImportResult TdmProductCatalog::CargarComponentes(const QByteArray& AArchivo, qint64 AProductoId)
{
    return ServerImport::run(conexion(), componentesImport(), AArchivo, productLead(AProductoId), *tbCargue,
                             *tbTrabajo);
}

ImportResult TdmProductCatalog::CargarVariables(const QByteArray& AArchivo, qint64 AProductoId)
{
    return ServerImport::run(conexion(), variablesImport(), AArchivo, productLead(AProductoId), *tbCargue, *tbTrabajo);
}

ImportResult TdmProductCatalog::PegarProductosClipBoard()
{
    return ServerImport::paste(conexion(), productosImport(), ClipboardService::instance(), {}, *tbCargue, *tbTrabajo);
}

ImportResult TdmProductCatalog::PegarCodBarrasClipBoard(qint64 AProductoId)
{
    return ServerImport::paste(conexion(), codBarrasImport(), ClipboardService::instance(), productLead(AProductoId),
                               *tbCargue, *tbTrabajo);
}

ImportResult TdmProductCatalog::PegarComponentesClipBoard(qint64 AProductoId)
{
    return ServerImport::paste(conexion(), componentesImport(), ClipboardService::instance(),
                               productLead(AProductoId), *tbCargue, *tbTrabajo);
}

ImportResult TdmProductCatalog::PegarvariablesClipBoard(qint64 AProductoId)
{
    return ServerImport::paste(conexion(), variablesImport(), ClipboardService::instance(), productLead(AProductoId),
                               *tbCargue, *tbTrabajo);
}

QString TdmProductCatalog::GenerarLogErrores(TClientDataSet& ARows)
{
    const QString file = ServerImport::writeRefusedRows(ARows, kProductosLog, productLine);
    verArchivo(file);
    return file;
}

QString TdmProductCatalog::GenerarLogErroresBar(TClientDataSet& ARows)
{
    const QString file = ServerImport::writeRefusedRows(ARows, kCodBarrasLog, barCodeLine);
    verArchivo(file);
    return file;
}

// ---------------------------------------------------------------- handlers

void TdmProductCatalog::tbProductoAfterOpen(TClientDataSet& DataSet)
{
    if (!DataSet.FindField(QStringLiteral("PrecioCpra")))
        return;
    setFormat(DataSet, "PrecioCpra");
    setFormat(DataSet, "CostoProm");
}

void TdmProductCatalog::tbProductoBeforePost(TClientDataSet& DataSet)
{
    TField* alt1 = DataSet.FindField(QStringLiteral("UnidadAlt1"));
    TField* factor1 = DataSet.FindField(QStringLiteral("UndFactor1"));
    if (!alt1 || !factor1)
        return;
    const QString unidad = text(DataSet, "UnidadInv") + QStringLiteral("s x ");
    if (!alt1->AsString().isEmpty())
        factor1->SetAsString(unidad + alt1->AsString());
    TField* alt2 = DataSet.FindField(QStringLiteral("UnidadAlt2"));
    TField* factor2 = DataSet.FindField(QStringLiteral("UndFactor2"));
    if (alt2 && factor2 && !alt2->AsString().isEmpty())
        factor2->SetAsString(unidad + alt2->AsString());
}

void TdmProductCatalog::tbComponentesBeforePost(TClientDataSet& DataSet)
{
    const auto money = [&DataSet](const char* field) {
        TField* f = DataSet.FindField(QLatin1String(field));
        return f && !f->IsNull() ? f->AsCurrency() : Currency();
    };
    if (TField* nombre = DataSet.FindField(QStringLiteral("NombreAct")))
        nombre->SetAsString(text(DataSet, "CodigoCmp") + QStringLiteral(" - ") + text(DataSet, "NombreCmp"));
    Currency costo;
    if (money("CostoStd") > Currency())
        costo = money("CostoStd");
    else if (money("CostoProm") > Currency())
        costo = money("CostoProm");
    const Currency cantidad = money("Cantidad") > Currency() ? money("Cantidad") : Currency::fromInt(1);
    if (TField* unit = DataSet.FindField(QStringLiteral("CostoUnt")))
        unit->SetAsCurrency(costo);
    if (TField* total = DataSet.FindField(QStringLiteral("CostoTotal")))
        total->SetAsCurrency(costo.times(cantidad, Currency::Rounding::HalfEven));
}

void TdmProductCatalog::tbCmpFldAfterOpen(TClientDataSet& DataSet)
{
    setFormat(DataSet, "CostoUnt");
    setFormat(DataSet, "CostoTotal");
}

ModuleData* makeProductCatalogData(QObject* owner)
{
    return new TdmProductCatalog(owner);
}
