#include "inventory/pricelists/frmPriceListsItemUnt.h"

#include "framework/clientruntime/ReplyTable.h"
#include "framework/clientruntime/TCPClientUnt.h"
#include "framework/formfoundation/FormHelpers.h"
#include "inventory/common/InventoryChecks.h"
#include "inventory/common/PriceMath.h"
#include "inventory/pricelists/dmPriceListsUnt.h"
#include "platform/data/ClientDataSet.h"
#include "platform/data/DataSource.h"
#include "platform/widgets/DataEditor.h"
#include "platform/widgets/Editors.h"
#include "platform/widgets/PageControl.h"

#include <QGridLayout>
#include <QLabel>

namespace {

const QString kItemPrecio = QStringLiteral("#,##0.00");
const QString kItemMinimo = QStringLiteral("#,##0.00;-#,##0.00;#");
const QString kItemNotaSinIva = QStringLiteral("Los valores deben ser especificados antes de I.V.A.");
const QString kItemNotaConIva = QStringLiteral("Los valores deben ser especificados con IVA Incluido");

const CatalogEditorSpec kItem{
    .formClass = "TfrmPriceListsItem",
    .caption = "Producto / Servicio",
    .page = " Producto / Servicio ",
    .dataModule = makePriceListsData,
    .keys = {"PrecioId", "ItemId", {"DESTINO", EditorKey::Str}},
    // The header first: the minimum prices of the item as it arrives read its VAT mark.
    .load = {.method = "getItemPrecio",
             .params = {ctx("PrecioId"), ctx("ItemId")},
             .sides = {{"Precio", "tbPrecio"}},
             .fieldsTemplate = "tbPrecioFld",
             .sidesFirst = true},
    .fields = {{.objectName = "dbCodigoProd", .field = "CodigoProd", .label = "Código :", .kind = EditorKind::Lookup,
                .lookup = "BuscarProducto", .nameField = "NombreProd", .upperCase = true},
               // The health face.
               {.objectName = "dbCodigoTar", .field = "CodigoTar", .label = "Tarifa :", .kind = EditorKind::Upper,
                .sheet = "tsSalud"},
               {.objectName = "dbDescripcion", .field = "Descripcion", .label = "Descripción :", .kind = EditorKind::Upper,
                .sheet = "tsSalud"},
               {.objectName = "dbGrupoQxId", .field = "GrupoQxId", .label = "&Grupo Qx :", .kind = EditorKind::ImageCombo,
                .sheet = "tsSalud"},
               {.objectName = "dbPrecio", .field = "Precio", .label = "P&recio :", .kind = EditorKind::Calc,
                .format = kItemPrecio, .sheet = "tsSalud"},
               {.objectName = "dbPrecioIVA", .field = "PrecioIVA", .label = "Precio (IVA Incluido) :",
                .kind = EditorKind::Calc, .format = kItemPrecio, .sheet = "tsSalud", .beside = true},
               {.objectName = "dbFactorSM", .field = "FactorSM", .label = "Por&centaje :", .kind = EditorKind::Calc,
                .format = "#,##0.000000", .sheet = "tsSalud", .unit = "(en SMLV)"},
               {.objectName = "dbUVRInicial", .field = "UVRInicial", .label = "UVR Inicial :", .kind = EditorKind::Calc,
                .format = kItemPrecio, .sheet = "tsSalud"},
               {.objectName = "dbUVRFinal", .field = "UVRFinal", .label = "UVR Final :", .kind = EditorKind::Calc,
                .format = kItemPrecio, .sheet = "tsSalud", .beside = true},
               {.objectName = "dbFactorUVR", .field = "FactorUVR", .label = "Factor UVR :", .kind = EditorKind::Calc,
                .format = kItemPrecio, .sheet = "tsSalud"},
               {.objectName = "dbIndTarifa", .field = "IndTarifa",
                .label = "Tarifa Fija (No es afectado por el porcentaje del Contrato)", .kind = EditorKind::Check,
                .sheet = "tsSalud"},
               // The inventory face: price, unit and minimum price per unit.
               {.objectName = "dbPrecioVta", .field = "Precio", .label = "P&recio :", .kind = EditorKind::Calc,
                .format = kItemPrecio, .sheet = "tsInventario"},
               {.objectName = "dbUnidadInv", .field = "UnidadInv", .kind = EditorKind::Display, .sheet = "tsInventario",
                .beside = true},
               {.objectName = "dbPrecioMinCalc", .field = "PrecioMinCalc", .kind = EditorKind::Display,
                .sheet = "tsInventario", .beside = true},
               {.objectName = "dbPrecio1Vta", .field = "Precio1", .label = "Precio Alt &1 :", .kind = EditorKind::Calc,
                .format = kItemPrecio, .sheet = "tsInventario"},
               {.objectName = "dbUnidadAlt1", .field = "UnidadAlt1", .kind = EditorKind::Display, .sheet = "tsInventario",
                .beside = true},
               {.objectName = "dbPrecioMin1Calc", .field = "PrecioMin1Calc", .kind = EditorKind::Display,
                .sheet = "tsInventario", .beside = true},
               {.objectName = "dbPrecio2Vta", .field = "Precio2", .label = "Precio Alt &2 :", .kind = EditorKind::Calc,
                .format = kItemPrecio, .sheet = "tsInventario"},
               {.objectName = "dbUnidadAlt2", .field = "UnidadAlt2", .kind = EditorKind::Display, .sheet = "tsInventario",
                .beside = true},
               {.objectName = "dbPrecioMin2Calc", .field = "PrecioMin2Calc", .kind = EditorKind::Display,
                .sheet = "tsInventario", .beside = true},
               {.objectName = "dbDescuento", .field = "Descuento", .label = "Descuento (%) :", .kind = EditorKind::Calc,
                .format = "0.00 %", .sheet = "tsInventario"},
               {.objectName = "dbPrecioMin", .field = "PrecioMin", .label = "Precio Mínimo (%) :", .kind = EditorKind::Calc,
                .format = "0.00 %", .sheet = "tsInventario", .beside = true},
               {.objectName = "lbNota", .kind = EditorKind::Display, .text = kItemNotaSinIva, .sheet = "tsInventario"}},
    .sheets = {{.objectName = "tsSalud", .caption = "Salud", .parent = "tsCaptura", .pageControl = "nbPrecios"},
               {.objectName = "tsInventario", .caption = "Inventario", .parent = "tsCaptura", .pageControl = "nbPrecios"}},
    .newDefaults = {{"PrecioId", NewDefault::Key}},
    .lockedOnModify = {"dbCodigoProd"},
    .del = CatalogEditorSpec::Delete::ControlsDisabled,
    .required = {{.objectName = "dbCodigoProd", .message = "No se ha especificado el Producto / Servicio"},
                 {.objectName = "dbCodigoTar", .message = "No se ha especificado un código de Tarifa"}},
    .picks = {{.objectName = "dbCodigoProd", .library = "PRODUCTCATALOG.BPL", .cls = "TfrmProductCatalogView"}},
    .saveMethod = "ActualizarPrecioItem",
    .resultName = "Registro",
};

} // namespace

TfrmPriceListsItem::TfrmPriceListsItem(QObject* AOwner) : CatalogEditorForm(kItem, AOwner) {}

QString TfrmPriceListsItem::header(const char* AField)
{
    return FormHelpers::fieldText(dataset(QStringLiteral("tbPrecio")), QLatin1String(AField));
}

bool TfrmPriceListsItem::conIva()
{
    return header("PreciosIVA") == QLatin1String("S");
}

void TfrmPriceListsItem::setMoney(const char* AField, const Currency& AValue)
{
    TClientDataSet* rec = tbRegistro();
    TField* f = rec->FindField(QLatin1String(AField));
    if (!f)
        return;
    if (rec->State() == dsBrowse)
        rec->Edit();
    f->SetAsCurrency(AValue);
}

void TfrmPriceListsItem::clearOnEntry(const char* AEditor, std::initializer_list<const char*> AFields)
{
    DataEditor* ed = editor(QLatin1String(AEditor));
    if (!ed)
        return;
    const QList<const char*> fields(AFields);
    // The three ways of stating a health price exclude each other: a price entered (or
    // emptied) clears the other two; 0 or less changes nothing else. The price is judged
    // as it is stored: a fraction below the smallest amount is 0 and clears nothing.
    auto* calc = dynamic_cast<CalcEdit*>(ed);
    ed->OnValidate = [this, ed, calc, fields](QVariant&, QString&, bool&) {
        const QVariant v = ed->editValue();
        if (v.isValid() && (calc ? calc->currencyValue() <= Currency() : v.toDouble() <= 0))
            return;
        for (const char* f : fields)
            setMoney(f, Currency());
    };
}

void TfrmPriceListsItem::afterBuild()
{
    // The product's name stands under its code, above the two faces.
    auto* grid = qobject_cast<QGridLayout*>(tsCaptura()->layout());
    QWidget* codigo = control(QStringLiteral("dbCodigoProd"));
    QWidget* nombre = control(QStringLiteral("dbNombreProd"));
    auto* caras = findChild<PageControl*>(QStringLiteral("nbPrecios"));
    if (grid && codigo && nombre && caras) {
        int row = 0, column = 0, rows = 0, columns = 0;
        grid->getItemPosition(grid->indexOf(codigo), &row, &column, &rows, &columns);
        int carasRow = 0, carasColumn = 0, carasColumns = 0;
        grid->getItemPosition(grid->indexOf(caras), &carasRow, &carasColumn, &rows, &carasColumns);
        grid->removeWidget(nombre);
        grid->removeWidget(caras);
        grid->setRowStretch(carasRow, 0);
        grid->addWidget(nombre, row + 1, column, 1, -1);
        grid->addWidget(caras, row + 2, carasColumn, 1, carasColumns);
        grid->setRowStretch(row + 2, 1);
    }
    FDestino = keyStr(QStringLiteral("DESTINO"));
    // The minimum prices follow every post of the record, the item as it loads included.
    tbRegistro()->BeforePost = [this](TClientDataSet& rec) { PriceMath::updateMinimumPrices(rec, conIva()); };
    for (const char* name : {"dbPrecioVta", "dbPrecio1Vta", "dbPrecio2Vta", "dbPrecioMin"}) {
        DataEditor* ed = editor(QLatin1String(name));
        const bool porcentaje = qstrcmp(name, "dbPrecioMin") == 0;
        ed->OnValidate = [this, porcentaje](QVariant& shown, QString&, bool&) {
            TClientDataSet* rec = tbRegistro();
            PriceMath::updateMinimumPrices(*rec, conIva());
            // The percentage brought into range is what the editor keeps.
            if (porcentaje && rec->State() != dsBrowse)
                shown = QVariant::fromValue(rec->FieldByName(QStringLiteral("PrecioMin"))->AsCurrency());
        };
    }
    clearOnEntry("dbFactorSM", {"Precio", "PrecioIVA"});
    clearOnEntry("dbPrecio", {"PrecioIVA", "FactorSM"});
    clearOnEntry("dbPrecioIVA", {"Precio", "FactorSM"});
    clearOnEntry("dbFactorUVR", {"Precio", "FactorSM"});
    if (DataEditor* qx = editor(QStringLiteral("dbGrupoQxId")))
        qx->OnChange = [this] { dbGrupoQxIdPropertiesChange(); };

    // A product chosen gives the item its name, units and a tariff code of ".", to be
    // replaced on the health face.
    CodeCheck producto = catalogProductCheck(QStringLiteral("dbCodigoProd"),
                                             QStringLiteral("El Producto / Servicio especificado NO es válido"));
    producto.assign = {{QStringLiteral("NombreProd"), QStringLiteral("NombreProd")},
                       {QStringLiteral("ProductoId"), QStringLiteral("ProductoId")},
                       {QStringLiteral("Descripcion"), QStringLiteral("NombreProd")},
                       {QStringLiteral("UnidadInv"), QStringLiteral("UnidadInv")},
                       {QStringLiteral("UnidadAlt1"), QStringLiteral("UnidadAlt1")},
                       {QStringLiteral("UnidadAlt2"), QStringLiteral("UnidadAlt2")}};
    producto.after = [this](TClientDataSet& reply, DataEditor&) {
        TClientDataSet* rec = tbRegistro();
        if (rec->State() == dsBrowse)
            rec->Edit();
        rec->FieldByName(QStringLiteral("CodigoTar"))->SetAsString(QStringLiteral("."));
        MostrarPreciosUnidad();
        ValidarGrupoQx(FormHelpers::fieldText(&reply, QStringLiteral("TipoRegId")));
    };
    bindCodeCheck(*editor(QStringLiteral("dbCodigoProd")), producto, codeCheckEnv());
}

void TfrmPriceListsItem::afterLoad()
{
    TClientDataSet* rec = tbRegistro();
    for (const char* name : {"PrecioMinCalc", "PrecioMin1Calc", "PrecioMin2Calc"})
        if (TField* f = rec->FindField(QLatin1String(name)))
            f->SetDisplayFormat(kItemMinimo);

    // One face shows: the inventory one for "INV", the health one for anything else.
    auto* pages = findChild<PageControl*>(QStringLiteral("nbPrecios"));
    TabSheet* salud = sheet(QStringLiteral("tsSalud"));
    TabSheet* inventario = sheet(QStringLiteral("tsInventario"));
    const bool inv = FDestino == QLatin1String("INV");
    salud->setTabVisible(!inv);
    inventario->setTabVisible(inv);
    pages->setActivePage(inv ? inventario : salud);
    pages->setTabsVisible(false);

    if (conIva()) {
        const std::pair<const char*, const char*> conIva[] = {
            {"dbPrecioVta", "PrecioIVA"}, {"dbPrecio1Vta", "PrecioIVA1"}, {"dbPrecio2Vta", "PrecioIVA2"}};
        for (const auto& [name, field] : conIva)
            editor(QLatin1String(name))->setDataBinding(dsRegistro(), QLatin1String(field));
        findChild<QLabel*>(QStringLiteral("lbNota"))->setText(kItemNotaConIva);
    }
    ValidarGrupoQx(FormHelpers::fieldText(rec, QStringLiteral("TipoRegId")));
    MostrarDatosForma();
    MostrarPreciosUnidad();
}

void TfrmPriceListsItem::MostrarDatosForma()
{
    if (auto* unidad = findChild<QLabel*>(QStringLiteral("lbFactorSMUnidad")))
        unidad->setText(header("BaseFactor") == QLatin1String("U") ? QStringLiteral("(en U.V.T.)")
                                                                   : QStringLiteral("(en SMLV)"));
    const bool iss = header("TarifaISS") == QLatin1String("S");
    for (const char* f : {"FactorUVR", "UVRInicial", "UVRFinal"})
        setFieldShown(QLatin1String(f), iss);
    dbGrupoQxIdPropertiesChange();
}

void TfrmPriceListsItem::MostrarPreciosUnidad()
{
    TClientDataSet* rec = tbRegistro();
    setFieldShown(QStringLiteral("dbPrecio1Vta"), !FormHelpers::fieldText(rec, QStringLiteral("UnidadAlt1")).isEmpty());
    setFieldShown(QStringLiteral("dbPrecio2Vta"), !FormHelpers::fieldText(rec, QStringLiteral("UnidadAlt2")).isEmpty());
}

void TfrmPriceListsItem::ValidarGrupoQx(const QString& ATipoRegId)
{
    const bool quirurgico = ATipoRegId == QLatin1String("C");
    setFieldShown(QStringLiteral("dbGrupoQxId"), quirurgico);
    auto* combo = dynamic_cast<ImageComboBox*>(editor(QStringLiteral("dbGrupoQxId")));
    if (!quirurgico || !combo || combo->Items().Count() > 0)
        return;
    TClientDataSet* grupos = tbTrabajo();
    {
        TTCPClientCall call(svrCont(), QStringLiteral("getGruposQx"), QStringLiteral("TInventar"));
        // Only the groups of this reply: the table also takes the product just checked.
        takeReplyTable(call.client(), grupos);
    }
    FormHelpers::fillImageCombo(combo, grupos, QStringLiteral("NombreQx"), QStringLiteral("GrupoQxId"));
    combo->Items().Insert(0, QStringLiteral("-- No Aplica --"), QStringLiteral("0"));
    // The record's group shows among the items (a bound combo, once they are there).
    if (TField* f = combo->Field())
        FormHelpers::selectValue(combo, f->IsNull() ? QStringLiteral("0") : f->AsString());
}

void TfrmPriceListsItem::dbGrupoQxIdPropertiesChange()
{
    if (header("TarifaISS") != QLatin1String("S"))
        return;
    auto* combo = dynamic_cast<ImageComboBox*>(editor(QStringLiteral("dbGrupoQxId")));
    const bool grupo = combo && combo->ItemIndex() > 0;
    if (auto* label = findChild<QLabel*>(QStringLiteral("lbFactorUVR")))
        label->setText(grupo ? QStringLiteral("# UVRs:") : QStringLiteral("Factor UVR :"));
    for (const char* f : {"FactorSM", "UVRInicial", "UVRFinal"})
        setFieldShown(QLatin1String(f), !grupo);
}

QUORLA_REGISTER_FORM(TfrmPriceListsItem);
