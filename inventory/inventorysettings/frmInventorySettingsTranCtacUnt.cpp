// The accounting interface of one inventory transaction ("Interface Contable"): a ledger
// account for each pair of a product family and a cost centre. The list is opened from
// the transactions' list, stacked in its tab, for the transaction of the line MotivoId;
// it asks the rights of the transactions and opens its editor under their program.
#include "accounting/common/CostCentreCheck.h"
#include "framework/formfoundation/catalog/AccountingChecks.h"
#include "framework/formfoundation/catalog/CatalogEditorForm.h"
#include "framework/formfoundation/catalog/CatalogListForm.h"
#include "inventory/common/InventoryChecks.h"
#include "inventory/inventorysettings/dmInventorySettingsUnt.h"

#include <QLabel>

namespace {

const CatalogListSpec kTranCtac{
    .formClass = "TfrmInventorySettingsTranCtac",
    .caption = "Transacciones de Inventario",
    .library = "INVENTORYSETTINGSTRA",
    .editorClass = "TfrmInventorySettingsTraECtac",
    .contextKeys = {"MotivoId"},
    // The transaction's own row comes beside its accounts, under "Motivo".
    .list = {.method = "getMotivosMovContable",
             .params = {ctx("MotivoId")},
             .sides = {{"Motivo", "tbRegistro"}},
             .index = "NombreFam;NombreProy"},
    .columns = {{.field = "CodigoFam", .caption = "Familia", .width = 60},
                {.field = "NombreFam", .caption = "Descripción de la Familia", .filtering = false},
                {.field = "CodigoProy", .caption = "C. Costo"},
                {.field = "NombreProy", .caption = "Centro de Costo"},
                {.field = "CuentaId", .caption = "Cuenta Contable"},
                {.field = "NombreCuenta", .caption = "Nombre Cuenta"}},
    // A new row gets the focused row's ids too (0 on an empty list): the editor only takes
    // the record's fields from them.
    .editorParams = {opLine(), ctxLine("MotivoId"), rowLine("FamiliaId", "FamiliaId", "0"),
                     rowLine("ProyectoId", "ProyectoId", "0")},
    .keyFields = {"MotivoId", "FamiliaId", "ProyectoId"},
    .resultName = "Motivo",
    .gates = {{.rule = byOption("TRA"), .withheld = Act::All}},
    .barTitle = "Menú Principal",
    .excelName = "Interface_Contable",
    // The header's caption "Motivo :" stands in bold before the transaction.
    .afterLoad =
        [](CatalogListForm& list) {
            for (QLabel* caption : list.pnHeader->findChildren<QLabel*>())
                if (caption->text() == QLatin1String("Motivo :")) {
                    QFont bold = caption->font();
                    bold.setBold(true);
                    caption->setFont(bold);
                }
        },
    .dataModule = makeInventorySettingsData,
    .hints = {"Nuevo Registro", "Modificar Registro", "Eliminar Registro"},
    .header = {{.caption = "Motivo :",
                .value = [](CatalogListForm& f) {
                    return f.str("tbRegistro", "CodigoMot") + QStringLiteral(" - ") + f.str("tbRegistro", "NombreMot");
                }}},
};

// A family code the server does not know leaves the row without a family (FamiliaId 0).
CodeCheck familiaCheck()
{
    CodeCheck c = familyCheck(QStringLiteral("dbFamilia"));
    c.preClear = {QStringLiteral("FamiliaId")};
    c.clearToZero = true;
    c.assign = {{QStringLiteral("FamiliaId"), QStringLiteral("FamiliaId")},
                {QStringLiteral("NombreFam"), QStringLiteral("NombreFam")}};
    return c;
}

CodeCheck proyectoCheck()
{
    CodeCheck c = costCentreCheck(
        QStringLiteral("dbProyectoId"), QString(),
        {.notAuxiliary = QStringLiteral(
             "Solo se permite movimientos con proyectos Auxiliares.El proyecto especificado no permite movimientos")});
    c.assign = {{QStringLiteral("ProyectoId"), QStringLiteral("ProyectoId")},
                {QStringLiteral("NombreProy"), QStringLiteral("NombreProy")}};
    return c;
}

CodeCheck ctacCuentaCheck()
{
    CodeCheck c = accountCheck(QStringLiteral("dbCuentaIng"));
    c.assign = {{QStringLiteral("NombreCuenta"), QStringLiteral("NombreCuenta")}};
    return c;
}

FieldSpec ctacField(const char* AObjectName, const char* AField, const char* ALabel, const char* ALookup,
                      const char* ANameField)
{
    return FieldSpec{.objectName = QLatin1String(AObjectName),
                     .field = QLatin1String(AField),
                     .label = QString::fromUtf8(ALabel),
                     .kind = EditorKind::Lookup,
                     .lookup = QLatin1String(ALookup),
                     .nameField = QLatin1String(ANameField),
                     .upperCase = true};
}

// Editing a row changes its account only: the family and the cost centre are its key.
const CatalogEditorSpec kTraECtac{
    .formClass = "TfrmInventorySettingsTraECtac",
    .caption = "Interface Contable",
    .page = " Interface Contable - Transacción de Inventario",
    .dataModule = makeInventorySettingsData,
    .keys = {"MotivoId", "FamiliaId", "ProyectoId"},
    .load = {.method = "getMotivosMovContabledet", .params = {ctx("MotivoId"), ctx("FamiliaId"), ctx("ProyectoId")}},
    .fields = {ctacField("dbFamilia", "CodigoFam", "&Familia Contable :", "BuscarFamilia", "NombreFam"),
               ctacField("dbProyectoId", "CodigoProy", "Centro de &Costo :", "BuscarProyecto", "NombreProy"),
               ctacField("dbCuentaIng", "CuentaId", "Cuen&ta :", "BuscarCuenta", "NombreCuenta")},
    .newDefaults = {{"MotivoId", NewDefault::Key}},
    .lockedOnModify = {"dbFamilia", "dbProyectoId"},
    .required = {{.objectName = "dbFamilia", .message = "No se ha especificado la Familia de productos"},
                 {.objectName = "dbProyectoId", .message = "No se ha especificado el Centro de Costo"},
                 {.objectName = "dbCuentaIng", .message = "No se ha especificado la Cuenta contable"}},
    .checks = {familiaCheck(), proyectoCheck(), ctacCuentaCheck()},
    .picks = {{.objectName = "dbFamilia", .library = "INVENTORYSETTINGSFAM", .cls = "TfrmInventorySettingsFaml"},
              {.objectName = "dbProyectoId", .library = "COSTCENTRES.BPL", .cls = "TfrmCostCentresView"},
              {.objectName = "dbCuentaIng", .library = "CHARTOFACCOUNTS.BPL", .cls = "TfrmChartOfAccountsView"}},
    .saveMethod = "ActualizarCtaMotivoMov",
    .resultName = "Motivo",
};

} // namespace

QUORLA_REGISTER_CATALOG_LIST(kTranCtac);
QUORLA_REGISTER_CATALOG_EDITOR(kTraECtac);
