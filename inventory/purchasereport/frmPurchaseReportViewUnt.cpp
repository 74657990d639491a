#include "inventory/purchasereport/frmPurchaseReportViewUnt.h"

#include "accounting/common/CostCentreCheck.h"
#include "framework/clientruntime/ReplyTable.h"
#include "framework/clientruntime/TCPClientUnt.h"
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

StringPairs invoiceGroupings()
{
    return {{QString(), QStringLiteral("Sin Agrupar")},
            {QStringLiteral("NombreTercCr"), QStringLiteral("Capturado por")},
            {QStringLiteral("NombreTerc"), QStringLiteral("Proveedor")},
            {QStringLiteral("CodigoBod"), QStringLiteral("Bodega")},
            {QStringLiteral("TipoDocId"), QStringLiteral("Tipo de Factura")},
            {QStringLiteral("CodigoProy"), QStringLiteral("Centro de Costos")}};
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
    f << thirdParty("edTerceroId", "&Proveedor :", "BuscarTercero", "", "TerceroId");
    f << thirdParty("edAgenteId", "&Vendedor :", "BuscarTercero", "V", "AgenteId");
    f << thirdParty("edCreadoPor", "Capturado por :", "BuscarUsuario", nullptr, "CreadorId");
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
    // An unknown group is refused with the product's text, as the purchase report always said it.
    f << detailFilters([](const QString& AName) { return productGroupCheck(AName, InventoryTexts::ProductoNoValidoInforme); });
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
    .mainButton = MainButton::Preview,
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
    moveToSheet(*this, QStringLiteral("tsFiltrosCompras"), QStringLiteral("  Filtros Compras "), thirdPartyClassEditors());
    moveToSheet(*this, QStringLiteral("tsFiltrosDetalle"), QStringLiteral(" Filtros Detalle"), detailFilterEditors());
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
        // Both lists share the scratch table: each box takes only its own list, never
        // the warehouses as document types.
        takeReplyTable(call.client(), tbTrabajo(), nullptr, QStringLiteral("Bodegas"));
        fillWarehouses(*this, *tbTrabajo());
        takeReplyTable(call.client(), tbTrabajo(), nullptr, QStringLiteral("TiposDoc"), false);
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
    // A product level left at "Sin Agrupar" leaves its fields empty; the invoice levels
    // are always written.
    writeGroupLevels(AParams, groupValues(), productLines(), kClassTitle);
}

void TfrmPurchaseReportView::computeRow(TClientDataSet& ARow)
{
    TdmPurchaseReport::adjustRow(ARow, productLines());
}

QString TfrmPurchaseReportView::sortOrder(bool AProductLines, const QStringList& AGroupValues)
{
    if (!AProductLines) {
        const QString first = AGroupValues.value(0);
        return groups(first) ? first + QStringLiteral(";FechaDoc") : QStringLiteral("FechaDoc;TipoDocId;Documento");
    }
    QString order;
    for (const QString& v : AGroupValues)
        if (groups(v))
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
