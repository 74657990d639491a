// Inventory transactions ("Transacciones de Inventario"): the list, also the pick list
// of the inventory notes ("RETURN=SI" returns the chosen CodigoMot), with the action
// "Interface Contable" that opens the transaction's accounting interface in the list's
// own tab; and the editor, whose groups follow the chosen kind and whose costing shows
// for the adjustments only.
#include "framework/formfoundation/catalog/AccountingChecks.h"
#include "framework/formfoundation/catalog/CatalogEditorForm.h"
#include "framework/formfoundation/catalog/CatalogListForm.h"
#include "inventory/inventorysettings/TransactionGroupsUnt.h"
#include "inventory/inventorysettings/dmInventorySettingsUnt.h"
#include "platform/data/ClientDataSet.h"
#include "platform/widgets/Editors.h"

namespace {

const CatalogListSpec kTran{
    .formClass = "TfrmInventorySettingsTran",
    .caption = "Transacciones de Inventario",
    .editorClass = "TfrmInventorySettingsTraE",
    .list = {.method = "getMotivosMov", .index = "CodigoMot"},
    .columns = {{.field = "CodigoMot", .caption = "Motivo", .width = 60, .filtering = false},
                {.field = "NombreMot", .caption = "Nombre del Motivo", .filtering = false},
                // A cost adjustment ("$") shows no text here: the column knows entries and exits.
                {.field = "TipoMovito",
                 .caption = "Entrada/Salida",
                 .valueMap = {{"E", "Entrada a Inventario"}, {"S", "Salida de Inventario"}}},
                {.field = "GrupoMovito", .caption = "Tipo / Grupo", .valueMap = TransactionGroups::names()},
                {.field = "Descripcion", .caption = "Descripción", .filtering = false}},
    .editorParams = {opLine(), rowLine("MotivoId", "MotivoId", "0")},
    .keyFields = {"MotivoId"},
    .resultName = "Motivo",
    .gates = {{.rule = byOption("TRA"), .withheld = Act::All}},
    .barTitle = "Menú Principal",
    .excelName = "Transacciones",
    .pick = {.supported = true, .resultField = "CodigoMot", .hideColumns = {"Descripcion"}},
    // Guarded by the "RUN" right of the transactions' program when it opens, not by the
    // list's right to change them.
    .details = {{.name = "acContable",
                 .caption = "Interface Contable",
                 .formClass = "TfrmInventorySettingsTranCtac",
                 .params = {rowLine("MotivoId", "MotivoId", "0")},
                 .library = "INVENTORYSETTINGSTRA",
                 .sameForm = true,
                 .shortcut = QKeySequence(),
                 .image = "book"}},
    .dataModule = makeInventorySettingsData,
    .hints = {"Nueva Transacción", "Modificar Transacción", "Eliminar Transacción", "Seleccionar Transacción"},
};

CodeCheck cuentaCheck(const QString& AObjectName)
{
    CodeCheck c = accountCheck(AObjectName);
    c.assign = {{QStringLiteral("NombreCuenta"), QStringLiteral("NombreCuenta")}};
    // The account is optional: taken away, it no longer shows, nor keeps, the name it had.
    c.emptiedClears = {QStringLiteral("NombreCuenta")};
    return c;
}

// A new transaction is an entry costed at the transaction's value, with group 1: no
// group of the table, so none shows and saving asks for one.
const CatalogEditorSpec kTraE{
    .formClass = "TfrmInventorySettingsTraE",
    .caption = "Transacción de Inventario",
    .page = "  Transacción de Inventario  ",
    .dataModule = makeInventorySettingsData,
    .keys = {"MotivoId"},
    .load = {.method = "getMotivoMov", .params = {ctx("MotivoId")}},
    .fields = {{.field = "CodigoMot", .label = "&Código :", .kind = EditorKind::Upper},
               {.field = "TipoMovito",
                .label = "&Entrada / Salida :",
                .kind = EditorKind::ImageCombo,
                .items = {{"E", "Entrada a Inventario"}, {"S", "Salida de Inventario"}, {"$", "Ajuste al Costo"}},
                .beside = true},
               {.field = "NombreMot", .label = "&Nombre :"},
               {.field = "Descripcion", .label = "Descripción :", .kind = EditorKind::Memo},
               {.field = "GrupoMovito", .label = "&Tipo/Grupo :", .kind = EditorKind::ImageCombo},
               {.field = "TipoCosto",
                .label = "Tipo Costo :",
                .kind = EditorKind::ImageCombo,
                .items = {{"1", "Valor de la Transacción"}, {"2", "Costo Promedio"}}},
               {.field = "CuentaId",
                .label = "C&uenta :",
                .kind = EditorKind::Lookup,
                .lookup = "BuscarCuenta",
                .nameField = "NombreCuenta",
                .upperCase = true}},
    .newDefaults = {{"TipoMovito", "E"}, {"GrupoMovito", 1}, {"TipoCosto", 1}},
    .required = {{.objectName = "dbCodigoMot", .message = "No se ha especificado el Código para la Transacción de Inventario"},
                 {.objectName = "dbNombreMot", .message = "No se ha especificado el Nombre para la Transacción de Inventario"},
                 {.objectName = "dbGrupoMovito",
                  .message = "No se ha especificado el Tipo / Grupo para la Transacción de Inventario"}},
    .checks = {cuentaCheck(QStringLiteral("dbCuentaId"))},
    .picks = {{.objectName = "dbCuentaId", .library = "CHARTOFACCOUNTS.BPL", .cls = "TfrmChartOfAccountsView"}},
    .saveMethod = "ActualizarMotivoMov",
    .resultName = "Motivo",
};

class TfrmInventorySettingsTraE : public CatalogEditorForm {
public:
    explicit TfrmInventorySettingsTraE(QObject* AOwner = nullptr) : CatalogEditorForm(kTraE, AOwner) {}

protected:
    void afterBuild() override
    {
        if (DataEditor* kind = editor(QStringLiteral("dbTipoMovito")))
            kind->OnChange = [this, kind] { dbTipoMovitoPropertiesChange(kind->editValue()); };
        if (DataEditor* group = editor(QStringLiteral("dbGrupoMovito")))
            group->OnChange = [this, group] { dbGrupoMovitoPropertiesChange(group->editValue()); };
    }

    // The record is not shown yet: its own kind and group set the combos up.
    void afterLoad() override
    {
        CatalogEditorForm::afterLoad();
        dbTipoMovitoPropertiesChange(recordValue(QStringLiteral("TipoMovito")));
    }

private:
    QVariant recordValue(const QString& AField)
    {
        TClientDataSet* rec = tbRegistro();
        TField* f = rec->Active() && !rec->IsEmpty() ? rec->FindField(AField) : nullptr;
        return f && !f->IsNull() ? QVariant(f->AsString()) : QVariant();
    }

    // The groups of the chosen kind; the group chosen stays in the record, shown when the
    // new kind offers it.
    void dbTipoMovitoPropertiesChange(const QVariant& AKind)
    {
        auto* group = dynamic_cast<ImageComboBox*>(editor(QStringLiteral("dbGrupoMovito")));
        if (!group)
            return;
        ImageComboItems& items = group->Items();
        items.Clear();
        for (const TransactionGroup& g : TransactionGroups::forKind(AKind.isValid() ? AKind.toString() : QString()))
            items.Add(QString::fromUtf8(g.NombreGr), QString::number(g.GrupoId));
        const QVariant chosen = recordValue(QStringLiteral("GrupoMovito"));
        group->setEditValue(chosen);
        dbGrupoMovitoPropertiesChange(group->editValue());
    }

    // "Tipo Costo :" for the adjustment groups only; the costing keeps its value when
    // hidden. No group shown counts as 0.
    void dbGrupoMovitoPropertiesChange(const QVariant& AGroup)
    {
        setFieldShown(QStringLiteral("TipoCosto"), TransactionGroups::isAdjustment(AGroup.isValid() ? AGroup.toInt() : 0));
    }
};

} // namespace

QUORLA_REGISTER_CATALOG_LIST(kTran);
QUORLA_REGISTER_FORM(TfrmInventorySettingsTraE);
