// The monthly billed values of one contract ("Facturación Mensual"): billed and produced,
// in total and by the insurer, co-payments and moderating fees, one row per month.
#include "health/healthcontracts/dmHealthContractsUnt.h"
#include "framework/formfoundation/catalog/CatalogListForm.h"

namespace {

const QString kValor = QStringLiteral("#,##0");

const CatalogListSpec kValM{
    .formClass = "TfrmHealthContractsValM",
    .caption = "Facturación Mensual",
    .contextKeys = {"ContratoId"},
    .list = {.method = "getVentasMensualesxCont", .params = {ctx("ContratoId")}, .target = "tbValxMes",
             .fieldsTemplate = "tbValxMesFld"},
    .columns = {{.objectName = "tvDatosYear", .field = "Year", .caption = "Año"},
                {.objectName = "tvDatosMes", .field = "Mes", .caption = "Mes"},
                {.objectName = "tvDatosValorTOT", .field = "ValorTOT", .caption = "Facturado", .format = kValor},
                {.objectName = "tvDatosValorEPS", .field = "ValorEPS", .caption = "Facturado EPS", .format = kValor},
                {.objectName = "tvDatosValorTOTOs", .field = "ValorTOTOs", .caption = "Producción", .format = kValor},
                {.objectName = "tvDatosValorEPSOs", .field = "ValorEPSOs", .caption = "Producción EPS", .format = kValor},
                {.objectName = "tvDatosValorCGO", .field = "ValorCGO", .caption = "CoPago", .format = kValor},
                {.objectName = "tvDatosValorMOD", .field = "ValorMOD", .caption = "Cuota Moderadora", .format = kValor}},
    .dblClick = CatalogListSpec::Dbl::None,
    .addMenu = true,
    .barTitle = "Menú Principal",
    .excelName = "ValorMensualFacturado",
    .dataModule = makeHealthContractsData,
};

} // namespace

QUORLA_REGISTER_CATALOG_LIST(kValM);
