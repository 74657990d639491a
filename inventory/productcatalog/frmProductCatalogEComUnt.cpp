// "Componente": one component of a product: the activity it is used in, the product that
// goes in, its size and colour for products kept by size and colour, and the quantity in
// one unit of the product (always one for products kept by serial number). Adding runs in
// series: each saved component reaches the list at once and a new one starts, until
// "Cancelar".
#include "framework/formfoundation/ClientValidUnt.h"
#include "framework/formfoundation/catalog/CatalogEditorForm.h"
#include "inventory/common/InventoryChecks.h"
#include "inventory/productcatalog/dmProductCatalogUnt.h"
#include "platform/data/ClientDataSet.h"
#include "platform/widgets/DataEditor.h"

#include <QEvent>
#include <QKeyEvent>
#include <QLineEdit>

namespace {

CodeCheck componenteProductoCheck()
{
    CodeCheck c = catalogProductCheck(QStringLiteral("dbProductoId"));
    c.assign = {{"NombreProd", "NombreProd"}, {"ProductoOt", "ProductoId"}, {"UnidadInv", "UnidadInv"}};
    return c;
}

// The activity is optional: taken away, its id and name go with it, so the component is
// not stored under the activity it had before.
CodeCheck componenteActividadCheck()
{
    return CodeCheck{.objectName = QStringLiteral("dbTipocmpId"),
                     .cls = QStringLiteral("TInventar"),
                     .method = QStringLiteral("getTipoCmp"),
                     .params = {{.src = CodeCheckParam::Text, .name = QStringLiteral("CodigoCmp")}},
                     .emptiedClears = {QStringLiteral("TipocmpId"), QStringLiteral("NombreCmp")},
                     .refusals = {{.kind = CodeRefusal::NoRow,
                                   .message = QStringLiteral("El Tipo de componente especificado no es válido")}},
                     .assign = {{"NombreCmp", "NombreCmp"}, {"TipocmpId", "TipocmpId"}}};
}

const CatalogEditorSpec kECom{
    .formClass = "TfrmProductCatalogECom",
    .caption = "Componente",
    .page = " Producto ",
    .dataModule = makeProductCatalogData,
    .keys = {"ProductoId", "ItemId"},
    .load = {.method = "getItemComponente", .params = {ctx("ProductoId"), ctx("ItemId")},
             .sides = {{"Producto", "tbProductos"}}},
    .fields = {{.objectName = "dbTipocmpId", .field = "CodigoCmp", .label = "&Actividad :", .kind = EditorKind::Lookup,
                .lookup = "BuscarTipocmp", .nameField = "NombreCmp", .upperCase = true},
               {.objectName = "dbProductoId", .field = "CodigoProd", .label = "&Producto :", .kind = EditorKind::Lookup,
                .lookup = "BuscarProducto", .nameField = "NombreProd", .upperCase = true},
               {.objectName = "dbTalla", .field = "Talla", .label = "&Talla - Color :", .kind = EditorKind::Lookup,
                .lookup = "BuscarRegTabla", .lookupParams = {{"Tabla", constant("TALLA")}}, .upperCase = true},
               {.objectName = "dbColor", .field = "Color", .kind = EditorKind::Lookup, .lookup = "BuscarRegTabla",
                .lookupParams = {{"Tabla", constant("COLOR")}}, .upperCase = true, .beside = true},
               {.objectName = "dbCantidad", .field = "Cantidad", .label = "Can&tidad :", .kind = EditorKind::Calc,
                .format = "#,##0.0000"},
               {.objectName = "dbUnidadInv", .field = "UnidadInv", .kind = EditorKind::Display, .beside = true}},
    .newDefaults = {{"ProductoId", NewDefault::Key}, {"Cantidad", 1}},
    .del = CatalogEditorSpec::Delete::ControlsDisabled,
    .required = {{.objectName = "dbProductoId", .message = "No se ha especificado el producto Comprado"},
                 {.objectName = "dbCantidad", .message = "No se ha especificado la Cantidad del producto"}},
    .checks = {componenteActividadCheck(), componenteProductoCheck()},
    .picks = {{.objectName = "dbProductoId", .library = "PRODUCTCATALOG.BPL", .cls = "TfrmProductCatalogView"}},
    .saveMethod = "ActualizarProdComponente",
    .resultName = "Componentes",
    .gate = moduleWide(QStringLiteral("PRODUCTCATALOG")),
    .gateDisablesPage = true,
    .seriesFocus = "dbTipocmpId",
};

// Activities have no pick list: a blank typed at the start of their code is dropped.
class ActividadBlankFilter : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::KeyPress) {
            auto* edit = qobject_cast<QLineEdit*>(watched);
            if (edit && static_cast<QKeyEvent*>(event)->text() == QLatin1String(" ") && edit->cursorPosition() == 0)
                return true;
        }
        return QObject::eventFilter(watched, event);
    }
};

class TfrmProductCatalogECom : public CatalogEditorForm {
public:
    explicit TfrmProductCatalogECom(QObject* AOwner = nullptr) : CatalogEditorForm(kECom, AOwner) {}

protected:
    void afterBuild() override
    {
        if (QWidget* activity = control(QStringLiteral("dbTipocmpId"))) {
            activity->installEventFilter(new ActividadBlankFilter(this));
            setFocusCtl(activity);
        }
    }

    void afterLoad() override
    {
        CatalogEditorForm::afterLoad();
        TClientDataSet* cabecera = dataset(QStringLiteral("tbProductos"));
        TField* detalle = cabecera->Active() && !cabecera->IsEmpty() ? cabecera->FindField(QStringLiteral("DetalleInv"))
                                                                     : nullptr;
        HabilitarDetalleProd(detalle ? detalle->AsString() : QString());
    }

    void EliminarRegistro() override
    {
        CatalogEditorForm::EliminarRegistro();
        setCaption(QStringLiteral("Retirar ") + spec().caption + QLatin1Char('?'));
    }

    void extraChecks() override
    {
        TField* cantidad = tbRegistro()->FindField(QStringLiteral("Cantidad"));
        if (cantidad && !cantidad->IsNull() && cantidad->AsCurrency() < Currency())
            RaiseException(control(QStringLiteral("dbCantidad")),
                           QStringLiteral("El valor especificado para cantidad no es válido"));
    }

private:
    // Serial-numbered products count each component once; size and colour are asked of
    // products kept by size and colour only.
    void HabilitarDetalleProd(QString AKind)
    {
        if (AKind.isEmpty())
            AKind = QStringLiteral("S");
        if (DataEditor* cantidad = editor(QStringLiteral("dbCantidad")))
            cantidad->setEditorReadOnly(AKind == QLatin1String("E"));
        const bool tallas = AKind.startsWith(QLatin1Char('T'));
        setFieldShown(QStringLiteral("Talla"), tallas);
        setFieldShown(QStringLiteral("Color"), tallas);
    }
};

} // namespace

QUORLA_REGISTER_FORM(TfrmProductCatalogECom);
