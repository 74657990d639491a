#include "inventory/purchasereport/frmPurchaseReportViewUnt.h"

#include "accounting/common/CostCentreCheck.h"
#include "framework/clientruntime/TCPClientUnt.h"
#include "framework/formfoundation/catalog/AccountingChecks.h"
#include "inventory/common/InventoryChecks.h"
#include "inventory/common/InventoryReportPanel.h"
#include "inventory/purchasereport/dmPurchaseReportUnt.h"
#include "platform/data/ClientDataSet.h"
#include "platform/widgets/Editors.h"
#include "platform/widgets/PageControl.h"

namespace {

using namespace InventoryReport;

const QStringList kInvoiceChain{QStringLiteral("cbAgrupa1"), QStringLiteral("cbAgrupa2")};
const QStringList kProductChain{QStringLiteral("cbAgrupaP1"), QStringLiteral("cbAgrupaP2"), QStringLiteral("cbAgrupaP3")};
// The title of a product classification's group: its name and code.
const QStringList kClassTitle{QStringLiteral("CodClasif%1"), QStringLiteral("CodigoClas%1")};

ModuleData* purchaseData(QObject* AOwner)
{
    return new TdmPurchaseReport(AOwner);
}

CallParams terceroType(const char* AType)
{
    return {{QStringLiteral("TipoTerc"), constant(AType)}};
}

ReportField thirdParty(const char* AName, const char* ALabel, const char* ABinding, CallParams AParams,
                       const char* AField)
{
    return idLookup({.name = AName, .label = ALabel, .binding = ABinding, .params = std::move(AParams),
                     .check = thirdPartyCheck(QLatin1String(AName)), .tagField = "TerceroId",
                     .labelField = "NombreTerc", .field = AField});
}

StringPairs invoiceGroupings()
{
    return {{QString(), QStringLiteral("Sin Agrupar")},
            {QStringLiteral("NombreTercCr"), QStringLiteral("Capturado por")},
            {QStringLiteral("NombreTerc"), QStringLiteral("Proveedor")},
            {QStringLiteral("CodigoBod"), QStringLiteral("Bodega")},
            {QStringLiteral("TipoDocId"), QStringLiteral("Tipo de Factura")},
            {QStringLiteral("CodigoProy"), QStringLiteral("Centro de Costos")}};
}

// The editors of the tab "  Filtros Compras " and of the tab " Filtros Detalle".
QStringList supplierFilters()
{
    QStringList out;
    for (int n = 1; n <= 4; ++n)
        out << QStringLiteral("edClasiTerIni%1").arg(n) << QStringLiteral("edClasiTerFin%1").arg(n);
    return out;
}

QStringList detailFilters()
{
    QStringList out{QStringLiteral("edProdIni"), QStringLiteral("edProdFin"), QStringLiteral("edGrupoIni"),
                    QStringLiteral("edGrupoFin")};
    for (int n = 1; n <= 3; ++n)
        out << QStringLiteral("edClasiIni%1").arg(n) << QStringLiteral("edClasiFin%1").arg(n);
    return out;
}

SpecList<ReportField> panel()
{
    QList<ReportField> f;
    f << checkList("edBodega", "&Bodega(s) :", "Bodegas", "Todas las Bodegas", ListValue::Tags);
    f << checkList("cbTipoDoc", "&Tipo Factura :", "TiposDoc", "Todos los Tipos de Factura", ListValue::Values,
                   CodeListShape::Quoted);
    f << choice("cbInforme", "&Informe :",
                {{QStringLiteral("1"), QStringLiteral("Detalle de Facturas")},
                 {QStringLiteral("2"), QStringLiteral("Detalle de productos")}},
                QStringLiteral("1"));
    f << choice("cbAgrupa1", "&Agrupado por :", invoiceGroupings()) << choice("cbAgrupa2", "Y Por :");
    f << choice("cbAgrupaP1", "&Agrupado por :") << choice("cbAgrupaP2", "Y Por :") << choice("cbAgrupaP3", "Y Por :");
    f << thirdParty("edTerceroId", "&Proveedor :", "BuscarTercero", terceroType(""), "TerceroId");
    f << thirdParty("edAgenteId", "&Vendedor :", "BuscarTercero", terceroType("V"), "AgenteId");
    f << thirdParty("edCreadoPor", "Capturado por :", "BuscarUsuario", {}, "CreadorId");
    ReportField proyecto = idLookup(
        {.name = "edProyectoId", .label = "Cen&tro Costo :", .binding = "BuscarProyecto",
         .check = costCentreCheck(QStringLiteral("edProyectoId"), QString(),
                                  {.notAuxiliary = QStringLiteral("Solo se permite movimientos con proyectos "
                                                                  "Auxiliares.El proyecto especificado no permite "
                                                                  "captura de registros")}),
         .tagField = "ProyectoId", .labelField = "NombreProy", .field = "ProyectoId", .nameField = "NombreProy"});
    proyecto.codeField = QStringLiteral("CodigoProy");
    f << proyecto;
    for (int n = 1; n <= 4; ++n)
        f << thirdPartyClassRange(n);
    f << codeRange({.from = QStringLiteral("edProdIni"), .to = QStringLiteral("edProdFin"),
                    .fromLabel = QStringLiteral("Prod. Inicial :"), .toLabel = QStringLiteral("Prod. Final :"),
                    .fromField = QStringLiteral("CodigoProdIni"), .toField = QStringLiteral("CodigoProdFin")},
                   "BuscarProducto",
                   [](const QString& AName) { return catalogProductCheck(AName, InventoryTexts::ProductoNoValidoInforme); },
                   "NombreProd");
    // An unknown group is refused with the product's text, as the purchase report always said it.
    f << codeRange({.from = QStringLiteral("edGrupoIni"), .to = QStringLiteral("edGrupoFin"),
                    .fromLabel = QStringLiteral("Grupo I&nicial :"), .toLabel = QStringLiteral("Grupo &Final :"),
                    .fromField = QStringLiteral("GrupoIni"), .toField = QStringLiteral("GrupoFin"),
                    .fromNameField = QStringLiteral("NombreGrpI"),
                    .toNameField = QStringLiteral("NombreGrpF")},
                   "BuscarGrupoProd",
                   [](const QString& AName) { return productGroupCheck(AName, InventoryTexts::ProductoNoValidoInforme); },
                   "NombreGrp");
    for (int n = 1; n <= 3; ++n)
        f << productClassRange(n);
    return SpecList<ReportField>(f);
}

const ReportSpec kCompras{
    .formClass = QStringLiteral("TfrmPurchaseReportView"),
    .caption = QStringLiteral("Informe de Compras"),
    .title = QStringLiteral(" Informe de Compras "),
    .module = QStringLiteral("PURCHASEREPORT"),
    .dataModule = purchaseData,
    .dates = {.fromLabel = QStringLiteral("Fecha I&nicial :"), .toLabel = QStringLiteral("Fecha &Final :")},
    .fields = panel(),
    .query = {.method = QStringLiteral("getInformeComprasFact"),
              .serverClass = QStringLiteral("TInventar"),
              .fieldsTemplate = {},
              .sides = {{QStringLiteral("TiposIva"), QStringLiteral("tbTiposIva")}}},
    .print = {.code = QStringLiteral("PURCHASEREPORTFACT"),
              .datasets = {{.userName = QStringLiteral("Informe"), .dataset = QStringLiteral("tbInforme"),
                            .slot = QStringLiteral("dbDatos1")},
                           {.userName = QStringLiteral("Empresa"), .dataset = QStringLiteral("tbEmpresa")},
                           {.userName = QStringLiteral("Params"), .dataset = QStringLiteral("tbParams"),
                            .slot = QStringLiteral("dbDatos3")},
                           {.userName = QStringLiteral("TiposIva"), .dataset = QStringLiteral("tbTiposIva"),
                            .slot = QStringLiteral("dbDatos7")}}},
    .result = {.formClass = QStringLiteral("TfrmPurchaseReportData")},
    .focus = QStringLiteral("edFechaIni"),
    .resultClass =
        [](ReportLauncherForm& AForm) {
            return static_cast<TfrmPurchaseReportView&>(AForm).productLines() ? QStringLiteral("TfrmPurchaseReportDPro")
                                                                              : QStringLiteral("TfrmPurchaseReportData");
        },
};

} // namespace

TfrmPurchaseReportView::TfrmPurchaseReportView(QObject* AOwner) : ReportLauncherForm(kCompras, AOwner)
{
    nameClassificationCaptions(*this);
    moveToSheet(*this, QStringLiteral("tsFiltrosCompras"), QStringLiteral("  Filtros Compras "), supplierFilters());
    moveToSheet(*this, QStringLiteral("tsFiltrosDetalle"), QStringLiteral(" Filtros Detalle"), detailFilters());
    pcAgrupa = groupingPages(*this, QStringLiteral("pcAgrupa"),
                             {{QStringLiteral("tsFactura"), QStringLiteral("Factura"), kInvoiceChain},
                              {QStringLiteral("tsDetalle"), QStringLiteral("Detalle"), kProductChain}});
}

bool TfrmPurchaseReportView::productLines() const
{
    auto* box = qobject_cast<ImageComboBox*>(control(QStringLiteral("cbInforme")));
    return box && box->ItemIndex() == 1;
}

// ---------------------------------------------------------------- creation

void TfrmPurchaseReportView::afterCreate()
{
    {
        TTCPClientCall call(svrCont(), QStringLiteral("getBodegasTipoDocs"), QStringLiteral("TInventar"));
        call->AddParam(QStringLiteral("Tipo"), QStringLiteral("FC"));
        call->getDataSet(tbTrabajo(), nullptr, QStringLiteral("Bodegas"));
        fillWarehouses(*this, *tbTrabajo());
        call->getDataSet(tbTrabajo(), nullptr, QStringLiteral("TiposDoc"), false);
        fillDocumentTypes(*this, *tbTrabajo());
    }
    const QStringList names = loadCompanyParams(*this);
    setChoices(*qobject_cast<ImageComboBox*>(control(QStringLiteral("cbAgrupaP1"))),
               withClassifications({{QStringLiteral("0"), QStringLiteral("Sin Agrupar")},
                                    {QStringLiteral("NombreTerc"), QStringLiteral("Proveedor")},
                                    {QStringLiteral("CodigoGrp"), QStringLiteral("Grupo Productos")},
                                    {QStringLiteral("CodigoProy"), QStringLiteral("Centro de Costo")}},
                                   names));
    editor(QStringLiteral("cbInforme"))->OnChange = [this] { cbInformePropertiesChange(); };
    cbInformePropertiesChange();
    chainGroupings(*this, kInvoiceChain);
    chainGroupings(*this, kProductChain);
    showClassifications(*this, names);
}

void TfrmPurchaseReportView::cbInformePropertiesChange()
{
    pcAgrupa->setActivePage(pcAgrupa->Pages(productLines() ? 1 : 0));
}

// ---------------------------------------------------------------- the run

QStringList TfrmPurchaseReportView::groupValues() const
{
    QStringList values;
    for (const QString& name : productLines() ? kProductChain : kInvoiceChain)
        values << chosenValue(*this, name);
    return values;
}

void TfrmPurchaseReportView::fillParams(TClientDataSet& AParams)
{
    const QStringList values = groupValues();
    for (int i = 0; i < values.size(); ++i) {
        const QString& value = values.at(i);
        // A product level left at "Sin Agrupar" leaves its fields empty; the invoice
        // levels are always written.
        if (productLines() && (value.isEmpty() || value == QLatin1String("0")))
            continue;
        const QString n = QString::number(i + 1);
        const GroupExpression e = groupExpression(value, kClassTitle);
        AParams.FieldByName(QStringLiteral("Grupo") + n)->SetAsString(value);
        AParams.FieldByName(QStringLiteral("Condicion") + n)->SetAsString(e.condition);
        AParams.FieldByName(QStringLiteral("TituloGrp") + n)->SetAsString(e.title);
    }
}

void TfrmPurchaseReportView::computeRow(TClientDataSet& ARow)
{
    TdmPurchaseReport::adjustRow(ARow, productLines());
}

QString TfrmPurchaseReportView::sortOrder(bool AProductLines, const QStringList& AGroupValues)
{
    const auto grouped = [](const QString& AValue) { return !AValue.isEmpty() && AValue != QLatin1String("0"); };
    if (!AProductLines) {
        const QString first = AGroupValues.value(0);
        return grouped(first) ? first + QStringLiteral(";FechaDoc") : QStringLiteral("FechaDoc;TipoDocId;Documento");
    }
    QString order;
    for (const QString& v : AGroupValues)
        if (grouped(v))
            order += v + QLatin1Char(';');
    return order.isEmpty() ? QStringLiteral("CodigoProd;FechaDoc;TipoDocId;Documento") : order + QStringLiteral("CodigoProd");
}

void TfrmPurchaseReportView::afterLoad()
{
    if (tbInforme()->Active())
        tbInforme()->SetIndexFieldNames(sortOrder(productLines(), groupValues()));
}

QString TfrmPurchaseReportView::printCode()
{
    return productLines() ? QStringLiteral("PURCHASEREPORTPROD") : QStringLiteral("PURCHASEREPORTFACT");
}

QString TfrmPurchaseReportView::queryMethod()
{
    return productLines() ? QStringLiteral("getInformeComprasProd") : QStringLiteral("getInformeComprasFact");
}

QUORLA_REGISTER_FORM(TfrmPurchaseReportView);
