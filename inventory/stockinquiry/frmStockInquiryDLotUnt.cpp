// "Datos de Lote": the expiry date and the location of one lot of a product in a warehouse,
// the product and the lot number shown. "Aceptar" needs the expiry and stores both; the
// saved lot goes back as "Lote" with "Operacion" 1.
#include "framework/formfoundation/catalog/CatalogEditorForm.h"
#include "inventory/stockinquiry/dmStockInquiryUnt.h"
#include "platform/rtl/StringList.h"

namespace {

const CatalogEditorSpec kDLot{
    .formClass = "TfrmStockInquiryDLot",
    .caption = "Datos de Lote",
    .page = " Datos de Lote ",
    .dataModule = makeStockInquiryData,
    .keys = {"BodegaId", "ProductoId", {"LoteNro", EditorKey::Str}},
    .load = {.method = "getDetalleLote",
             .params = {ctx("BodegaId"), ctx("ProductoId"), ctx("LoteNro")},
             .target = "tbDatos",
             .sides = {{"Producto", "tbDetalle"}}},
    .fields = {{.objectName = "lbCodigoProd", .field = "CodigoProd", .label = "Producto :", .kind = EditorKind::Display,
                .dataset = "tbDetalle"},
               {.objectName = "lbNombreProd", .field = "NombreProd", .kind = EditorKind::Display, .dataset = "tbDetalle",
                .beside = true},
               {.objectName = "lbLoteNro", .field = "LoteNro", .label = "Lote Número :", .kind = EditorKind::Display},
               {.objectName = "dbVencimiento", .field = "Vencimiento", .label = "&Vencimiento :", .kind = EditorKind::Date},
               {.objectName = "dbUbicacion", .field = "Ubicacion", .label = "&Ubicación :", .kind = EditorKind::Upper}},
    .required = {{.objectName = "dbVencimiento", .message = "No se ha especificado la fecha de vencimiento del lote"}},
    .saveMethod = "ActualizarVencLote",
    .resultName = "Lote",
};

class TfrmStockInquiryDLot : public CatalogEditorForm {
public:
    explicit TfrmStockInquiryDLot(QObject* AOwner = nullptr) : CatalogEditorForm(kDLot, AOwner) {}

    // The lot is always modified: the opener passes only its keys.
    void doCreateForm(StringList& AParams) override
    {
        AParams.setValue(QStringLiteral("Operacion"), QStringLiteral("1"));
        CatalogEditorForm::doCreateForm(AParams);
        setFocusCtl(control(QStringLiteral("dbVencimiento")));
    }
};

} // namespace

QUORLA_REGISTER_FORM(TfrmStockInquiryDLot);
