#pragma once
// What the sales report forms share on top of the inventory report panel: the first
// page of sales filters (prefixes, document types, warehouses, customer, seller,
// billing user, city), the lists it opens with, and the module's data module.
#include "framework/formfoundation/reports/ReportSpec.h"
#include "inventory/common/InventoryReportPanel.h"

#include <QList>
#include <QStringList>

class ModuleData;
class QObject;
class ReportLauncherForm;

namespace SalesReportPanel {

// The module's data module, for a report table.
ModuleData* dataModule(QObject* AOwner);

struct Filters {
    bool names = false;          // each filter also sends what it shows (NomPrefijos, NomTercero ...)
    bool billerAndCity = true;   // the billing user and the city (edCreadoPor, edCiudadId)
};
// edPrefijos ("&Prefjo :", Prefijos), cbTipoDoc ("&Tipo Factura :", TiposDoc quoted),
// edBodega ("&Bodega(s) :", Bodegas), edTerceroId ("&Cliente :", lbTerceroId, TerceroId),
// edAgenteId ("&Vendedor :", sellers, lbVendedoId, AgenteId), edCreadoPor ("Facturador :",
// lbFacturadorId, CreadorId), edCiudadId ("&Ciudad :", lbCiudadId, CiudadId).
QList<ReportField> salesFilters(const Filters& AFilters);

// The product group range edGrupoIni / edGrupoFin (GrupoIni, GrupoFin, the names shown in
// NombreGrpI, NombreGrpF; an unknown group goes without a name) and the product
// classification ranges 1 to 3 (their names shown in NomClaIni<n>, NomClaFin<n>).
QList<ReportField> groupAndClassRanges();
// The " Otros Filtros " of the sales reports: the product group range edGrupoIni /
// edGrupoFin (GrupoIni, GrupoFin; an unknown group goes without a name), the product range
// edProdIni / edProdFin ("Producto Inicial :", "Producto Final :"; CodigoProdIni,
// CodigoProdFin) and the customer classification ranges 1 to 4 checked with AClassCheck
// (the inventory panel's classification check when none); otherFilterEditors in that order.
QList<ReportField> otherFilters(const InventoryReport::CheckOf& AClassCheck = {});
QStringList otherFilterEditors();

// The warehouses (TInventar.getBodegasTipoDocs, "Bodegas"), the prefixes and the document
// types (TContable.getPrefijosTiposDocXUsu, "result" and "TiposDoc") into their lists,
// through tbTrabajo. With AOnlySales the document types are only the sales documents
// (scopes "FV", "DV", "ND").
void loadLists(ReportLauncherForm& AForm, bool AOnlySales);

} // namespace SalesReportPanel
