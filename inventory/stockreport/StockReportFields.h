#pragma once
// The editors that several stock report panels share: the health site (opening on the
// session's site), the location of that site, the warehouse and the user looked up by
// code into an id; the warehouse check list read at opening; the product state choice.
#include "framework/formfoundation/reports/ReportSpec.h"

#include <QList>

class ReportLauncherForm;
class ReportResultGridForm;
class TClientDataSet;

namespace StockReportFields {

// "Sede :" dbSedeId (THospital.getSedeXCodigo), its id sent as SedeId.
ReportField site(bool ASessionSite = true);
// "Ubicación :" edUbicacionId (THospital.getUbicacionXCodigo), listing the locations of
// the site in dbSedeId; the typed code is checked alone. Its id is sent as UbicacionId.
ReportField location();
// "Bodega :" edBodegaId (TInventar.getBodegaXCod), its id sent as BodegaId and, with
// ANameField, the name shown beside it.
ReportField warehouse(const char* ALabel = "Bodega :", const char* ANameField = nullptr);

// The product range edProdIni / edProdFin ("Producto Inicial :", "Producto Final :"),
// sent as ProdIni / ProdFin; an unknown product is refused.
QList<ReportField> productRange();
// The product group range edGrupoIni / edGrupoFin ("Grupo I&nicial :", "Grupo &Final :"),
// sent as GrupoIni / GrupoFin with the names shown in NombreGrpI / NombreGrpF; an unknown
// group only leaves its name empty.
QList<ReportField> groupRange();

// "&Bodega(s) :" edBodega: the ids of the ticked warehouses joined by "," in Bodegas
// ("Todas las Bodegas" when none), with ANamesField their descriptions.
ReportField warehouseList(const char* ANamesField = nullptr);
// The company's warehouses (TInventar.getBodegasTipoDocs, reply "Bodegas") into
// tbTrabajo and from there into edBodega.
void loadWarehouses(ReportLauncherForm& AForm);

// "&Estado :" cbEstado: every product, the active ones (chosen at opening) or the blocked ones.
ReportField productState();
// Estado of the record: the chosen state, nothing for every product.
void putProductState(ReportLauncherForm& AForm, TClientDataSet& AParams);

// --- data views
// A text of the view's parameter record ("" when it lacks the field).
QString param(ReportResultGridForm& AView, const char* AField);
// Shows or hides a column of the view by its name.
void show(ReportResultGridForm& AView, const char* AColumn, bool AShown);

} // namespace StockReportFields
