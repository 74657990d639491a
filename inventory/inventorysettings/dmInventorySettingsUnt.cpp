#include "inventory/inventorysettings/dmInventorySettingsUnt.h"

#include "framework/formfoundation/catalog/CatalogDefaults.h"
#include "platform/data/ClientDataSet.h"

namespace {

// What the module's catalogue tables leave out.
const CatalogDefaults kDefaults{.library = "INVENTORYSETTINGS.BPL", .serverClass = "TInventar", .module = "INVENTORYSETTINGS"};
QUORLA_CATALOG_DEFAULTS(kDefaults);

} // namespace

TdmInventorySettings::TdmInventorySettings(QObject* AOwner)
    : ModuleData(AOwner, {"tbOpcion", "tbDatos", "tbRegistro", "tbTrabajo", "tbDetalle", "tbEmpresa", "tbCargue", "tbPrecio"})
{
    setObjectName(QStringLiteral("dmInventorySettings"));
    tbOpcion = dataset(QStringLiteral("tbOpcion"));
    tbDatos = dataset(QStringLiteral("tbDatos"));
    tbRegistro = dataset(QStringLiteral("tbRegistro"));
    tbTrabajo = dataset(QStringLiteral("tbTrabajo"));
    tbDetalle = dataset(QStringLiteral("tbDetalle"));
    tbEmpresa = dataset(QStringLiteral("tbEmpresa"));
    tbCargue = dataset(QStringLiteral("tbCargue"));
    tbPrecio = dataset(QStringLiteral("tbPrecio"));
}

namespace InventoryLoads {

namespace {

// "<code> - <name>  => <reason>" of the current refused row.
std::function<QString(const TClientDataSet&)> refusedLine(const char* ACode, const char* AName)
{
    const QString code = QLatin1String(ACode);
    const QString name = QLatin1String(AName);
    return [code, name](const TClientDataSet& rows) {
        const auto text = [&rows](const QString& f) {
            const TField* field = rows.FindField(f);
            return field ? field->AsString() : QString();
        };
        return text(code) + QStringLiteral(" - ") + text(name) + QStringLiteral("  => ") +
               text(QStringLiteral("msgError"));
    };
}

} // namespace

ImportSpec clasificaciones()
{
    return {.cls = QStringLiteral("TInventar"),
            .method = QStringLiteral("CargarClasifProductos"),
            .storedOk = QStringLiteral("Se cargaron %1 Clasificaciones correctamente y "),
            .storedNone = QStringLiteral("No se cargo ninguna Clasificación y "),
            .refusedPart = QStringLiteral("se intento cargar %1 Clasificacion(es) que presenta(n) error(es) al cargue. "
                                          "Desea ver el detalle de las Clasificaciones que no fueron cargadas?"),
            .errorBase = QStringLiteral("Cargue_Clasificación Productos"),
            .line = refusedLine("CodigoClas", "NombreClas")};
}

ImportSpec familias()
{
    return {.cls = QStringLiteral("TInventar"),
            .method = QStringLiteral("cargarFamilias"),
            .storedOk = QStringLiteral("Se cargaron %1 Familia(s) correctamente y "),
            .storedNone = QStringLiteral("No se cargo ninguna Familia y "),
            .refusedPart = QStringLiteral("se intento cargar %1 familia(s) que presenta(n) error(es) al cargue. "
                                          "Desea ver el detalle de las familias que no fueron cargados?"),
            .errorBase = QStringLiteral("Cargue_Familias"),
            .line = refusedLine("CodigoFam", "NombreFam")};
}

ImportSpec grupos()
{
    return {.cls = QStringLiteral("TInventar"),
            .method = QStringLiteral("cargarGrupos"),
            .storedOk = QStringLiteral("Se cargaron %1 grupo(s) correctamente y "),
            .storedNone = QStringLiteral("No se cargo ningún grupo y "),
            .refusedPart = QStringLiteral("se intento cargar %1 grupo(s) que presenta(n) error(es) al cargue. "
                                          "Desea ver el detalle de los grupos que no fueron cargados?"),
            .errorBase = QStringLiteral("Cargue_Grupos"),
            .line = refusedLine("CodigoGrp", "NombreGrp")};
}

} // namespace InventoryLoads

ModuleData* makeInventorySettingsData(QObject* owner)
{
    return new TdmInventorySettings(owner);
}
