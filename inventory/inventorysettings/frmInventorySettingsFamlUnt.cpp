// Product families: the list ("Familias de Productos", also the family pick list of other
// forms, "RETURN=SI" returning CodigoFam), loaded in bulk from the clipboard or a file,
// and the family editor with its cost centre and the ledger accounts and withholding
// rates of its sales and purchases.
#include "accounting/common/CostCentreCheck.h"
#include "framework/clientruntime/UtilesDBUnt.h"
#include "framework/formfoundation/catalog/AccountingChecks.h"
#include "framework/formfoundation/catalog/CatalogEditorForm.h"
#include "framework/formfoundation/catalog/CatalogLoadActions.h"
#include "inventory/inventorysettings/dmInventorySettingsUnt.h"
#include "platform/data/ClientDataSet.h"
#include "platform/data/DataSource.h"
#include "platform/widgets/ActionList.h"
#include "platform/widgets/DataEditor.h"

namespace {

const CatalogListSpec kFaml{
    .formClass = "TfrmInventorySettingsFaml",
    .caption = "Familias de Productos",
    .editorClass = "TfrmInventorySettingsFamE",
    .list = {.method = "getFamilias", .index = "NombreFam"},
    .columns = {{.field = "CodigoFam", .caption = "Código"},
                {.field = "NombreFam", .caption = "Nombre de la Familia"},
                {.field = "CuentaIng", .caption = "Cuenta Ventas"},
                {.field = "CuentaInv", .caption = "Cuenta Compras"},
                {.field = "CodigoProy", .caption = "Centro Costo"},
                {.field = "NombreProy", .caption = "Nombre del Centro de Costo"}},
    .editorParams = {opLine(), rowLine("FamiliaId", "FamiliaId", "0")},
    .keyFields = {"FamiliaId"},
    .resultName = "Familia",
    .gates = {{.rule = byOption("FAM"), .withheld = ActionSet(Act::All, {"acPegar", "acImportar"})}},
    .excelName = "Familias",
    .pick = {.supported = true, .resultField = "CodigoFam"},
    .afterLoad = [](CatalogListForm& list) { list.acCerrar->setHint(QStringLiteral("Cerrar la Ventana")); },
    .dataModule = makeInventorySettingsData,
    .hints = {"Nueva Familia", "Modificar Familia", "Eliminar Familia", "Seleccionar Familia"},
};

// The import opens under the families' program: "INVENTORYSETTINGS.BPL" before server
// generation 4.0, "INVENTORYSETTINGSFAM" from it.
const CatalogLoadSpec kFamlLoads{
    .pasteCaption = "Pegar Familias",
    .importCaption = "Importar Familias",
    .importClass = "TfrmInventorySettingsCFam",
    .importProgram = byOption("FAM"),
    .import = InventoryLoads::familias(),
    .resultName = "Familias",
    .key = "FamiliaId",
};

// ---------------------------------------------------------------- the editor's table

// One account row of the editor: the account, the name shown beside it, the rate
// beside it (if any), its caption and the page it sits on.
struct Cuenta {
    const char* field;
    const char* name;
    const char* rate;     // "" = none
    const char* caption;
    const char* sheet;
    bool optionalName;    // the name is stored only when the record has that field
};

const char* const kVenta = "tsVenta";
const char* const kCompra = "tsCompra";

const Cuenta kCuentas[] = {
    {"CuentaIng", "NombreIng", "", "Cuenta &Venta :", kVenta, false},
    {"CuentaExp", "NombreExp", "", "Venta &Exportación :", kVenta, true},
    {"CuentaSvr", "NombreSvr", "", "Orden de Servicio :", kVenta, false},
    {"CuentaDev", "NombreDev", "", "Cuenta Devolución :", kVenta, false},
    {"CuentaDevExp", "NombreDevExp", "", "&Devol. Exportación :", kVenta, true},
    {"CuentaCstVta", "NombreCstVta", "", "&Cuenta Venta :", kVenta, false},
    {"CuentaCstMta", "NombreCstMta", "", "Cuenta Muestras :", kVenta, false},
    {"CuentaCstDev", "NombreCstDev", "", "Cuenta Devolución :", kVenta, false},
    {"CuentaRet", "NombreRet", "TarifaRet", "Retención RENTA :", kVenta, false},
    {"CuentaRetIva", "NombreIva", "TarifaRetIva", "Retención IVA :", kVenta, false},
    {"CuentaICA", "NombreICA", "TarifaICA", "Retención I.C.A. :", kVenta, false},
    {"CuentaRetICA", "NombreCRetICA", "", "AutoRetención I.C.A. :", kVenta, false},
    {"CuentaCRE", "NombreCRE", "TarifaCRE", "Causación CREE :", kVenta, false},
    {"CuentaRetCRE", "NombreRetCRE", "TarifaRetCRE", "AutoRetención :", kVenta, false},
    {"CuentaInv", "NombreInv", "", "Cuenta &Compra :", kCompra, false},
    {"CuentaDevCom", "NombreDevCom", "", "Cuenta &Devolución :", kCompra, false},
    {"CuentaRemEDev", "NombreCRenEDb", "", "Cuenta D&ebito :", kCompra, false},
    {"CuentaRemECre", "NombreCRenECr", "", "Cuenta C&rédito :", kCompra, false},
    {"CuentaCRet", "NombreCRet", "TarifaCRet", "Retención RENTA :", kCompra, false},
    {"CuentaRetCIva", "NombreCIva", "TarifaRetCIva", "Retención IVA :", kCompra, false},
    {"CuentaCICA", "NombreCICA", "TarifaCICA", "Retención I.C.A. :", kCompra, false},
};

// Headings of the pages, before the account they head.
struct Heading {
    const char* before;   // the account field it precedes
    const char* name;
    const char* text;
};

const Heading kHeadings[] = {
    {"CuentaIng", "lbIngresos", "Ingresos :"},
    {"CuentaCstVta", "lbCostoVenta", "Costo de Venta :"},
    {"CuentaRet", "lbConceptoVta", "Concepto / Cuenta / Tarifa (%)"},
    {"CuentaInv", "lbInventario", "Inventario :"},
    {"CuentaRemEDev", "lbRemision", "Rem. de Entrada :"},
    {"CuentaCRet", "lbConceptoCom", "Concepto / Cuenta / Tarifa (%)"},
};

QString db(const char* AField)
{
    return QStringLiteral("db") + QLatin1String(AField);
}

QList<FieldSpec> famFields()
{
    QList<FieldSpec> fields{
        {.field = "CodigoFam", .label = "Código &Familia :", .kind = EditorKind::Upper},
        {.field = "NombreFam", .label = "Nombre :", .kind = EditorKind::Upper, .beside = true},
        {.objectName = "dbProyectoId", .field = "CodigoProy", .label = "Centro de &Costo :", .kind = EditorKind::Lookup,
         .lookup = "BuscarProyecto", .nameField = "NombreProy", .upperCase = true},
    };
    for (const Cuenta& c : kCuentas) {
        for (const Heading& h : kHeadings)
            if (qstrcmp(h.before, c.field) == 0)
                fields.append({.objectName = QLatin1String(h.name), .kind = EditorKind::Display,
                               .text = QString::fromUtf8(h.text), .sheet = QLatin1String(c.sheet)});
        fields.append({.field = QLatin1String(c.field), .label = QString::fromUtf8(c.caption),
                       .kind = EditorKind::Lookup, .lookup = "BuscarCuenta", .nameField = QLatin1String(c.name),
                       .upperCase = true, .sheet = QLatin1String(c.sheet)});
        if (*c.rate)
            fields.append({.field = QLatin1String(c.rate), .label = QStringLiteral("Tarifa (%) :"),
                           .kind = EditorKind::Calc, .format = "#,##0.00## %", .sheet = QLatin1String(c.sheet)});
    }
    return fields;
}

QList<CodeCheck> famChecks()
{
    CostCentreCheckTexts proyecto;
    proyecto.notAuxiliary = QStringLiteral(
        "Solo se permite movimientos con proyectos Auxiliares.El proyecto especificado no permite movimientos");
    CodeCheck cc = costCentreCheck(QStringLiteral("dbProyectoId"), QString(), proyecto);
    cc.assign = {{"ProyectoId", "ProyectoId"}, {"NombreProy", "NombreProy"}};
    cc.preClear = {"ProyectoId"};
    // The cost centre is optional: taken away, its id and name go with it, so the family
    // is saved without one.
    cc.emptiedClears = {"ProyectoId", "NombreProy"};
    QList<CodeCheck> checks{cc};
    for (const Cuenta& c : kCuentas) {
        CodeCheck check = accountCheck(db(c.field));
        const QString name = QLatin1String(c.name);
        // An account taken away no longer shows, nor keeps, the name of the one it had.
        check.emptiedClears = {name};
        if (!c.optionalName) {
            check.assign = {{name, QStringLiteral("NombreCuenta")}};
        } else {
            // Records of older servers have no field for the export accounts' names.
            check.after = [name](TClientDataSet& reply, DataEditor& editor) {
                TClientDataSet* rec = editor.DataSource() ? editor.DataSource()->DataSet() : nullptr;
                TField* target = rec ? rec->FindField(name) : nullptr;
                if (!target)
                    return;
                if (rec->State() == dsBrowse)
                    rec->Edit();
                copyFieldValue(reply.FieldByName(QStringLiteral("NombreCuenta")), target);
            };
        }
        checks << check;
    }
    return checks;
}

QList<PickBinding> famPicks()
{
    QList<PickBinding> picks{{.objectName = "dbProyectoId", .library = "COSTCENTRES.BPL", .cls = "TfrmCostCentresView"}};
    for (const Cuenta& c : kCuentas)
        picks << PickBinding{.objectName = db(c.field), .library = "CHARTOFACCOUNTS.BPL", .cls = "TfrmChartOfAccountsView"};
    return picks;
}

const CatalogEditorSpec kFamE{
    .formClass = "TfrmInventorySettingsFamE",
    .caption = "Familia de Productos",
    .page = " Familia de Productos ",
    .dataModule = makeInventorySettingsData,
    .keys = {"FamiliaId"},
    .load = {.method = "getFamilia", .params = {ctx("FamiliaId")}},
    .fields = famFields(),
    .sheets = {{.objectName = kVenta, .caption = " Parámetros para Venta ", .parent = "tsCaptura", .pageControl = "pcCuentas"},
               {.objectName = kCompra, .caption = " Parámetros para Compras ", .parent = "tsCaptura",
                .pageControl = "pcCuentas"}},
    .newDefaults = {{"ClaseProd", "A"}, {"IndLote", "N"}},
    .required = {{.objectName = "dbCodigoFam", .message = "No se ha especificado el Código para la familia de productos"},
                 {.objectName = "dbNombreFam", .message = "No se ha especificado el Nombre para la familia de productos"}},
    .checks = famChecks(),
    .picks = famPicks(),
    .saveMethod = "ActualizarFamilia",
    .resultName = "Familia",
};

} // namespace

QUORLA_REGISTER_CATALOG_LIST_WITH_LOADS(kFaml, kFamlLoads);
QUORLA_REGISTER_CATALOG_EDITOR(kFamE);
