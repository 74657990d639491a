#include "accounting/thirdpartyregistry/dmThirdPartyRegistryUnt.h"

#include "platform/data/ClientDataSet.h"
#include "platform/rtl/Exceptions.h"
#include "platform/system/ClipboardService.h"

#include "framework/formfoundation/catalog/CatalogDefaults.h"

namespace {

const CatalogDefaults kDefaults{.library = "THIRDPARTYREGISTRY.BPL", .serverClass = "TContable", .module = "THIRDPARTYREGISTRY"};
QUORLA_CATALOG_DEFAULTS(kDefaults);

QList<DataSetSpec> tables()
{
    return {
        {.name = "tbTerceros", .beforePost = &TdmThirdPartyRegistry::tbTercerosBeforePost},
        {.name = "tbTercerosfld", .fields = {TFieldDef("IndAnexo", ftInteger)}},
        {.name = "tbTercero"},
        {.name = "tbTrabajo"},
        // Sent whole as "Params": the order of the fields is the server's.
        {.name = "tbParams",
         .fields = {TFieldDef("NumeroNit", ftString, 15), TFieldDef("Nombre1", ftString, 30),
                    TFieldDef("Nombre2", ftString, 30), TFieldDef("Cliente", ftString, 1),
                    TFieldDef("Proveedor", ftString, 1), TFieldDef("Empleado", ftString, 1),
                    TFieldDef("Vendedor", ftString, 1), TFieldDef("Registros", ftInteger),
                    TFieldDef("FiltroStr", ftString, 250), TFieldDef("Estado", ftString, 2),
                    TFieldDef("Transportador", ftString, 1), TFieldDef("VendedorId", ftInteger)}},
        {.name = "tbTipoDoc"},
        {.name = "tbCargue"},
        {.name = "tbEmpresa"},
        {.name = "tbArchivo"},
        {.name = "tbArchivoFld", .fields = {TFieldDef("Extension", ftString, 20), TFieldDef("NombreFinal", ftString, 60)}},
        {.name = "tbContacto"},
        {.name = "tbRegistro"},
        {.name = "tbCiuu"},
    };
}

} // namespace

TdmThirdPartyRegistry::TdmThirdPartyRegistry(QObject* AOwner) : ModuleData(AOwner, tables())
{
    setObjectName(QStringLiteral("dmThirdPartyRegistry"));
    tbTerceros = dataset(QStringLiteral("tbTerceros"));
    tbTercerosfld = dataset(QStringLiteral("tbTercerosfld"));
    tbTercero = dataset(QStringLiteral("tbTercero"));
    tbTrabajo = dataset(QStringLiteral("tbTrabajo"));
    tbParams = dataset(QStringLiteral("tbParams"));
    tbTipoDoc = dataset(QStringLiteral("tbTipoDoc"));
    tbCargue = dataset(QStringLiteral("tbCargue"));
    tbEmpresa = dataset(QStringLiteral("tbEmpresa"));
    tbArchivo = dataset(QStringLiteral("tbArchivo"));
    tbArchivoFld = dataset(QStringLiteral("tbArchivoFld"));
    tbContacto = dataset(QStringLiteral("tbContacto"));
    tbRegistro = dataset(QStringLiteral("tbRegistro"));
    tbCiuu = dataset(QStringLiteral("tbCiuu"));
}

void TdmThirdPartyRegistry::tbTercerosBeforePost(TClientDataSet& DataSet)
{
    TField* indAnexo = DataSet.FindField(QStringLiteral("IndAnexo"));
    TField* anexos = DataSet.FindField(QStringLiteral("AnexosId"));
    if (indAnexo)
        indAnexo->SetAsInteger(anexos && anexos->AsLargeInt() > 0 ? 1 : 0);
}

ImportSpec TdmThirdPartyRegistry::cargueTerceros()
{
    return {.cls = QStringLiteral("TContable"),
            .method = QStringLiteral("cargarTerceros"),
            .storedOk = QStringLiteral("Se cargaron %1 terceros correctamente y "),
            .storedNone = QStringLiteral("No se cargo ningún tercero y "),
            .refusedPart = QStringLiteral("se intento cargar %1 tercero(s) que presenta(n) error(es) al cargue. "
                                          "Desea ver el detalle de los terceros que no fueron cargados?"),
            .errorBase = QStringLiteral("Cargue_Terceros"),
            .line = [](const TClientDataSet& rows) {
                const auto text = [&rows](const char* name) {
                    const TField* f = rows.FindField(QLatin1String(name));
                    return f ? f->AsString() : QString();
                };
                return text("NumeroNit") + QStringLiteral(" - ") + text("NombreTerc") + QStringLiteral("  => ") +
                       text("msgError");
            }};
}

ImportResult TdmThirdPartyRegistry::CargarTerceros(const QByteArray& ssArchivo)
{
    if (!svrCont)
        throw AppError(QStringLiteral("No hay conexión con el servidor de aplicaciones."));
    return ServerImport::run(*svrCont, cargueTerceros(), ssArchivo, {}, *tbCargue, *tbTrabajo);
}

ImportResult TdmThirdPartyRegistry::PegarTercerosClipBoard()
{
    if (!svrCont)
        throw AppError(QStringLiteral("No hay conexión con el servidor de aplicaciones."));
    return ServerImport::paste(*svrCont, cargueTerceros(), ClipboardService::instance(), {}, *tbCargue, *tbTrabajo);
}

ModuleData* makeThirdPartyRegistryData(QObject* owner)
{
    return new TdmThirdPartyRegistry(owner);
}
