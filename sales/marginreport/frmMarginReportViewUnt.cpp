#include "sales/marginreport/frmMarginReportViewUnt.h"

#include "framework/clientruntime/ReplyTable.h"
#include "framework/clientruntime/TCPClientUnt.h"
#include "inventory/common/InventoryChecks.h"
#include "inventory/common/InventoryReportPanel.h"
#include "platform/data/ClientDataSet.h"
#include "platform/widgets/Editors.h"
#include "platform/widgets/PageControl.h"
#include "sales/marginreport/dmMarginReportUnt.h"

namespace {

using namespace InventoryReport;

const QStringList kInvoiceChain{QStringLiteral("cbAgrupa1"), QStringLiteral("cbAgrupa2")};
const QStringList kProductChain{QStringLiteral("cbAgrupaP1"), QStringLiteral("cbAgrupaP2")};
// The title of a product classification's group: its name, code and the code's name.
const QStringList kClassTitle{QStringLiteral("CodClasif%1"), QStringLiteral("CodigoAlt%1"), QStringLiteral("NombreClas%1")};

ModuleData* marginData(QObject* AOwner)
{
    return new TdmMarginReport(AOwner);
}

SpecList<ReportField> panel()
{
    QList<ReportField> f;
    f << checkList("edBodega", "&Bodega(s) :", "Bodegas", "Todas las Bodegas", ListValue::Tags, CodeListShape::Plain,
                   "NomBodegas");
    f << checkList("cbTipoDoc", "&Tipo Factura :", "TiposDoc", "Todos los Tipos de Factura", ListValue::Values,
                   CodeListShape::Quoted, "NomTiposDoc");
    f << checkList("edPrefijos", "&Prefjo :", "Prefijos", "Todos los Prefijos", ListValue::Tags, CodeListShape::Plain,
                   "NomPrefijos");
    f << choice("cbInforme", "&Informe :",
                {{QStringLiteral("1"), QStringLiteral("Detalle de Facturas")},
                 {QStringLiteral("2"), QStringLiteral("Detalle de productos")}},
                QStringLiteral("1"));
    f << choice("cbAgrupa1", "&Agrupado por :",
                {{QString(), QStringLiteral("Sin Agrupar")},
                 {QStringLiteral("NombreTercAg"), QStringLiteral("Vendedor")},
                 {QStringLiteral("NombreTercCr"), QStringLiteral("Facturador")},
                 {QStringLiteral("NombreTerc"), QStringLiteral("Cliente")},
                 {QStringLiteral("CodigoBod"), QStringLiteral("Bodega")},
                 {QStringLiteral("TipoDocId"), QStringLiteral("Tipo de Factura")}});
    f << choice("cbAgrupa2", "Y Por :") << choice("cbAgrupaP1", "&Agrupado por :") << choice("cbAgrupaP2", "Y Por :");
    f << thirdParty("edTerceroId", "&Cliente :", "BuscarTercero", "", "TerceroId");
    f << thirdParty("edAgenteId", "&Vendedor :", "BuscarTercero", "V", "AgenteId");
    f << thirdParty("edCreadoPor", "Facturador :", "BuscarUsuario", nullptr, "CreadorId");
    for (int n = 1; n <= 4; ++n)
        f << thirdPartyClassRange(n);
    // An unknown group is sent as typed, with no name beside it.
    f << detailFilters([](const QString& AName) { return productGroupNameCheck(AName); });
    return SpecList<ReportField>(f);
}

const ReportSpec kMargen{
    .formClass = QStringLiteral("TfrmMarginReportView"),
    .caption = QStringLiteral("Margen de Utilidad"),
    .title = QStringLiteral("  Margen de Utilidad"),
    .module = QStringLiteral("MARGINREPORT"),
    .dataModule = marginData,
    .dates = {.fromLabel = QStringLiteral("Fecha &Inicial :"), .toLabel = QStringLiteral("Fecha &Final :")},
    .fields = panel(),
    .query = {.method = QStringLiteral("getInformeVentasFact"), .serverClass = QStringLiteral("TInventar")},
    // The data view needs no design.
    .print = {.code = QStringLiteral("MARGINREPORTFACT"), .forData = false},
    .result = {.formClass = QStringLiteral("TfrmMarginReportData")},
    .mainButton = MainButton::Preview,
    .focus = QStringLiteral("edFechaIni"),
    .resultClass =
        [](ReportLauncherForm& AForm) {
            return static_cast<TfrmMarginReportView&>(AForm).products() ? QStringLiteral("TfrmMarginReportDPro")
                                                                        : QStringLiteral("TfrmMarginReportData");
        },
};

} // namespace

TfrmMarginReportView::TfrmMarginReportView(QObject* AOwner) : ReportLauncherForm(kMargen, AOwner)
{
    nameClassificationCaptions(*this);
    moveToSheet(*this, QStringLiteral("tsFiltrosFacturas"), QStringLiteral("  Filtros Facturas"), thirdPartyClassEditors());
    moveToSheet(*this, QStringLiteral("tsFiltrosDetalle"), QStringLiteral(" Filtros Detalle"), detailFilterEditors());
    pcAgrupa = groupingPages(*this, QStringLiteral("pcAgrupa"),
                             {{QStringLiteral("tsFactura"), QStringLiteral("Factura"), kInvoiceChain},
                              {QStringLiteral("tsDetalle"), QStringLiteral("Detalle"), kProductChain}});
}

bool TfrmMarginReportView::products() const
{
    auto* box = qobject_cast<ImageComboBox*>(control(QStringLiteral("cbInforme")));
    return box && box->ItemIndex() == 1;
}

// ---------------------------------------------------------------- creation

void TfrmMarginReportView::afterCreate()
{
    {
        TTCPClientCall call(svrCont(), QStringLiteral("getBodegasTipoDocs"), QStringLiteral("TInventar"));
        // Each list from its own table of the reply: one the reply lacks stays empty, never
        // filled from the rows of the list before.
        takeReplyTable(call.client(), tbTrabajo(), nullptr, QStringLiteral("Bodegas"));
        fillWarehouses(*this, *tbTrabajo());
    }
    {
        TTCPClientCall call(svrCont(), QStringLiteral("getPrefijosTiposDocXUsu"), QStringLiteral("TContable"));
        takeReplyTable(call.client(), tbTrabajo());
        fillItems(QStringLiteral("edPrefijos"), *tbTrabajo(),
                  {.descFields = {QStringLiteral("CodigoPre"), QStringLiteral("NombrePre")},
                   .valueField = QStringLiteral("CodigoPre"), .tagField = QStringLiteral("PrefijoId")});
        takeReplyTable(call.client(), tbTrabajo(), nullptr, QStringLiteral("TiposDoc"), false);
        fillDocumentTypes(*this, *tbTrabajo());
    }
    const QStringList names = loadCompanyParams(*this);
    setChoices(*qobject_cast<ImageComboBox*>(control(QStringLiteral("cbAgrupaP1"))),
               withClassifications({{QStringLiteral("0"), QStringLiteral("Sin Agrupar")},
                                    {QStringLiteral("GrupoId"), QStringLiteral("Grupo Productos")}},
                                   names.mid(0, 3)));
    editor(QStringLiteral("cbInforme"))->OnChange = [this] { cbInformePropertiesChange(); };
    cbInformePropertiesChange();
    showClassifications(*this, names);
    chainGroupings(*this, kInvoiceChain);
    chainGroupings(*this, kProductChain);
}

void TfrmMarginReportView::cbInformePropertiesChange()
{
    pcAgrupa->setActivePage(pcAgrupa->Pages(products() ? 1 : 0));
}

// ---------------------------------------------------------------- the run

QStringList TfrmMarginReportView::groupValues() const
{
    QStringList values;
    for (const QString& name : products() ? kProductChain : kInvoiceChain)
        values << chosenValue(*this, name);
    return values;
}

void TfrmMarginReportView::fillParams(TClientDataSet& AParams)
{
    // A product level left at "Sin Agrupar" leaves its fields empty; the invoice levels
    // are always written.
    writeGroupLevels(AParams, groupValues(), products(), kClassTitle);
    // The invoice groupings' descriptions go with either kind.
    for (int n = 1; n <= 2; ++n) {
        auto* box = qobject_cast<ImageComboBox*>(control(kInvoiceChain.at(n - 1)));
        AParams.FieldByName(QStringLiteral("AgrupadoPor") + QString::number(n))->SetAsString(box->currentText());
    }
}

QString TfrmMarginReportView::sortOrder(bool AProducts, const QStringList& AGroupValues)
{
    // Plain text tests, as the designs expect: a name inside a longer one counts as there.
    QString order;
    for (const QString& v : AGroupValues)
        if (groups(v))
            order += v + QLatin1Char(';');
    const QStringList tail = AProducts ? QStringList{QStringLiteral("CodigoProd")}
                                       : QStringList{QStringLiteral("FechaDoc"), QStringLiteral("TipoDocId"),
                                                     QStringLiteral("Documento")};
    for (const QString& name : tail)
        if (!order.contains(name))
            order += name + QLatin1Char(';');
    return order;
}

void TfrmMarginReportView::afterLoad()
{
    if (tbInforme()->Active())
        tbInforme()->SetIndexFieldNames(sortOrder(products(), groupValues()));
}

QString TfrmMarginReportView::printCode()
{
    return products() ? QStringLiteral("MARGINREPORTPROD") : QStringLiteral("MARGINREPORTFACT");
}

QString TfrmMarginReportView::queryMethod()
{
    return products() ? QStringLiteral("getInformeVtaProducto") : QStringLiteral("getInformeVentasFact");
}

QUORLA_REGISTER_FORM(TfrmMarginReportView);
