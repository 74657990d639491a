#include "inventory/stockreport/StockReportFields.h"

#include "framework/clientruntime/TCPClientUnt.h"
#include "framework/formfoundation/reports/ReportLauncherForm.h"
#include "framework/formfoundation/reports/ReportResultGridForm.h"
#include "inventory/common/InventoryChecks.h"
#include "inventory/common/InventoryReportPanel.h"
#include "platform/data/ClientDataSet.h"
#include "platform/widgets/GridView.h"

namespace StockReportFields {

namespace {

const QString kSedeNoEncontrada = QStringLiteral("El código de sede especificado no fue encontrado");
const QString kUbicacionNoEncontrada = QStringLiteral("El código de ubicación especificado no fue encontrado");

CodeCheck hospitalCheck(const QString& AObjectName, const char* AMethod, const char* AParam, const char* AIdField,
                        const QString& ANotFound)
{
    CodeCheck c;
    c.objectName = AObjectName;
    c.cls = QStringLiteral("THospital");
    c.method = QLatin1String(AMethod);
    c.params = {{.src = CodeCheckParam::Text, .name = QLatin1String(AParam)}};
    c.refusals = {{.kind = CodeRefusal::NoRow, .message = ANotFound}};
    c.tagField = QLatin1String(AIdField);
    return c;
}

} // namespace

ReportField site(bool ASessionSite)
{
    ReportField f = InventoryReport::idLookup(
        {.name = "dbSedeId", .label = "Sede :", .binding = "BuscarSede",
         .check = hospitalCheck(QStringLiteral("dbSedeId"), "getSedeXCodigo", "CodigoSede", "SedeId", kSedeNoEncontrada),
         .tagField = "SedeId", .labelField = "NombreSede", .field = "SedeId"});
    f.sessionSite = ASessionSite;
    return f;
}

ReportField location()
{
    return InventoryReport::idLookup(
        {.name = "edUbicacionId", .label = "Ubicación :", .binding = "BuscarUbicacion",
         .params = {{QStringLiteral("SedeId"), control(QStringLiteral("dbSedeId"))}},
         .check = hospitalCheck(QStringLiteral("edUbicacionId"), "getUbicacionXCodigo", "CodigoUbc", "UbicacionId",
                                kUbicacionNoEncontrada),
         .tagField = "UbicacionId", .labelField = "NombreUbc", .field = "UbicacionId", .labelName = "lbNombreUbc"});
}

ReportField warehouse(const char* ALabel, const char* ANameField)
{
    return InventoryReport::idLookup({.name = "edBodegaId", .label = ALabel, .binding = "BuscarBodega",
                                      .check = warehouseCheck(QStringLiteral("edBodegaId")), .tagField = "BodegaId",
                                      .labelField = "NombreBod", .field = "BodegaId", .nameField = ANameField});
}

QList<ReportField> productRange()
{
    return InventoryReport::codeRange(
        {.from = QStringLiteral("edProdIni"), .to = QStringLiteral("edProdFin"),
         .fromLabel = QStringLiteral("Producto Inicial :"), .toLabel = QStringLiteral("Producto Final :"),
         .fromField = QStringLiteral("ProdIni"), .toField = QStringLiteral("ProdFin")},
        "BuscarProducto",
        [](const QString& AName) { return catalogProductCheck(AName, InventoryTexts::ProductoNoValidoInforme); },
        "NombreProd");
}

QList<ReportField> groupRange()
{
    return InventoryReport::codeRange(
        {.from = QStringLiteral("edGrupoIni"), .to = QStringLiteral("edGrupoFin"),
         .fromLabel = QStringLiteral("Grupo I&nicial :"), .toLabel = QStringLiteral("Grupo &Final :"),
         .fromField = QStringLiteral("GrupoIni"), .toField = QStringLiteral("GrupoFin"),
         .fromNameField = QStringLiteral("NombreGrpI"), .toNameField = QStringLiteral("NombreGrpF")},
        "BuscarGrupoProd", [](const QString& AName) { return productGroupNameCheck(AName); }, "NombreGrp");
}

ReportField warehouseList(const char* ANamesField)
{
    return InventoryReport::checkList("edBodega", "&Bodega(s) :", "Bodegas", "Todas las Bodegas", ListValue::Tags,
                                      CodeListShape::Plain, ANamesField);
}

void loadWarehouses(ReportLauncherForm& AForm)
{
    {
        TTCPClientCall call(AForm.svrCont(), QStringLiteral("getBodegasTipoDocs"), QStringLiteral("TInventar"));
        call->getDataSet(AForm.tbTrabajo(), nullptr, QStringLiteral("Bodegas"));
    }
    if (AForm.tbTrabajo()->Active())
        InventoryReport::fillWarehouses(AForm, *AForm.tbTrabajo());
}

ReportField productState()
{
    return InventoryReport::choice("cbEstado", "&Estado :",
                                   {{QStringLiteral("TD"), QStringLiteral("Todos los Productos")},
                                    {QStringLiteral("AC"), QStringLiteral("Productos Activos")},
                                    {QStringLiteral("SU"), QStringLiteral("Productos Bloqueados")}},
                                   QStringLiteral("AC"));
}

void putProductState(ReportLauncherForm& AForm, TClientDataSet& AParams)
{
    const QString state = InventoryReport::chosenValue(AForm, QStringLiteral("cbEstado"));
    if (!state.isEmpty() && state != QLatin1String("TD"))
        AParams.FieldByName(QStringLiteral("Estado"))->SetAsString(state);
}

QString param(ReportResultGridForm& AView, const char* AField)
{
    TClientDataSet* p = AView.object(QStringLiteral("Params"));
    TField* f = p && p->Active() && !p->IsEmpty() ? p->FindField(QLatin1String(AField)) : nullptr;
    return f ? f->AsString() : QString();
}

void show(ReportResultGridForm& AView, const char* AColumn, bool AShown)
{
    if (GridColumn* c = AView.column(QLatin1String(AColumn)))
        c->setVisible(AShown);
}

} // namespace StockReportFields
