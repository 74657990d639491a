// "Procesos": the restaurant maps. Maps are created, changed and removed through the map
// record editor by users allowed to edit maps; "Diagrama" opens the drawing of the
// focused map in the map designer for anyone who may run the module.
#include "framework/formfoundation/catalog/CatalogListForm.h"
#include "sales/salesinvoices/dmSalesInvoicesUnt.h"

namespace {

const CatalogListSpec kMapa{
    .formClass = "TfrmSalesInvoicesMapa",
    .caption = "Procesos",
    .library = "SALESINVOICES.BPL",
    .editorClass = "TfrmSalesInvoicesCarp",
    .serverClass = "TInventar",
    .list = {.method = "getMapasRestaurante"},
    .columns = {{.field = "CarpetaId", .caption = "Mapa"},
                {.field = "CodigoCar", .caption = "Código"},
                {.field = "NombreCar", .caption = "Nombre del Mapa / Ubicación"},
                {.field = "Descripcion", .caption = "Descripción"}},
    // An empty list hands over no map: the new map then hangs from none.
    .editorParams = {opLine(), rowLine("CarpetaId", "CarpetaId", "")},
    .keyFields = {"CarpetaId"},
    .resultName = "Carpeta",
    .gates = {{.rule = fixedRule("SALESINVOICESDGR", "MOD"), .withheld = Act::All}},
    .details = {{.name = "acDiagrama",
                 .caption = "Diagrama",
                 .formClass = "TfrmSalesInvoicesDiag",
                 .params = {rowLine("CarpetaId")},
                 .withFinish = false,
                 .shortcut = QKeySequence(),
                 .image = "diagram"}},
    .dataModule = [](QObject* AOwner) -> ModuleData* { return new TdmSalesInvoices(AOwner); },
};
QUORLA_REGISTER_CATALOG_LIST(kMapa);

} // namespace
