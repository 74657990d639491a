// "MIPRES": the three identifiers of a closed health invoice on the national prescription
// platform (prescription, supply, billing), all required; the stored invoice goes back as
// "Factura" with "Operacion".
#include "framework/formfoundation/catalog/CatalogEditorForm.h"
#include "health/healthinvoices/dmHealthInvoicesUnt.h"

namespace {

const CatalogEditorSpec kMipr{
    .formClass = "TfrmHealthInvoicesMipr",
    .caption = "MIPRES",
    .page = " MIPRES ",
    .dataModule = [](QObject* o) -> ModuleData* { return new TdmHealthInvoices(o); },
    .keys = {{"TipoDocId", EditorKey::Str}, {"Documento", EditorKey::Str}},
    .load = {.method = "GetFacturaVentaHspAut", .params = {ctx("TipoDocId"), ctx("Documento")}, .target = "tbFactura",
             .cls = "THospital"},
    .fields = {{.field = "prescripcion", .label = "Prescripción :"},
               {.field = "IDSuministro", .label = "ID Suministro :"},
               {.field = "IDFacturacion", .label = "ID Facturación :"}},
    .required = {{.objectName = "dbprescripcion", .message = "Debe especificar la Prescripción"},
                 {.objectName = "dbIDSuministro", .message = "Debe especificar Suministro"},
                 {.objectName = "dbIDFacturacion", .message = "Debe especificar id de facturación"}},
    .saveMethod = "ActualizarAutFactura",
    .saveClass = "THospital",
    .resultName = "Factura",
};

} // namespace

QUORLA_REGISTER_CATALOG_EDITOR(kMipr);
