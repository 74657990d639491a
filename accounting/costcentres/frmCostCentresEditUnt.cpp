// The cost-centre editor ("Centro de Costo"): code, name, description and expense
// type; for the health modules ("ORIGEN=SALUD") the income and memorandum accounts.
#include "accounting/costcentres/dmCostCentresUnt.h"
#include "framework/formfoundation/catalog/CatalogEditorForm.h"

namespace {

const CatalogEditorSpec kEdit{
    .formClass = "TfrmCostCentresEdit",
    .caption = "Centro de Costo",
    .page = " Centro de Costo ",
    .dataModule = makeCostCentresData,
    .keys = {"ProyectoId", {"ORIGEN", EditorKey::Str}},
    .load = {.method = "getProyecto", .params = {ctx("ProyectoId")}, .target = "tbProyecto"},
    .fields = {{.field = "CodigoProy", .label = "&Código :"},
               {.field = "NombreProy", .label = "&Nombre :"},
               {.field = "Descripcion", .label = "&Descripción :", .kind = EditorKind::Memo},
               {.field = "TipoGasto", .label = "Tipo &Gasto :", .kind = EditorKind::ImageCombo,
                .items = {{"A", "Administración"}, {"V", "Ventas"}, {"P", "Producción"}}},
               {.field = "CuentaIdIng", .label = "Cuenta Ingreso :", .kind = EditorKind::Lookup, .lookup = "BuscarCuenta",
                .upperCase = true},
               {.field = "CuentaIdSvr", .label = "Cuenta Orden :", .kind = EditorKind::Lookup, .lookup = "BuscarCuenta",
                .upperCase = true}},
    .newDefaults = {{"TipoGasto", "A"}},
    .lockedOnModify = {"dbCodigoProy"},
    .required = {{.objectName = "dbCodigoProy", .message = "No se ha especificado el Código del Proyecto"},
                 {.objectName = "dbNombreProy", .message = "No se ha especificado el Nombre del Proyecto"}},
    .saveMethod = "ActualizarProyecto",
    .resultName = "Proyecto",
    .gate = fixedRule(kCostCentresLibrary, "MOD"),
    .gateDisablesPage = true,
    // The accounts of a health cost centre; the other modules keep none.
    .afterLoad =
        [](CatalogEditorForm& f) {
            const bool salud = f.keyStr(QStringLiteral("ORIGEN")) == QLatin1String("SALUD");
            f.setFieldShown(QStringLiteral("CuentaIdIng"), salud);
            f.setFieldShown(QStringLiteral("CuentaIdSvr"), salud);
        },
};
QUORLA_REGISTER_CATALOG_EDITOR(kEdit);

} // namespace
