// Product groups: the list ("Grupos de Productos", also the group pick list of other
// forms, "RETURN=SI" returning CodigoGrp), loaded in bulk from the clipboard or a file,
// and the group editor.
#include "framework/formfoundation/catalog/CatalogLoadActions.h"
#include "inventory/inventorysettings/dmInventorySettingsUnt.h"
#include "inventory/inventorysettings/frmInventorySettingsGrpEUnt.h"
#include "platform/data/ClientDataSet.h"
#include "platform/rtl/Currency.h"
#include "platform/rtl/Exceptions.h"
#include "platform/widgets/ActionList.h"
#include "platform/widgets/DataEditor.h"
#include "platform/widgets/Editors.h"

#include <QLabel>
#include <QRegularExpression>

namespace {

const char* const kCodigoGrp = "\\w{2}(\\.\\w{2})*";

const CatalogListSpec kGrup{
    .formClass = "TfrmInventorySettingsGrup",
    .caption = "Grupos de Productos",
    .editorClass = "TfrmInventorySettingsGrpE",
    .list = {.method = "getGruposProd", .target = "tbDetalle", .sides = {{"Empresa", "tbEmpresa"}}, .index = "GrupoId"},
    .columns = {{.field = "CodigoGrp", .caption = "Código"},
                {.field = "NombreGrp", .caption = "Nombre"},
                {.field = "DetalleInv",
                 .caption = "Inventario",
                 .valueMap = {{"N", "Maneja Inventario"},
                              {"L", "Inventario por Lote"},
                              {"T", "Inventario por Talla - Color"},
                              {"E", "Inventario por Seriales"},
                              {"I", "Impuestos"},
                              {"S", "Servicios"}}},
                {.field = "Descripcion", .caption = "Descripción"}},
    .editorParams = {opLine(), rowLine("GrupoId", "GrupoId", "")},
    .keyFields = {"GrupoId"},
    .resultName = "Grupo",
    .gates = {{.rule = byOption("GRP"), .withheld = ActionSet(Act::All, {"acPegar", "acImportar"})}},
    .excelName = "Grupos",
    .pick = {.supported = true, .resultField = "CodigoGrp"},
    .afterLoad = [](CatalogListForm& list) { list.acCerrar->setHint(QStringLiteral("Cerrar la Ventana")); },
    .dataModule = makeInventorySettingsData,
    .hints = {"Nuevo Grupo", "Modificar Grupo", "Eliminar Grupo", "Seleccionar Grupo"},
};

const CatalogLoadSpec kGrupLoads{
    .pasteCaption = "Pegar Grupos",
    .importCaption = "Importar Grupos",
    .importClass = "TfrmInventorySettingsCGpr",
    .importProgram = byOption("GRP"),
    .import = InventoryLoads::grupos(),
    .resultName = "Grupos",
    .key = "GrupoId",
};

const CatalogEditorSpec kGrpE{
    .formClass = "TfrmInventorySettingsGrpE",
    .caption = "Grupo de Productos",
    .page = " Grupo de Productos ",
    .dataModule = makeInventorySettingsData,
    .keys = {{"GrupoId", EditorKey::Str}},
    .load = {.method = "getGrupoProducto", .params = {ctx("GrupoId")}},
    .fields = {{.field = "CodigoGrp", .label = "&Código :", .kind = EditorKind::Upper, .mask = kCodigoGrp},
               {.field = "NombreGrp", .label = "&Nombre :", .kind = EditorKind::Upper},
               {.field = "ClaseProd",
                .label = "&Inventario :",
                .kind = EditorKind::ImageCombo,
                .items = {{"S", "No maneja Inventario (Servicios)"},
                          {"A", "Maneja Inventario (Artículos)"},
                          {"I", "Cargo de Impuestos"}}},
               {.field = "DetalleInv",
                .label = "De&talle por :",
                .kind = EditorKind::ImageCombo,
                .items = {{"N", "-- Ninguno --"}, {"L", "Por Lote"}, {"T", "Talla - Color"}, {"E", "Seriales"}},
                .beside = true},
               {.field = "Descripcion", .label = "&Descripción :", .kind = EditorKind::Memo},
               {.field = "Utilidad", .label = "Utilidad (%) :", .kind = EditorKind::Calc, .format = "0.00",
                .unit = "(Sobre precio de Compra)"},
               {.field = "Comision", .label = "Comisión (%) :", .kind = EditorKind::Calc, .format = "0.00"},
               {.field = "IndCant2", .label = "Utiliza segunda cantidad en ventas", .kind = EditorKind::Check},
               {.field = "NombreCant2", .label = "Nombre Cantidad :"}},
    .newDefaults = {{"ClaseProd", "A"}, {"DetalleInv", "N"}},
    .required = {{.objectName = "dbCodigoGrp", .message = "No se ha especificado el Código para el Grupo de Productos"},
                 {.objectName = "dbNombreGrp", .message = "No se ha especificado el Nombre para el Grupo de Productos"}},
    .saveMethod = "ActualizarGrupoProd",
    .resultName = "Grupo",
};

QString fieldText(TClientDataSet* ARec, const char* AField)
{
    if (!ARec || !ARec->Active() || ARec->IsEmpty())
        return QString();
    TField* f = ARec->FindField(QLatin1String(AField));
    return f ? f->AsString() : QString();
}

} // namespace

bool codigoGrupoValido(const QString& ACodigo)
{
    static const QRegularExpression whole(QStringLiteral("\\A(?:%1)\\z").arg(QLatin1String(kCodigoGrp)));
    return whole.match(ACodigo).hasMatch();
}

TfrmInventorySettingsGrpE::TfrmInventorySettingsGrpE(QObject* AOwner) : CatalogEditorForm(kGrpE, AOwner) {}

void TfrmInventorySettingsGrpE::afterBuild()
{
    // The user's choices; the record's values once it is loaded (afterLoad).
    if (DataEditor* clase = editor(QStringLiteral("dbClaseProd")))
        clase->OnChange = [this, clase] { dbClaseProdPropertiesChange(clase->editValue().toString()); };
    if (DataEditor* cant = editor(QStringLiteral("dbIndCant2")))
        cant->OnChange = [this, cant] { dbIndCantAltPropertiesChange(cant->editValue().toString()); };
}

void TfrmInventorySettingsGrpE::afterLoad()
{
    CatalogEditorForm::afterLoad();
    dbClaseProdPropertiesChange(fieldText(tbRegistro(), "ClaseProd"));
    dbIndCantAltPropertiesChange(fieldText(tbRegistro(), "IndCant2"));
}

void TfrmInventorySettingsGrpE::dbClaseProdPropertiesChange(const QString& AClase)
{
    const bool articulos = AClase == QLatin1String("A");
    for (const char* name : {"dbDetalleInv", "lbDetalleInv"})
        if (QWidget* w = findChild<QWidget*>(QLatin1String(name)))
            w->setVisible(articulos);
}

void TfrmInventorySettingsGrpE::dbIndCantAltPropertiesChange(const QString& AIndCant2)
{
    const bool usa = AIndCant2 == QLatin1String("S");
    for (const char* name : {"dbNombreCant2", "lbNombreCant2"})
        if (QWidget* w = findChild<QWidget*>(QLatin1String(name)))
            w->setEnabled(usa);
}

void TfrmInventorySettingsGrpE::extraChecks()
{
    const QString codigo = fieldText(tbRegistro(), "CodigoGrp");
    if (!codigoGrupoValido(codigo)) {
        if (QWidget* w = control(QStringLiteral("dbCodigoGrp")))
            w->setFocus();
        throw AppError(QStringLiteral("El Código del Grupo de Productos debe tener dos caracteres por nivel, "
                                      "separados por punto (por ejemplo 01, 01.02)"));
    }
    TClientDataSet* rec = tbRegistro();
    TField* comision = rec ? rec->FindField(QStringLiteral("Comision")) : nullptr;
    if (comision && !comision->IsNull()) {
        const Currency valor = comision->AsCurrency();
        if (valor < Currency::fromInt(0) || valor > Currency::fromInt(100)) {
            if (QWidget* w = control(QStringLiteral("dbComision")))
                w->setFocus();
            throw AppError(QStringLiteral("El valor especificado para comisión sobre venta no es un valor válido"));
        }
    }
    CatalogEditorForm::extraChecks();
}

QUORLA_REGISTER_CATALOG_LIST_WITH_LOADS(kGrup, kGrupLoads);
QUORLA_REGISTER_FORM(TfrmInventorySettingsGrpE);
